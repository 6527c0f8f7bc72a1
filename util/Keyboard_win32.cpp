// The Escape key's state at the moment of the call, whichever window has the
// focus; nothing waits and no key is consumed.
#include <windows.h>

#include <JwwGaibu/MyFunc.h>

namespace MyFunc {

bool EscPressed() { return (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

} // namespace MyFunc
