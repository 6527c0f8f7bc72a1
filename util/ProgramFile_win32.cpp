// The running program's own file, as the module table of the process names it.
#include <windows.h>

#include <string>

#include <JwwGaibu/MyFunc.h>

namespace MyFunc {

std::u16string ProgramFile() {
  try {
    // Paths may be longer than MAX_PATH: grow the buffer until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length == 0) return {};
      if (length < path.size()) return std::u16string(path.begin(), path.begin() + length);
      if (path.size() >= 65536) return {};
      path.resize(path.size() * 2);
    }
  } catch (...) {
    return {};
  }
}

std::u16string ProgramFolder() {
  std::u16string path = ProgramFile();
  const size_t sep = path.find_last_of(u"\\/:");
  if (sep == std::u16string::npos) return {};
  path.resize(sep + 1);
  return path;
}

} // namespace MyFunc
