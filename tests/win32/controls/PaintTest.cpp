// The controls draw themselves through GDI, so a snapshot of a window shows
// them: probes of a rendered parent.
#include "ControlFixture.h"

namespace vx::test {
namespace {

// The parent rendered once, as a snapshot would be.
class Rendering {
 public:
  // Sizes the bitmap from the parent's whole window rectangle. It is made from the screen DC, not
  // from m_dc, because a new memory DC holds a 1 x 1 monochrome bitmap and a bitmap compatible
  // with it would have no colour. PrintWindow draws once, so a later change to a control needs a
  // new Rendering.
  explicit Rendering(HWND parent) : m_parent(parent) {
    RECT r{};
    GetWindowRect(parent, &r);
    HDC screen = GetDC(nullptr);
    m_dc = CreateCompatibleDC(screen);
    m_bitmap = CreateCompatibleBitmap(screen, r.right - r.left, r.bottom - r.top);
    ReleaseDC(nullptr, screen);
    m_old = SelectObject(m_dc, m_bitmap);
    PrintWindow(parent, m_dc, 0);
  }
  // The old bitmap goes back first: a bitmap still selected into a DC cannot be deleted.
  ~Rendering() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  // MapWindowPoints rewrites the by-value copy of the point from the control's client coordinates
  // to the parent's, which then serve as bitmap coordinates. A point off the bitmap gives
  // CLR_INVALID.
  COLORREF At(HWND control, POINT client) const {
    MapWindowPoints(control, m_parent, &client, 1);
    return GetPixel(m_dc, client.x, client.y);
  }
  // How many pixels of a box differ from a colour.
  int Differing(HWND control, RECT box, COLORREF colour) const {
    // Right and bottom are exclusive, so the box {3, 7, 10, 13} covers 7 x 6 = 42 pixels.
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) count += At(control, POINT{x, y}) != colour;
    return count;
  }

 private:
  HWND m_parent;
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
};

class PaintTest : public ControlTest {
 protected:
  // Renders afresh on each call, so two calls around a state change see before and after.
  COLORREF At(HWND control, POINT client) { return Rendering(parent_).At(control, client); }
};

TEST_F(PaintTest, WhatEachControlShows) {
  HWND push = Create(WC_BUTTONW, WS_VISIBLE, {10, 10, 110, 40}, 1, L"");
  HWND edit = Create(WC_EDITW, WS_VISIBLE, {10, 50, 110, 70}, 2, L"");
  HWND readOnly = Create(WC_EDITW, WS_VISIBLE | ES_READONLY, {120, 50, 220, 70}, 3, L"");
  HWND list = Create(WC_LISTBOXW, WS_VISIBLE, {10, 80, 110, 160}, 4);
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"first"));
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"second"));
  SendMessageW(list, LB_SETCURSEL, 1, 0);
  HWND bar = Create(PROGRESS_CLASSW, WS_VISIBLE, {120, 80, 220, 100}, 5);
  SendMessageW(bar, PBM_SETPOS, 50, 0);
  int row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  struct Probe {
    const char* name;
    HWND control;
    POINT at;
    COLORREF colour;
  };
  // List probes go by row height: with rows of 16 pixels, y = 8 lies in row 0 and y = 16 + 8 = 24
  // in the selected row 1, and x = 80 is to the right of the short texts. The progress bar is 100
  // pixels wide at 50 of its default range 0 to 100, so x = 20 is filled and x = 80 is not.
  const Probe probes[] = {
      {"a push button's face", push, {10, 8}, GetSysColor(COLOR_BTNFACE)},
      {"an edit's inside", edit, {50, 10}, GetSysColor(COLOR_WINDOW)},
      {"a read-only edit's inside", readOnly, {50, 10}, GetSysColor(COLOR_BTNFACE)},
      {"the selected row", list, {80, row + row / 2}, GetSysColor(COLOR_HIGHLIGHT)},
      {"an unselected row", list, {80, row / 2}, GetSysColor(COLOR_WINDOW)},
      {"the filled half of a progress bar", bar, {20, 10}, GetSysColor(COLOR_HIGHLIGHT)},
      {"the empty half", bar, {80, 10}, GetSysColor(COLOR_BTNFACE)},
  };
  // Taken after every control has its final state; all probes read this one picture.
  Rendering shot(parent_);
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(shot.At(p.control, p.at), p.colour);
  }
}

TEST_F(PaintTest, ACheckMarkShowsOnlyWhenChecked) {
  HWND box = Create(WC_BUTTONW, WS_VISIBLE | BS_AUTOCHECKBOX, {10, 10, 110, 30}, 1, L"");
  RECT inside{3, 7, 10, 13};  // within the 13 x 13 box, off its edge
  EXPECT_EQ(Rendering(parent_).Differing(box, inside, GetSysColor(COLOR_WINDOW)), 0);
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_GT(Rendering(parent_).Differing(box, inside, GetSysColor(COLOR_WINDOW)), 3);
}

TEST_F(PaintTest, AListViewShowsItsSelectedRowWhenFocused) {
  HWND view = Create(WC_LISTVIEWW, WS_VISIBLE | LVS_REPORT, {10, 10, 210, 110}, 1);
  // Without full-row selection only the label would be highlighted, and the probe at x = 140 lies
  // beyond the text "row" but inside the 150-pixel column.
  ListView_SetExtendedListViewStyle(view, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 150;
  ListView_InsertColumn(view, 0, &column);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<LPWSTR>(L"row");
  ListView_InsertItem(view, &item);
  ListView_SetItemState(view, 0, LVIS_SELECTED, LVIS_SELECTED);
  RECT r{};
  ListView_GetItemRect(view, 0, &r, LVIR_BOUNDS);
  POINT inRow{140, (r.top + r.bottom) / 2};
  EXPECT_EQ(At(view, inRow), GetSysColor(COLOR_WINDOW));  // not focused, no LVS_SHOWSELALWAYS
  SetFocus(view);
  EXPECT_EQ(At(view, inRow), GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace vx::test
