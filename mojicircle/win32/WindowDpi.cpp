/*
 * Finds the newer user32 calls by name at run time, so the program still starts where they are
 * absent, and works from the screen's own figure instead. Each lookup runs once, its answer kept
 * in a function-local static.
 */
#include "WindowDpi.h"

namespace WindowDpi {

namespace {

// A function of user32 that an older system may lack; null when it does.
template <class TFunction> TFunction* User32(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // The cast through void* keeps compilers from warning about a cast between unlike function
  // types.
  return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

UINT SystemDpi() {
  UINT dpi = kBase;
  if (HDC screen = GetDC(nullptr)) {
    const int logPixels = GetDeviceCaps(screen, LOGPIXELSX);
    if (logPixels > 0) dpi = static_cast<UINT>(logPixels);
    ReleaseDC(nullptr, screen);
  }
  return dpi;
}

} // namespace

UINT Of(HWND window) {
  static auto* const forWindow = User32<decltype(GetDpiForWindow)>("GetDpiForWindow");
  const UINT dpi = forWindow != nullptr && window != nullptr ? forWindow(window) : 0;
  return dpi != 0 ? dpi : SystemDpi();
}

int Metric(int index, UINT dpi) {
  static auto* const forDpi = User32<decltype(GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
  if (forDpi != nullptr) return forDpi(index, dpi);
  // Scales by the ratio of the two resolutions, rounding to the nearest: 17 on a system at 96
  // becomes 26 at 144 (25.5 rounded up).
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

SIZE FrameSize(int width, int height, DWORD style, DWORD exStyle, UINT dpi) {
  static auto* const forDpi =
      User32<decltype(AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, width, height};
  if (forDpi == nullptr || !forDpi(&frame, style, FALSE, exStyle, dpi))
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  // The adjusted left and top edges are usually negative, so the size is the difference of the
  // edges.
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void KeepDialogLayout(HWND dialog) {
  static auto* const behaviour =
      User32<decltype(SetDialogDpiChangeBehavior)>("SetDialogDpiChangeBehavior");
  if (behaviour != nullptr) behaviour(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}

} // namespace WindowDpi
