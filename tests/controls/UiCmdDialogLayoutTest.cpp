// The anchor layout of CVxUiCmdDialog: shares of the size change measured
// from the reference rectangle, combined anchors, and the sizing limits.
#include "CmdDialogFixture.h"
#include "host/ui/sizing_edges.h"

namespace vx::test {
namespace {

using LayoutTest = CmdDialogTest;

// Checks how a share turns a size change into a control's offset. Two thirds of 5 is 3.33 and
// gives 3; two thirds of -5 gives -3, where rounding down would give -4. Share 0 passes on the
// whole change, and half combined with a third acts as half: 5 gives 2.
TEST_F(LayoutTest, ShareOfTheChangeIsTruncatedTowardZero) {
  struct Case {
    UINT share;
    int delta;
    int offset;
  };
  const Case cases[] = {
      {VX_ANCHOR_HALF, 5, 2},        {VX_ANCHOR_THIRD, 5, 1},       {VX_ANCHOR_TWO_THIRDS, 5, 3},
      {0, 5, 5},                     {VX_ANCHOR_HALF, -5, -2},      {VX_ANCHOR_THIRD, -5, -1},
      {VX_ANCHOR_TWO_THIRDS, -5, -3}, {0, -5, -5},                  {VX_ANCHOR_TWO_THIRDS, 8, 5},
      {VX_ANCHOR_TWO_THIRDS, -8, -5}, {VX_ANCHOR_HALF | VX_ANCHOR_THIRD, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "share " << c.share << ", delta " << c.delta);
    // A new dialog for each case keeps one case's anchor and size out of the next.
    TestCmdDialog dialog;
    Open(dialog);
    const CRect before = dialog.ControlRect(kCheckId);
    dialog.AddAnchor(kCheckId, VX_ANCHOR_MOVE_X | VX_ANCHOR_MOVE_Y | c.share);
    // Width and height change by the same delta, so one expected offset serves both axes.
    dialog.Size(dialog.ReferenceWidth() + c.delta, dialog.ReferenceHeight() + c.delta);
    const CRect after = dialog.ControlRect(kCheckId);
    EXPECT_EQ(after.left - before.left, c.offset);
    EXPECT_EQ(after.top - before.top, c.offset);
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height());
    dialog.DestroyWindow();
  }
}

TEST_F(LayoutTest, GrowingMovesOnlyTheRightAndBottomEdges) {
  TestCmdDialog dialog;
  Open(dialog);
  const CRect list = dialog.ControlRect(kListId);
  dialog.AddAnchor(kListId, VX_ANCHOR_GROW_X | VX_ANCHOR_GROW_Y | VX_ANCHOR_HALF);
  dialog.Size(dialog.ReferenceWidth() + 41, dialog.ReferenceHeight() - 9);
  const CRect grown = dialog.ControlRect(kListId);
  EXPECT_EQ(grown.TopLeft(), list.TopLeft());
  // Half of 41 is 20.5, cut to 20; below, half of -9 is -4.5, cut to -4. The top left corner must
  // stay, as no move flag is set.
  EXPECT_EQ(grown.right, list.right + 20);
  EXPECT_EQ(grown.bottom, list.bottom - 4);
}

TEST_F(LayoutTest, TwoCallsForOneControlCombineAndKeepTheFirstRectangle) {
  TestCmdDialog dialog;
  Open(dialog);
  const CRect combo = dialog.ControlRect(kComboId);
  dialog.AddAnchor(kComboId, VX_ANCHOR_MOVE_X | VX_ANCHOR_THIRD);
  // Moved in between: the rectangle recorded first stays the reference.
  ::MoveWindow(::GetDlgItem(dialog, kComboId), 0, 0, 10, 10, TRUE);
  // A second call adds to the existing record instead of replacing it. Each direction keeps its
  // own share, so the third for moving and the two thirds for growing do not mix.
  dialog.AddAnchor(kComboId, VX_ANCHOR_GROW_X | VX_ANCHOR_TWO_THIRDS);
  ASSERT_EQ(dialog.m_anchors.size(), 1u);
  const VxAnchorRecord& record = *dialog.m_anchors.at(kComboId);
  EXPECT_EQ(record.flags, VX_ANCHOR_MOVE_X | VX_ANCHOR_GROW_X);
  EXPECT_EQ(record.moveXShare, static_cast<unsigned>(VX_ANCHOR_THIRD));
  EXPECT_EQ(record.growXShare, static_cast<unsigned>(VX_ANCHOR_TWO_THIRDS));

  dialog.Size(dialog.ReferenceWidth() + 30, dialog.ReferenceHeight());
  const CRect after = dialog.ControlRect(kComboId);
  // Of the 30 pixels gained, a third moves the control by 10 and two thirds widen it by 20. The
  // left edge therefore shifts by 10 and the right edge by both, 30. These count from the
  // rectangle before the MoveWindow call.
  EXPECT_EQ(after.left, combo.left + 10);
  EXPECT_EQ(after.right, combo.right + 10 + 20);
  EXPECT_EQ(after.top, combo.top);
}

// Offsets must be worked out from the reference rectangle at each size, never added up step by
// step. For a third share over the width changes +77, -13 and 0, adding the truncated steps would
// give 25, then -5, then -1, leaving the control a pixel off.
TEST_F(LayoutTest, ResizingBackToTheReferenceRestoresEveryRectangle) {
  TestCmdDialog dialog;
  Open(dialog);
  const int ids[] = {kListId, kEditId, kCheckId, kThreeStateId, IDOK, IDCANCEL};
  std::vector<CRect> original;
  for (int id : ids) original.push_back(dialog.ControlRect(id));
  dialog.AddAnchor(kListId, VX_ANCHOR_GROW_X | VX_ANCHOR_GROW_Y | VX_ANCHOR_THIRD);
  dialog.AddAnchor(kEditId, VX_ANCHOR_MOVE_Y | VX_ANCHOR_GROW_X | VX_ANCHOR_THIRD);
  dialog.AddAnchor(kCheckId, VX_ANCHOR_MOVE_X);
  dialog.AddAnchor(kThreeStateId, VX_ANCHOR_MOVE_X);
  dialog.AddAnchor(kThreeStateId, VX_ANCHOR_GROW_Y | VX_ANCHOR_HALF);
  // The two combos are anchored along with the rest, but their rectangles are not among those
  // compared.
  dialog.AddAnchor(kComboId, VX_ANCHOR_MOVE_X);
  dialog.AddAnchor(kListComboId, VX_ANCHOR_MOVE_X);
  dialog.AddAnchor(IDOK, VX_ANCHOR_MOVE_X | VX_ANCHOR_MOVE_Y);
  dialog.AddAnchor(IDCANCEL, VX_ANCHOR_MOVE_X | VX_ANCHOR_MOVE_Y);

  // Real resizes of the window, which send WM_SIZE themselves.
  CRect window;
  dialog.GetWindowRect(&window);
  // The frame around the client area keeps its thickness, so 77 more pixels of window width are 77
  // more of client width.
  dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 77, window.Height() + 31, SWP_NOMOVE | SWP_NOZORDER);
  // Index 4 is IDOK in `ids`; the two lists must keep the same order.
  EXPECT_EQ(dialog.ControlRect(IDOK).left, original[4].left + 77);
  for (const wchar_t* sheet : {L"布局1", L"布局2", L"模型"})
    ::SendDlgItemMessageW(dialog, kListId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sheet));
  EXPECT_TRUE(vx::win32::WriteWindowPng(dialog, SnapshotPath("cmd_dialog_resized").wstring()));
  dialog.SetWindowPos(nullptr, 0, 0, window.Width() - 13, window.Height() + 5, SWP_NOMOVE | SWP_NOZORDER);
  dialog.SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  for (size_t i = 0; i < original.size(); ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(dialog.ControlRect(ids[i]), original[i]);
  }
}

TEST_F(LayoutTest, TheSameSizeTwiceMovesNothing) {
  TestCmdDialog dialog;
  Open(dialog);
  dialog.AddAnchor(IDOK, VX_ANCHOR_MOVE_X);
  dialog.Size(dialog.ReferenceWidth() + 20, dialog.ReferenceHeight());
  const CRect placed = dialog.ControlRect(IDOK);
  ::MoveWindow(::GetDlgItem(dialog, IDOK), 1, 2, 30, 12, TRUE);
  // An unchanged size must not start a layout, so the control stays where it was put by hand: 30
  // by 12 at (1, 2) ends at (31, 14).
  dialog.Size(dialog.ReferenceWidth() + 20, dialog.ReferenceHeight());
  EXPECT_EQ(dialog.ControlRect(IDOK), CRect(1, 2, 31, 14));
  dialog.Size(dialog.ReferenceWidth() + 21, dialog.ReferenceHeight());
  // The next real change places it from the reference again, 21 pixels along instead of 20, and
  // the position set by hand is forgotten.
  EXPECT_EQ(dialog.ControlRect(IDOK).left, placed.left + 1);
}

TEST_F(LayoutTest, MissingControlsAreSkipped) {
  TestCmdDialog dialog;
  Open(dialog);
  dialog.AddAnchor(999, VX_ANCHOR_MOVE_X);
  // An id without a control leaves no record at all.
  EXPECT_TRUE(dialog.m_anchors.empty());
  dialog.AddAnchor(kEditId, VX_ANCHOR_MOVE_X);
  dialog.AddAnchor(IDOK, VX_ANCHOR_MOVE_X);
  const CRect ok = dialog.ControlRect(IDOK);
  ::DestroyWindow(::GetDlgItem(dialog, kEditId));
  // Here the edit control vanished after it was anchored. The layout has to pass over its record
  // and still move IDOK by the full 8 pixels.
  dialog.Size(dialog.ReferenceWidth() + 8, dialog.ReferenceHeight());
  EXPECT_EQ(dialog.ControlRect(IDOK).left, ok.left + 8);
  dialog.RemoveAllAnchors();
  EXPECT_TRUE(dialog.m_anchors.empty());
}

TEST_F(LayoutTest, SizingIsLimitedToTheResizeDirections) {
  struct Case {
    unsigned directions;
    UINT edge;
    bool widthChanges;
    bool heightChanges;
  };
  const Case cases[] = {
      {VX_RESIZE_WIDTH, WMSZ_RIGHT, true, false},
      {VX_RESIZE_WIDTH, WMSZ_BOTTOM, false, false},
      {VX_RESIZE_WIDTH, WMSZ_BOTTOMRIGHT, true, false},
      {VX_RESIZE_HEIGHT, WMSZ_BOTTOMRIGHT, false, true},
      {VX_RESIZE_HEIGHT, WMSZ_LEFT, false, false},
      {0, WMSZ_TOPLEFT, false, false},
      {VX_RESIZE_WIDTH | VX_RESIZE_HEIGHT, WMSZ_BOTTOMRIGHT, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "directions " << c.directions << ", edge " << c.edge);
    TestCmdDialog dialog(c.directions);
    Open(dialog);
    CRect window;
    dialog.GetWindowRect(&window);
    CRect dragged = window;
    // Imitates the rectangle Windows proposes during a drag: 40 pixels sideways and 30 up or down,
    // on the sides the edge names.
    if (c.edge == WMSZ_RIGHT || c.edge == WMSZ_BOTTOMRIGHT) dragged.right += 40;
    if (c.edge == WMSZ_BOTTOM || c.edge == WMSZ_BOTTOMRIGHT) dragged.bottom += 30;
    if (c.edge == WMSZ_LEFT || c.edge == WMSZ_TOPLEFT) dragged.left -= 40;
    if (c.edge == WMSZ_TOPLEFT) dragged.top -= 30;
    const CRect asked = dragged;
    // WM_SIZING passes a pointer to the proposed screen rectangle, and the handler edits it in
    // place. Sides of a locked axis return to the current window's: with width only, a bottom
    // right drag keeps its 40 pixels and loses its 30.
    dialog.SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&dragged));
    EXPECT_EQ(dragged.left, c.widthChanges ? asked.left : window.left);
    EXPECT_EQ(dragged.right, c.widthChanges ? asked.right : window.right);
    EXPECT_EQ(dragged.top, c.heightChanges ? asked.top : window.top);
    EXPECT_EQ(dragged.bottom, c.heightChanges ? asked.bottom : window.bottom);
    dialog.DestroyWindow();
  }
}

TEST_F(LayoutTest, DefaultObjectIsMadeByClassName) {
  CRuntimeClass* runtime = CRuntimeClass::FromName("CVxUiCmdDialog");
  ASSERT_NE(runtime, nullptr);
  EXPECT_TRUE(runtime->IsDerivedFrom(RUNTIME_CLASS(CVxUiDialog)));
  // CreateObject returns a new object that the caller owns; CObject's virtual destructor lets this
  // base pointer delete it.
  std::unique_ptr<CObject> made(runtime->CreateObject());
  auto* dialog = DYNAMIC_DOWNCAST(CVxUiCmdDialog, made.get());
  // A null result would mean the class name led to an object of some other class.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTemplateId(), 0u);
  EXPECT_EQ(dialog->m_pParentWnd, nullptr);
  EXPECT_EQ(dialog->GetResourceInstance(), nullptr);
}

}  // namespace
}  // namespace vx::test
