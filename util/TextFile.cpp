// Placeholder: filled in by its own change.
#include "TextFile.h"

namespace MyFunc {

bool ReadTextFile(std::u16string_view /*path*/, std::u16string& /*text*/, TTextEncoding& /*encoding*/) { return {}; }
std::vector<std::u16string> SplitLines(std::u16string_view /*text*/) { return {}; }
bool WriteTextFile(std::u16string_view /*path*/, std::span<const std::u16string> /*lines*/, bool /*utf8Bom*/) { return {}; }
std::string Utf16ToUtf8(std::u16string_view /*s*/) { return {}; }
std::u16string Utf8ToUtf16(std::string_view /*s*/) { return {}; }

} // namespace MyFunc
