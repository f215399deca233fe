#pragma once
// One scroll bar's numbers, and the rules that keep them consistent; shared
// by window scroll bars and the "ScrollBar" control.
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {

struct ScrollData {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = ESB_ENABLE_BOTH;
  bool set = false;  // SetScrollInfo has been called

  // Applies what the mask names; returns the position after.
  int Apply(const SCROLLINFO& info);
  void Fill(SCROLLINFO& info) const;
  int MaxPos() const;
  // Whether there is anything to scroll.
  bool Scrollable() const;
};

// The parts of a bar along its length: arrow, track before the thumb,
// thumb, track after, arrow (pixel offsets from the bar's start).
struct ScrollGeometry {
  int length = 0;
  int arrow = 0;
  int thumbStart = 0;
  int thumbEnd = 0;
};
ScrollGeometry GeometryOf(const ScrollData& data, int length, int thickness);
// The SB_ code for a point at `offset` along the bar.
int HitCode(const ScrollGeometry& g, int offset);
// Draws a bar into `rect` of the DC.
void PaintBar(HDC dc, const RECT& rect, const ScrollData& data, bool vertical, bool enabled);

// What a control with window scroll bars does with the non-client area:
// clicks on a bar become WM_VSCROLL / WM_HSCROLL to the control (then
// SB_ENDSCROLL), and WM_NCPAINT draws the bars after the frame. True when
// the message was handled, with its result.
bool HandleScrollBarFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The numbers of a window's own bars (SB_HORZ / SB_VERT); null when the
// window is gone. Kept apart from the window system's records.
ScrollData* WindowScrollData(HWND window, int bar);

}  // namespace vx::win32::controls
