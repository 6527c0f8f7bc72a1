// ProgramArgs on POSIX systems: arguments and file names are bytes, UTF-8 by
// convention, and standard output has no text mode.
#include "ProgramArgs.h"

namespace JwcTools {

std::vector<std::string> Utf8Args(int argc, char** argv) { return {argv, argv + argc}; }

FILE* OpenFile(const std::string& utf8Path, const char* mode) {
  return std::fopen(utf8Path.c_str(), mode);
}

void BinaryStdout() {}

} // namespace JwcTools
