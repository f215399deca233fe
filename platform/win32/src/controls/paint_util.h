#pragma once
// Drawing pieces the controls share.
#include <string>

#include "win32/gdi.h"

namespace vx::win32::controls {

// Text in the font and colour given, transparent; CLR_INVALID draws it
// disabled (embossed grey), as Windows draws disabled labels.
void DrawLabel(HDC dc, HFONT font, const std::wstring& text, RECT area, UINT format, COLORREF color);
// A bitmap at its own size, centred in the area and clipped to it.
void DrawBitmapCentred(HDC dc, HBITMAP bitmap, const RECT& area);
// A solid rectangle in a colour.
void FillSolid(HDC dc, const RECT& rect, COLORREF color);
enum class Arrow { Up, Down, Left, Right };
// A small solid triangle pointing the way given, centred in the box, in a
// system colour (COLOR_ index).
void DrawArrow(HDC dc, const RECT& box, Arrow way, int colorIndex);
// A check box image (13 x 13) at x, y: checked, unchecked or grey.
void DrawCheckBoxImage(HDC dc, int x, int y, bool checked, bool enabled);
// A tree or list "+" / "-" button (9 x 9) centred on cx, cy.
void DrawExpandButton(HDC dc, int cx, int cy, bool expanded);

}  // namespace vx::win32::controls
