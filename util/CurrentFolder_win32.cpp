// The current folder on Windows, by its UTF-16 name.
#include <windows.h>

#include <JwwGaibu/Program.h>

namespace MyFunc {

std::u16string CurrentFolder() {
  try {
    // The length asked first includes the terminating zero; a folder changed by
    // another thread in between may need more: ask again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
      if (size == 0) return {};
      std::wstring folder(size, L'\0');
      const DWORD length = ::GetCurrentDirectoryW(size, folder.data());
      if (length == 0) return {};
      if (length >= size) continue;
      folder.resize(length);
      if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
      return std::u16string(folder.begin(), folder.end());
    }
    return {};
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
