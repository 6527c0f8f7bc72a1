// Placeholder: filled in by its own change.
#include "MyFunc.h"

namespace MyFunc {

int32_t StrLength(std::u16string_view /*s*/) { return {}; }
std::u16string CharAt(std::u16string_view /*s*/, int32_t /*i*/) { return {}; }
int32_t PosIndex(std::u16string_view /*sub*/, std::u16string_view /*s*/) { return {}; }
std::u16string SubstrFrom(std::u16string_view /*s*/, int32_t /*i*/) { return {}; }
std::u16string Substr(std::u16string_view /*s*/, int32_t /*i*/, int32_t /*n*/) { return {}; }
std::u16string StripBlanks(std::u16string_view /*s*/) { return {}; }
bool IsHankaku(std::u16string_view /*c*/) { return {}; }
int32_t SurrogateKind(std::u16string_view /*c*/) { return {}; }
int32_t MakeRGB(int32_t /*r*/, int32_t /*g*/, int32_t /*b*/) { return {}; }

} // namespace MyFunc
