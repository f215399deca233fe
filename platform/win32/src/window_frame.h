#pragma once
// The non-client frame the styles ask for, shared by WM_NCCALCSIZE,
// WM_NCHITTEST, WM_NCPAINT and AdjustWindowRectEx.
#include "win32/geometry.h"

namespace vx::win32::detail {

struct Frame {
  int border = 0;   // outer frame on every side (border, fixed or sizing frame)
  int edge = 0;     // client or static edge inside it
  int caption = 0;  // caption height below the top frame
  int vscroll = 0;  // vertical scroll bar width on the right
  int hscroll = 0;  // horizontal scroll bar height at the bottom
};

Frame FrameFor(DWORD style, DWORD exStyle);
// The client rectangle a window rectangle leaves.
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle);

}  // namespace vx::win32::detail
