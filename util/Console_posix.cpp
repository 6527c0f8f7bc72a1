// Messages on POSIX systems: UTF-8, the terminals' and the files' convention.
#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace MyFunc {

bool PrintText(FILE* stream, std::u16string_view text) {
  try {
    const std::string bytes = Utf16ToUtf8(text);
    if (std::fflush(stream) != 0) return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && whole;
  } catch (...) {
    return false;
  }
}

} // namespace MyFunc
