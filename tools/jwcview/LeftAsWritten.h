// Whether a tool changed the exchange file at all: the host writes "hq" as its
// first line, and while that is still the first line when the tool ends, the host
// draws nothing of the file.
#pragma once

#include <string>

// The file at the UTF-8 path still begins with the line "hq" (in whatever encoding
// it was written); false when it does not, or cannot be read.
bool LeftAsWritten(const std::string& utf8Path);
