// Without a window system there is no keyboard state to ask: Escape is never
// reported down, and long outputs run to their end.
#include <JwwGaibu/MyFunc.h>

namespace MyFunc {

bool EscPressed() { return false; }

} // namespace MyFunc
