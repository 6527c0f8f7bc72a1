// The program's arguments on POSIX systems: argv is bytes, UTF-8 by convention.
#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace MyFunc {

std::vector<std::u16string> ProgramArgs(int argc, char** argv) {
  std::vector<std::u16string> args;
  try {
    for (int i = 0; i < argc && argv[i]; ++i) args.push_back(Utf8ToUtf16(argv[i]));
  } catch (...) {
    // Memory ran out: what was decoded so far.
  }
  return args;
}

} // namespace MyFunc
