// Placeholder: filled in by its own change.
#include "TextFile.h"

namespace MyFunc {

std::u16string AnsiToUtf16(std::string_view /*bytes*/) { return {}; }
std::string Utf16ToAnsi(std::u16string_view /*s*/) { return {}; }

} // namespace MyFunc
