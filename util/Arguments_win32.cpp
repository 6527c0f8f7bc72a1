// The program's arguments on Windows, from the wide command line: argv holds them
// in the ANSI code page, and a character that code page lacks is lost there.
#include <windows.h>

#include <shellapi.h>

#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace MyFunc {

std::vector<std::u16string> ProgramArgs(int argc, char** argv) {
  std::vector<std::u16string> args;
  try {
    int n = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!wide) {
      for (int i = 0; i < argc && argv[i]; ++i) args.push_back(AnsiToUtf16(argv[i]));
      return args;
    }
    try {
      args.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(wide[i]));
    } catch (...) {
      ::LocalFree(wide);
      throw;
    }
    ::LocalFree(wide);
  } catch (...) {
    // Memory ran out: what was taken so far.
  }
  return args;
}

} // namespace MyFunc
