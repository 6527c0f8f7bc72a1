// What the two programs for tool authors need from the system at their edges:
// their arguments and file names as UTF-8, and a standard output that passes
// bytes through unchanged, on POSIX systems and on Windows alike.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace JwcTools {

// The program's arguments in UTF-8, argv[0] included. On Windows they are taken
// from the wide command line, so that a file name in any script (a Japanese
// folder on a Western system, or a name outside code page 932 on a Japanese one)
// arrives whole; elsewhere they are argv as given.
std::vector<std::string> Utf8Args(int argc, char** argv);

// fopen with a UTF-8 file name (on Windows through its UTF-16 form).
FILE* OpenFile(const std::string& utf8Path, const char* mode);

// Standard output writes its bytes as they are: on Windows it would otherwise
// turn every LF into CR LF, and the JSON or SVG would differ from the one the
// same program prints elsewhere.
void BinaryStdout();

} // namespace JwcTools
