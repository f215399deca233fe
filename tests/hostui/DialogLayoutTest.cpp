// The host dialog's move and stretch operations (percentages of the change
// of the client size) and its extents.
#include "HostUiFixture.h"
#include "host/ui/vx_dialog.h"

namespace vx::test {
namespace {

class LayoutDialog : public CVxUiDialog {
 public:
  LayoutDialog() : CVxUiDialog(kMainDialog) {}
  CRect Rect(int id) const { return UiTest::ClientRectIn(::GetDlgItem(m_hWnd, id), m_hWnd); }
  CSize Client() const {
    CRect client;
    GetClientRect(&client);
    return CSize(client.Width(), client.Height());
  }
  void ResizeClientBy(int dx, int dy) {
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
  }
};

using HostLayoutTest = HostUiTest;

TEST_F(HostLayoutTest, ControlsFollowTheirPercentageOfTheChange) {
  struct Case {
    const char* name;
    void (*anchor)(LayoutDialog&);
    int dx, dy;
    CRect change;  // added to left, top, right, bottom
  };
  const Case cases[] = {
      {"move x 100", [](LayoutDialog& d) { d.MoveControlX(kEdit, 100); }, 30, 10, {30, 0, 30, 0}},
      {"move y 50", [](LayoutDialog& d) { d.MoveControlY(kEdit, 50); }, 30, -7, {0, -3, 0, -3}},
      {"move xy", [](LayoutDialog& d) { d.MoveControlXY(kEdit, 100, 100); }, 9, 4, {9, 4, 9, 4}},
      {"stretch x 50", [](LayoutDialog& d) { d.StretchControlX(kEdit, 50); }, -5, 0, {0, 0, -2, 0}},
      {"stretch y 100", [](LayoutDialog& d) { d.StretchControlY(kEdit, 100); }, 0, 12, {0, 0, 0, 12}},
      {"stretch xy 80 20", [](LayoutDialog& d) { d.StretchControlXY(kEdit, 80, 20); }, 10, 10, {0, 0, 8, 2}},
      {"move x and stretch y", [](LayoutDialog& d) { d.MoveControlX(kEdit, 100); d.StretchControlY(kEdit, 100); },
       6, 6, {6, 0, 6, 6}},
      {"later percentage replaces", [](LayoutDialog& d) { d.MoveControlX(kEdit, 100); d.MoveControlX(kEdit, 50); },
       20, 0, {10, 0, 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutDialog dialog;
    ASSERT_TRUE(dialog.Create(kMainDialog));
    const CRect before = dialog.Rect(kEdit);
    c.anchor(dialog);
    dialog.ResizeClientBy(c.dx, c.dy);
    const CRect after = dialog.Rect(kEdit);
    EXPECT_EQ(CRect(after.left - before.left, after.top - before.top, after.right - before.right,
                    after.bottom - before.bottom),
              c.change);
    dialog.ResizeClientBy(-c.dx, -c.dy);
    EXPECT_EQ(dialog.Rect(kEdit), before);
  }
}

TEST_F(HostLayoutTest, EqualExtentsForbidResizing) {
  LayoutDialog dialog;
  ASSERT_TRUE(dialog.Create(kMainDialog));
  const CSize client = dialog.Client();
  dialog.SetMinExtent(client.cx, client.cy);
  dialog.SetMaxExtent(client.cx, client.cy);
  CRect window;
  dialog.GetWindowRect(&window);
  for (UINT edge : {WMSZ_RIGHT, WMSZ_LEFT, WMSZ_BOTTOM, WMSZ_TOPLEFT, WMSZ_BOTTOMRIGHT}) {
    SCOPED_TRACE(edge);
    CRect dragged(window.left - 20, window.top - 20, window.right + 30, window.bottom + 30);
    dialog.SendMessage(WM_SIZING, edge, reinterpret_cast<LPARAM>(&dragged));
    EXPECT_EQ(dragged.Width(), window.Width());
    EXPECT_EQ(dragged.Height(), window.Height());
  }
  MINMAXINFO info{};
  dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, window.Width());
  EXPECT_EQ(info.ptMaxTrackSize.y, window.Height());
}

TEST_F(HostLayoutTest, ALockedHeightLeavesTheWidthFree) {
  LayoutDialog dialog;
  ASSERT_TRUE(dialog.Create(kMainDialog));
  dialog.LockHeight();
  CRect window;
  dialog.GetWindowRect(&window);
  CRect dragged(window.left, window.top, window.right + 50, window.bottom + 40);
  dialog.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&dragged));
  EXPECT_EQ(dragged.Width(), window.Width() + 50);
  EXPECT_EQ(dragged.bottom, window.bottom);
  // Dragging the top edge keeps the bottom where it is.
  CRect fromTop(window.left, window.top - 40, window.right, window.bottom);
  dialog.SendMessage(WM_SIZING, WMSZ_TOP, reinterpret_cast<LPARAM>(&fromTop));
  EXPECT_EQ(fromTop, window);
}

}  // namespace
}  // namespace vx::test
