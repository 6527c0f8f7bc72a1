// The resolution of the monitor a window is on, and the system measures at that
// resolution. The calls that know a window's own resolution came with Windows 10
// (version 1607); on an older system they fall back to the system's resolution,
// which is then the only one.
#pragma once

#include <windows.h>

namespace WindowDpi {

inline constexpr UINT kBase = 96; // the resolution at which the layout is given

// The window's resolution (dots per inch), 96 at 100 %.
UINT Of(HWND window);

// A length given at 96 DPI, at dpi.
inline int Scale(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), kBase); }

// GetSystemMetrics at dpi.
int Metric(int index, UINT dpi);

// The frame of a window of this style whose client area is width x height, at dpi.
SIZE FrameSize(int width, int height, DWORD style, DWORD exStyle, UINT dpi);

// The dialog manager does not resize the dialog or its controls, nor change
// their fonts, when the window's resolution changes: the window lays itself out.
void KeepDialogLayout(HWND dialog);

} // namespace WindowDpi
