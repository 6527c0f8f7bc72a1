// The exchange file's path in a given folder, for a tool that knows its
// program's folder another way than from the running program (the console tool's
// --dir, a test's dialog). Every path of the exchange file is built here.
#pragma once

#include <string>
#include <string_view>

namespace JwwGaibu {

// folder ends in its separator; an empty folder names the current one.
std::u16string TempFilePathIn(std::u16string_view folder);

} // namespace JwwGaibu
