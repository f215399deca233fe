// Drawing pieces the controls share.
#include "paint_util.h"

#include <algorithm>

#include "win32/colors.h"

namespace vx::win32::controls {

void DrawLabel(HDC dc, HFONT font, const std::wstring& text, RECT area, UINT format, COLORREF color) {
  if (text.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor;
  if (color == CLR_INVALID) {
    RECT shadow = area;
    OffsetRect(&shadow, 1, 1);
    oldColor = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  } else {
    oldColor = SetTextColor(dc, color);
  }
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void DrawBitmapCentred(HDC dc, HBITMAP bitmap, const RECT& area) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  int width = std::min<int>(info.bmWidth, area.right - area.left);
  int height = std::min<int>(info.bmHeight, area.bottom - area.top);
  int x = area.left + (area.right - area.left - width) / 2;
  int y = area.top + (area.bottom - area.top - height) / 2;
  BitBlt(dc, x, y, width, height, source, (info.bmWidth - width) / 2, (info.bmHeight - height) / 2, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawArrow(HDC dc, const RECT& box, Arrow way, int colorIndex) {
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  POINT p[3];
  switch (way) {
    case Arrow::Down:
      p[0] = {cx - 4, cy - 2};
      p[1] = {cx + 4, cy - 2};
      p[2] = {cx, cy + 2};
      break;
    case Arrow::Up:
      p[0] = {cx - 4, cy + 2};
      p[1] = {cx + 4, cy + 2};
      p[2] = {cx, cy - 2};
      break;
    case Arrow::Right:
      p[0] = {cx - 2, cy - 4};
      p[1] = {cx - 2, cy + 4};
      p[2] = {cx + 2, cy};
      break;
    case Arrow::Left:
      p[0] = {cx + 2, cy - 4};
      p[1] = {cx + 2, cy + 4};
      p[2] = {cx - 2, cy};
      break;
  }
  HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(colorIndex));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, p, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

void DrawCheckBoxImage(HDC dc, int x, int y, bool checked, bool enabled) {
  RECT box{x, y, x + 13, y + 13};
  FillRect(dc, &box, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  RECT edge = box;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  if (!checked) return;
  HPEN pen = CreatePen(PS_SOLID, 2, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x + 3, y + 6, nullptr);
  LineTo(dc, x + 5, y + 9);
  LineTo(dc, x + 10, y + 3);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawExpandButton(HDC dc, int cx, int cy, bool expanded) {
  RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, cx - 2, cy, nullptr);
  LineTo(dc, cx + 3, cy);
  if (!expanded) {
    MoveToEx(dc, cx, cy - 2, nullptr);
    LineTo(dc, cx, cy + 3);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace vx::win32::controls
