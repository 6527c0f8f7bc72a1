// The running program's own file, as the system links it under /proc/self/exe.
// A system without that link (or a program whose file was removed) gives no path.
#include <filesystem>
#include <string>
#include <system_error>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

namespace MyFunc {

std::u16string ProgramFile() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !self.is_absolute()) return {};
  try {
    return Utf8ToUtf16(self.native());
  } catch (...) {
    return {};
  }
}

std::u16string ProgramFolder() {
  std::u16string path = ProgramFile();
  const size_t slash = path.rfind(u'/');
  if (slash == std::u16string::npos) return {};
  path.resize(slash + 1);
  return path;
}

} // namespace MyFunc
