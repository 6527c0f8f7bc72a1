// ProgramArgs on Windows: argv in the ANSI code page cannot hold every file
// name, so the arguments are the library's UTF-16 ones (the wide command line),
// and files open by their UTF-16 names.
#include "ProgramArgs.h"

#include <fcntl.h>
#include <io.h>

#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace JwcTools {

std::vector<std::string> Utf8Args(int argc, char** argv) {
  std::vector<std::string> args;
  for (const std::u16string& arg : MyFunc::ProgramArgs(argc, argv))
    args.push_back(MyFunc::Utf16ToUtf8(arg));
  return args;
}

FILE* OpenFile(const std::string& utf8Path, const char* mode) {
  const std::u16string path = MyFunc::Utf8ToUtf16(utf8Path);
  const std::u16string wideMode = MyFunc::Utf8ToUtf16(mode);
  return _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()),
                 reinterpret_cast<const wchar_t*>(wideMode.c_str()));
}

void BinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }

} // namespace JwcTools
