// Placeholder: filled in by its own change.
#include "MyFunc.h"

namespace MyFunc {

int32_t StrToIntSafe(std::u16string_view /*s*/) { return {}; }
std::u16string IntToText(int32_t /*v*/) { return {}; }
double StrToFloatSafe(std::u16string_view /*s*/) { return {}; }
std::u16string FloatToText(double /*v*/) { return {}; }

} // namespace MyFunc
