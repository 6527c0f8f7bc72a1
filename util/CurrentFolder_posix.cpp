// The current folder on POSIX systems, its bytes read as UTF-8.
#include <filesystem>
#include <system_error>

#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace MyFunc {

std::u16string CurrentFolder() {
  try {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec || here.empty()) return {};
    std::u16string folder = Utf8ToUtf16(here.native());
    if (folder.back() != u'/') folder += u'/';
    return folder;
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
