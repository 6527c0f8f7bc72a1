// Placeholder: filled in by its own change.
#include "MyFunc.h"

namespace MyFunc {

bool EscPressed() { return {}; }

} // namespace MyFunc
