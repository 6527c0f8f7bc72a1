// Placeholder: filled in by its own change.
#include "MyFunc.h"

namespace MyFunc {

bool FileExistsSafe(std::u16string_view /*fn*/) { return {}; }
bool DeleteFileSafe(std::u16string_view /*fn*/) { return {}; }

} // namespace MyFunc
