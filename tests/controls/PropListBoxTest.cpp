// CPropListBox: rows and heights through add, collapse and expand; the
// commit path; keys; the splitter; the wheel and its scroll bar; read-only
// rows; and a snapshot.
#include <algorithm>

#include "PropListFixture.h"
#include "controls/PropListMetrics.h"
#include "controls/PropertiesScrollBar.h"
#include "controls/PropertyEditVariants.h"
#include "controls/PropertyGenComboBox.h"
#include "win32/colors.h"
#include "win32/raster.h"
#include "frame/PlotUiString.h"
#include "host/ui/notify.h"
#include "host/ui/text_tip.h"
#include "host/ui/dpi.h"
#include "win32/input.h"
#include "win32/timers.h"

namespace vx::test {
namespace {

using vx::win32::KeyPress;
using vx::win32::PumpMessages;

// Adds to the list fixture a quick way to make integer rows and to reach the in-place editor of a
// row.
class PropListBoxTest : public PropListTest {
 protected:
  // Each row gets the same number in its label and its value, counted from first. A second call
  // with first = 2 therefore goes on where two earlier rows ended, and labels stay distinct across
  // categories.
  std::vector<CPropListSubItem*> IntRows(int count, int first = 0) {
    std::vector<CPropListSubItem*> rows;
    for (int i = 0; i < count; ++i) {
      CString name;
      name.Format(L"行 %d", first + i);
      rows.push_back(EditRow(name, OdGiVariant::createObject(first + i)));
    }
    return rows;
  }
  HWND Focus() const { return ::GetFocus(); }
  // Row numbers count the category rows as well, so the first editor of the first category is at
  // 1. The cast gives null for an editor of another class.
  CVxPropertyEditTButton* EditorAt(int row) const {
    return dynamic_cast<CVxPropertyEditTButton*>(list->ItemAt(row)->m_pEditor);
  }
};

TEST_F(PropListBoxTest, RowsAndHeightsFollowAddCollapseAndExpand) {
  const PropListMetrics& sizes = PropListSizes();
  AddCategory(L"常规", IntRows(2));
  AddCategory(L"其他", IntRows(3, 2));
  ASSERT_EQ(list->GetCount(), 7);
  // The last row of an expanded category carries the extra gap that sets it off from what follows.
  // A collapsed category has no rows below it, so its own row takes the gap instead.
  const std::vector<int> expanded{sizes.categoryHeight, sizes.rowHeight, sizes.rowHeight + sizes.gap,
                                  sizes.categoryHeight, sizes.rowHeight, sizes.rowHeight,
                                  sizes.rowHeight + sizes.gap};
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowHeight(row), expanded[row]);
    EXPECT_EQ(list->ItemAt(row)->IsCategory(), row == 0 || row == 3);
  }

  // A double click on a category row collapses it; a second one expands it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    CRect rect;
    list->GetItemRect(0, &rect);
    POINT point{rect.left + 30, rect.CenterPoint().y};
    list->ClientToScreen(&point);
    vx::win32::DoubleClick(vx::win32::MouseButton::Left, point);
    PumpMessages();
    // The two rows of the first category are gone, 7 - 2 = 5, and the second category moves up to
    // row 1.
    ASSERT_EQ(list->GetCount(), 5);
    EXPECT_TRUE(list->ItemAt(0)->m_bCollapsed);
    EXPECT_EQ(RowHeight(0), sizes.categoryHeight + sizes.gap);
    EXPECT_TRUE(list->ItemAt(1)->IsCategory());

    // Expands through the method itself, so both rounds begin with the double click on an expanded
    // category.
    list->ToggleCategory(0);
    ASSERT_EQ(list->GetCount(), 7);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(RowHeight(row), expanded[row]) << row;
    EXPECT_EQ(list->ItemAt(1)->m_pEditor->m_strLabel, L"行 0");
    EXPECT_EQ(list->ItemAt(2)->m_pEditor->m_strLabel, L"行 1");
    // Let the 1st round wait for the double-click time to pass.
    vx::win32::AdvanceClock(1000);
  }
  // A row that is not a category does not collapse anything.
  list->ToggleCategory(1);
  EXPECT_EQ(list->GetCount(), 7);
}

TEST_F(PropListBoxTest, AddItemIgnoresRowItemsAndAddsCollapsedCategoryAlone) {
  // An item made with false is a row, not a category. The list refuses it and does not take it
  // over, so the test deletes it itself.
  auto* row = new CPropListItem(false);
  list->AddItem(row);
  EXPECT_EQ(list->GetCount(), 0);
  delete row;

  auto* category = new CPropListItem(true);
  // The flag has to be set before AddItem, which goes by it when it decides whether the rows below
  // are added too.
  category->m_bCollapsed = true;
  OdArray<CPropListSubItem*> editors;
  editors.append(EditRow(L"宽度", OdGiVariant::createObject(3)));
  category->SetCategory(L"常规", editors);
  list->AddItem(category);
  EXPECT_EQ(list->GetCount(), 1);
  // Expanding the collapsed category shows its row.
  list->ToggleCategory(0);
  EXPECT_EQ(list->GetCount(), 2);
}

TEST_F(PropListBoxTest, ChangeThenFocusLossPostsOneCommitWithTheModelRow) {
  AddCategory(L"常规", {EditRow(L"宽度", OdGiVariant::createObject(7))});
  // Kept as a plain pointer for comparison with the message; the fixture's models list holds the
  // object.
  PublishOptionModel* model = models.back().get();
  Paint();
  ClickRow(1);
  CVxPropertyEditTButton* editor = EditorAt(1);
  // One click on the row both selects it and puts the focus into its edit box.
  ASSERT_EQ(Focus(), editor->m_edit.m_hWnd);
  EXPECT_TRUE(editor->m_edit.IsWindowVisible());

  // A focus loss alone commits nothing.
  FocusAway();
  EXPECT_TRUE(parent.commits.empty());

  // Back into the edit box of the selected row.
  vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(editor->m_edit.m_hWnd));
  PumpMessages();
  ASSERT_EQ(Focus(), editor->m_edit.m_hWnd);
  // Selects the old text so that the typed digits replace the 7 instead of joining it.
  editor->m_edit.SendMessage(EM_SETSEL, 0, -1);
  vx::win32::TypeText(L"42");
  PumpMessages();
  // Typing alone posts nothing; the commit waits until the focus leaves the box.
  EXPECT_TRUE(parent.commits.empty());
  FocusAway();
  ASSERT_EQ(parent.commits.size(), 1u);
  // The message names the changed row by the address of its model, and the new value is already in
  // that model when the test reads it.
  EXPECT_EQ(parent.commits[0], reinterpret_cast<WPARAM>(model));
  ASSERT_EQ(model->ToWriteAt(0)->type(), OdGiVariant::kInt);
  EXPECT_EQ(model->ToWriteAt(0)->getInt(), 42);

  // Another focus loss without a change posts nothing more.
  vx::win32::AdvanceClock(1000);
  // After the second that has passed, this counts as a new single click and not as half of a
  // double click.
  vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(editor->m_edit.m_hWnd));
  PumpMessages();
  ASSERT_EQ(Focus(), editor->m_edit.m_hWnd);
  FocusAway();
  EXPECT_EQ(parent.commits.size(), 1u);
}

TEST_F(PropListBoxTest, TabMovesTheSelectionAndEnterCommitsAndMovesOn) {
  AddCategory(L"常规", IntRows(3));
  Paint();
  ClickRow(1);
  ASSERT_EQ(list->m_nCurrentRow, 1);

  KeyPress(VK_TAB);
  PumpMessages();
  Paint();
  EXPECT_EQ(list->m_nCurrentRow, 2);
  // The old row must give up its mark when the new one gets it, so that the two are not both drawn
  // as selected.
  EXPECT_EQ(EditorAt(1)->m_bSelected, 0);
  EXPECT_EQ(EditorAt(2)->m_bSelected, 1);
  EXPECT_EQ(Focus(), EditorAt(2)->m_edit.m_hWnd);

  // The move by Tab selected the text of the new row, so the 9 replaces its value 1; otherwise the
  // commit would hold 19 or 91.
  vx::win32::TypeText(L"9");
  KeyPress(VK_RETURN);
  PumpMessages();
  Paint();
  EXPECT_EQ(list->m_nCurrentRow, 3);
  EXPECT_EQ(EditorAt(3)->m_bSelected, 1);
  ASSERT_EQ(parent.commits.size(), 1u);
  // The category row has no model, so list row 2 belongs to models[1].
  EXPECT_EQ(models[1]->ToWriteAt(0)->getInt(), 9);

  // Tab past the last row goes back to the first.
  KeyPress(VK_TAB);
  PumpMessages();
  // The first row is the category row at 0, not the first row with an editor.
  EXPECT_EQ(list->m_nCurrentRow, 0);
}

TEST_F(PropListBoxTest, EscapeRestoresTheStoredValue) {
  AddCategory(L"常规", {EditRow(L"宽度", OdGiVariant::createObject(7))});
  Paint();
  ClickRow(1);
  // The click selected the whole text, so 123 takes the place of the 7.
  vx::win32::TypeText(L"123");
  PumpMessages();
  EXPECT_EQ(Text(EditorAt(1)->m_edit.m_hWnd), L"123");
  KeyPress(VK_ESCAPE);
  PumpMessages();
  EXPECT_EQ(Text(EditorAt(1)->m_edit.m_hWnd), L"7");
  EXPECT_EQ(Focus(), EditorAt(1)->m_edit.m_hWnd);
  // The whole text is selected again, so typing replaces it.
  vx::win32::TypeText(L"5");
  PumpMessages();
  EXPECT_EQ(Text(EditorAt(1)->m_edit.m_hWnd), L"5");
  // The 5 is in the edit box but not yet committed, so the model still holds 7.
  EXPECT_EQ(models[0]->ToWriteAt(0)->getInt(), 7);
}

TEST_F(PropListBoxTest, CtrlCAndCtrlVCopyBetweenInPlaceEdits) {
  AddCategory(L"常规", {EditRow(L"名称", OdGiVariant::createObject(OdString(L"甲乙"))),
                       EditRow(L"说明", OdGiVariant::createObject(OdString(L"x")))});
  Paint();
  ClickRow(1);
  // The click on the row selected its whole text, so the copy takes both characters. In the second
  // row the same selection makes the paste replace the x.
  KeyPress('C', false, true);
  PumpMessages();
  ClickRow(2);
  ASSERT_EQ(Focus(), EditorAt(2)->m_edit.m_hWnd);
  KeyPress('V', false, true);
  PumpMessages();
  EXPECT_EQ(Text(EditorAt(2)->m_edit.m_hWnd), L"甲乙");
  // The keys went to the edits as commands, not as characters.
  EXPECT_EQ(Text(EditorAt(1)->m_edit.m_hWnd), L"甲乙");
}

TEST_F(PropListBoxTest, SplitterDragStaysWithinItsBounds) {
  AddCategory(L"常规", IntRows(2));
  Paint();
  // This must be a reference: a drag changes labelWidth in the shared sizes, and a copy would
  // still show the old width in the checks below.
  const PropListMetrics& sizes = PropListSizes();
  int textWidth = 0;
  {
    // The bounds depend on the width of this caption in the list's normal font, so it is measured
    // here with the same font. The old font goes back before the DC is released at the end of the
    // block.
    CClientDC dc(list.get());
    CFont* old = dc.SelectObject(vx::plotui::PropListNormalFont());
    PlotUiString colour(20082, L"颜色");
    textWidth = dc.GetTextExtent(CString(LoadPlotUiString(colour))).cx;
    dc.SelectObject(old);
  }
  CRect client;
  list->GetClientRect(&client);
  // The label side keeps room for its indent, two margins and the caption; the value side keeps
  // room for the caption and two margins of its own.
  const int lowest = 2 * sizes.textMargin + sizes.rowIndent + textWidth;
  const int highest = client.Width() - 2 * sizes.valueMargin - textWidth;

  struct Case {
    int to;
    int labelRight;
  };
  // The first and third targets lie beyond the bounds and stop at them, while 150 and 120 are
  // followed exactly. Each drag starts where the one before it left the splitter.
  const Case cases[] = {{0, lowest}, {150, 150}, {client.Width() + 50, highest}, {120, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    CRect row;
    list->GetItemRect(1, &row);
    // The splitter sits at the right end of the label column. It is worked out anew in each round
    // because the last drag moved it.
    POINT from{sizes.rowIndent + sizes.labelWidth, row.CenterPoint().y};
    POINT to{c.to, row.CenterPoint().y};
    list->ClientToScreen(&from);
    list->ClientToScreen(&to);
    vx::win32::MouseDown(vx::win32::MouseButton::Left, from);
    PumpMessages();
    ASSERT_EQ(list->m_bDragging, 1);
    vx::win32::MouseMove(to);
    vx::win32::MouseUp(vx::win32::MouseButton::Left, to);
    PumpMessages();
    EXPECT_EQ(list->m_bDragging, 0);
    EXPECT_EQ(sizes.rowIndent + sizes.labelWidth, c.labelRight);
    // Keeps the next press from counting as a double click at nearly the same time.
    vx::win32::AdvanceClock(1000);
  }
}

TEST_F(PropListBoxTest, ScrollBarShowsWhenRowsOverflowAndHidesWhenTheyFit) {
  AddCategory(L"常规", IntRows(4));
  Paint();
  CVxPropertiesScrollBar* bar = list->ScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(ClientRectIn(list->m_hWnd, parent.m_hWnd), kListRect);

  // The new category lands on row 5, behind the first category row and its four rows; that is the
  // index toggled further down.
  AddCategory(L"其他", IntRows(12, 4));
  list->m_bLayoutPending = 1;
  Paint();
  const int g = PropListSizes().gap;
  // The bar's width, 11 at the normal resolution, scaled like the control itself.
  const int b = JwUiGetCtrlDPISize(11);
  ASSERT_TRUE(bar->IsWindowVisible());
  const CRect shrunk = ClientRectIn(list->m_hWnd, parent.m_hWnd);
  // The list gives up the bar's width and one gap on its right side, and the bar stands flush with
  // the old right edge.
  EXPECT_EQ(shrunk, CRect(kListRect.left, kListRect.top, kListRect.right - b - g, kListRect.bottom));
  EXPECT_EQ(ClientRectIn(bar->m_hWnd, parent.m_hWnd),
            CRect(kListRect.right - b, kListRect.top, kListRect.right, kListRect.bottom));
  EXPECT_GT(bar->m_nThumbHeight, 0);
  EXPECT_GT(bar->m_nLastTopRow, 0);

  // Collapsing the long category makes the rows fit: the bar goes and the
  // list takes its width back.
  list->ToggleCategory(5);
  Paint();
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(ClientRectIn(list->m_hWnd, parent.m_hWnd), kListRect);
  // A hidden bar has no thumb either, so nothing of the earlier overflow is left in it.
  EXPECT_EQ(bar->m_nThumbHeight, 0);
}

TEST_F(PropListBoxTest, ScrollBarHasNoThumbWithoutRowsHeightOrHiddenRows) {
  CVxPropertiesScrollBar* bar = list->ScrollBar();
  struct Case {
    const char* name;
    int rows;
    int height;
  };
  const Case cases[] = {{"no rows", 0, 150}, {"no height", 20, 0}, {"all rows fit", 2, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same list serves all cases, so the rows of the case before must go first.
    list->ResetContent();
    if (c.rows) AddCategory(L"常规", IntRows(c.rows));
    // Gives the bar its height directly, without a layout by the list, and then has it work out
    // the thumb from that.
    bar->SetWindowPos(nullptr, 0, 0, 11, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
    bar->Recompute();
    EXPECT_EQ(bar->m_nThumbHeight, 0);
    EXPECT_EQ(bar->m_nThumbTop, 0);
  }
}


TEST_F(PropListBoxTest, ScrollBarClickAndThumbDragMoveTheTopRow) {
  AddCategory(L"常规", IntRows(30));
  list->m_bLayoutPending = 1;
  Paint();
  CVxPropertiesScrollBar* bar = list->ScrollBar();
  ASSERT_GT(bar->m_nThumbHeight, 0);
  ASSERT_TRUE(bar->IsWindowVisible());
  CRect client;
  bar->GetClientRect(&client);
  // Takes a height within the bar and gives the screen point at the middle of its width, as the
  // simulated mouse needs it.
  const auto ToScreen = [&](int y) {
    POINT point{client.CenterPoint().x, y};
    bar->ClientToScreen(&point);
    return point;
  };

  // A click below the thumb moves the top row toward the click.
  const int y = client.bottom - 20;
  // The click aims to bring the middle of the thumb to y. The distance the thumb's top would
  // travel, divided by the pixels per row and cut to a whole number, is the row, held to the last
  // top row. The list starts at row 0, so the distance gives the row itself. It is worked out
  // before the click because the click moves the thumb.
  const int expected = std::min(
      bar->m_nLastTopRow, static_cast<int>((y - bar->m_nThumbHeight / 2 - bar->m_nThumbTop) / bar->m_dPixelsPerRow));
  vx::win32::Click(vx::win32::MouseButton::Left, ToScreen(y));
  PumpMessages();
  EXPECT_EQ(list->GetTopIndex(), expected);
  // The thumb settles at the place of the whole row, not exactly under the mouse.
  EXPECT_EQ(bar->m_nThumbTop, static_cast<int>(expected * bar->m_dPixelsPerRow));
  vx::win32::AdvanceClock(1000);

  // Dragging the thumb past the bottom ends at the last top row; past the
  // top at row 0.
  const int grip = bar->m_nThumbTop + bar->m_nThumbHeight / 2;
  // The press is at the middle of the thumb; beside the thumb it would act as a click in the bar
  // and start no drag.
  vx::win32::MouseDown(vx::win32::MouseButton::Left, ToScreen(grip));
  PumpMessages();
  EXPECT_TRUE(bar->m_bDragging);
  vx::win32::MouseMove(ToScreen(client.bottom + 200));
  PumpMessages();
  EXPECT_EQ(list->GetTopIndex(), bar->m_nLastTopRow);
  // The button is still down, so this goes on with the same drag. The bar follows the mouse
  // although it is far outside the window.
  vx::win32::MouseMove(ToScreen(-200));
  PumpMessages();
  EXPECT_EQ(list->GetTopIndex(), 0);
  vx::win32::MouseUp(vx::win32::MouseButton::Left, ToScreen(-200));
  PumpMessages();
  EXPECT_FALSE(bar->m_bDragging);
  EXPECT_EQ(bar->m_nThumbTop, 0);
}

TEST_F(PropListBoxTest, WheelScrollsThreeRowsANotchWithinTheRows) {
  AddCategory(L"常规", IntRows(20));
  list->m_bLayoutPending = 1;
  Paint();
  CVxPropertiesScrollBar* bar = list->ScrollBar();
  ASSERT_GT(bar->m_nThumbHeight, 0);
  // The list takes the focus first, and the wheel then turns with the mouse over its centre.
  list->SetFocus();
  const POINT centre = vx::win32::ClientCenter(list->m_hWnd);

  struct Case {
    int delta;
    int top;
  };
  // The cases build on each other at three rows a notch: 0 + 3 = 3, 3 + 6 = 9, 9 - 3 = 6. Then 6 -
  // 9 stops at 0, one more notch up changes nothing, and a hundred notches down stop at the last
  // top row.
  const Case cases[] = {{-WHEEL_DELTA, 3}, {-2 * WHEEL_DELTA, 9}, {WHEEL_DELTA, 6},
                        {3 * WHEEL_DELTA, 0}, {WHEEL_DELTA, 0},    {-100 * WHEEL_DELTA, bar->m_nLastTopRow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    vx::win32::MouseWheel(c.delta, centre);
    PumpMessages();
    EXPECT_EQ(list->GetTopIndex(), c.top);
    EXPECT_EQ(bar->m_nThumbTop, static_cast<int>(c.top * bar->m_dPixelsPerRow));
  }
  // At the last top row the thumb must still end within the bar.
  EXPECT_LE(bar->m_nThumbTop + bar->m_nThumbHeight, ClientRectIn(bar->m_hWnd, parent.m_hWnd).Height());
}

TEST_F(PropListBoxTest, ReadOnlyRowShowsItsValueWithoutAnEditBox) {
  AddCategory(L"常规", {EditRow(L"宽度", OdGiVariant::createObject(7), true)});
  Paint();
  ClickRow(1);
  CVxPropertyEditTButton* editor = EditorAt(1);
  EXPECT_EQ(editor->m_bEditable, 0);
  EXPECT_EQ(editor->m_bSelected, 1);
  // The row can be selected, but its value is shown by the static control and the edit box stays
  // hidden.
  EXPECT_FALSE(editor->m_edit.IsWindowVisible());
  ASSERT_TRUE(editor->m_static.IsWindowVisible());
  EXPECT_EQ(editor->m_static.m_strText, L"7");
  EXPECT_NE(Focus(), editor->m_edit.m_hWnd);
  // No edit box has the focus, so the key changes nothing, and the loss of focus has nothing to
  // commit.
  vx::win32::TypeText(L"9");
  FocusAway();
  EXPECT_TRUE(parent.commits.empty());
  EXPECT_EQ(models[0]->ToWriteAt(0)->getInt(), 7);
}


TEST_F(PropListBoxTest, PaintsCategoriesRowsOfEachEditorAndTheSelectedRow) {
  // Builds one row for each kind of editor. With the category rows at 0 and 4, the editors stand
  // at rows 1 to 3 and 5 to 6, so row 3, clicked below, is the one named plain.
  auto* open = new CVxPropertyEditOButton(list.get());
  open->Bind(Model(L"位置", OdGiVariant::createObject(OdString(L"/home/plots/out.dwf"))));
  auto* plain = new CVxPropertyEditPButton(list.get());
  plain->Bind(Model(L"份数", OdGiVariant::createObject(2)));
  auto* paper = new ListedCombo(list.get(), {L"A4", L"A3"});
  paper->Bind(Model(L"图纸", OdGiVariant::createObject(OdString(L"A3"))));
  AddCategory(L"常规", {EditRow(L"宽度", OdGiVariant::createObject(0.35)), open, plain});
  AddCategory(L"输出", {paper, EditRow(L"作者", OdGiVariant::createObject(OdString(L"只读")), true)});
  Paint();
  ClickRow(3);
  ASSERT_EQ(list->m_nCurrentRow, 3);

  // What a category row and the selected row draw (the list paints them
  // off-screen, so each is drawn into a recording DC here).
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  // A new memory DC has just a one-pixel monochrome bitmap, so it gets one with the screen's
  // colours and room for the rows.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 300, 200);
  ::ReleaseDC(nullptr, screen);
  // The first bitmap is kept because it must be selected again before the new one can be deleted.
  HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
  CDC* dc = CDC::FromHandle(memory);
  CRect rect;
  list->GetItemRect(0, &rect);
  list->ItemAt(0)->Draw(dc, rect);
  std::vector<std::wstring> texts;
  for (const auto& record : vx::win32::DcRecordsOf(memory, "DrawTextW")) texts.push_back(record.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"常规"), texts.end());

  // Drops what the category row drew, so that the checks below see the selected row alone.
  vx::win32::ClearDcRecords(memory);
  list->GetItemRect(3, &rect);
  list->ItemAt(3)->Draw(dc, rect);
  const CRect label = plain->m_rcLabel;
  bool highlighted = false;
  // Looks for one fill in the highlight colour whose edges are exactly those of the label. The
  // edges are arguments 3 to 6, after x, y and the options, so the size is tested before they are
  // read.
  for (const auto& fill : vx::win32::DcRecordsOf(memory, "ExtTextOutW")) {
    highlighted |= fill.bkColor == ::GetSysColor(COLOR_HIGHLIGHT) && fill.args.size() >= 7 &&
                   fill.args[3] == label.left && fill.args[4] == label.top && fill.args[5] == label.right &&
                   fill.args[6] == label.bottom;
  }
  EXPECT_TRUE(highlighted);
  const auto labels = vx::win32::DcRecordsOf(memory, "DrawTextW");
  ASSERT_FALSE(labels.empty());
  // The label is the last text drawn for the row.
  EXPECT_EQ(labels.back().text, L"份数");
  EXPECT_EQ(labels.back().textColor, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  ::SelectObject(memory, oldBitmap);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);

  EXPECT_TRUE(plain->m_edit.IsWindowVisible());
  EXPECT_TRUE(paper->m_static.IsWindowVisible());
  EXPECT_TRUE(vx::win32::WriteWindowPng(parent.m_hWnd, SnapshotPath("proplist").wstring()));
}


// A control that answers the tip questions as it is told.
class TipControl : public CWnd {
 public:
  LRESULT kind = JWUI_TIP_TEXT;
  LRESULT allowed = 1;
  CRect tipRect{2, 1, 52, 11};
  int drawn = 0;

 protected:
  // Answers the list's questions in place of a real control. The question is taken from wParam,
  // and lParam points to what the answer fills in or, for drawing, to the DC. Other messages go to
  // the base class.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != JwUiMessage()) return CWnd::WindowProc(message, wParam, lParam);
    switch (JwUiNotification(wParam)) {
      case JWUI_NOTIFY_TIPKIND:
        return kind;
      case JWUI_NOTIFY_TIPALLOWED:
        return allowed;
      // The rectangle is in the control's client coordinates; the test turns it into screen
      // coordinates before it compares.
      case JWUI_NOTIFY_TIPRECT:
        *reinterpret_cast<RECT*>(lParam) = tipRect;
        return TRUE;
      case JWUI_NOTIFY_TIPTEXT:
        *reinterpret_cast<CString*>(lParam) = L"完整的值";
        return TRUE;
      case JWUI_NOTIFY_DRAWTIP:
        // Counts just the calls that bring a DC, so a drawing request without one would show up as
        // a missing count.
        drawn += reinterpret_cast<CDC*>(lParam) != nullptr;
        return TRUE;
      default:
        return 0;
    }
  }
};

TEST_F(PropListBoxTest, HoverShowsTheTipTheControlAsksFor) {
  struct Case {
    const char* name;
    LRESULT kind;
    LRESULT allowed;
    bool emptyRect;
    bool shown;
    bool text;
  };
  const Case cases[] = {
      {"text", JWUI_TIP_TEXT, 1, false, true, true},      {"text block", JWUI_TIP_TEXTBLOCK, 1, false, true, true},
      {"drawn", JWUI_TIP_DRAWN, 1, false, true, false},   {"none", JWUI_TIP_NONE, 1, false, false, false},
      {"not allowed", JWUI_TIP_TEXT, 0, false, false, false}, {"empty rect", JWUI_TIP_TEXT, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TipControl control;
    ASSERT_TRUE(control.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(30, 40, 130, 60),
                               list.get(), 2000));
    control.kind = c.kind;
    control.allowed = c.allowed;
    if (c.emptyRect) control.tipRect.SetRectEmpty();
    const POINT over = vx::win32::ClientCenter(control.m_hWnd);
    ::SetCursorPos(over.x, over.y);
    // Hands the hover notification to the list directly, with the control's id and address, so no
    // waiting for a real hover is needed.
    const LRESULT answer = list->DoJwUiMessage(JWUI_NOTIFY_MOUSEHOVER, 2000, reinterpret_cast<LPARAM>(&control));
    // The answer is nonzero when the call has put up a tip.
    EXPECT_EQ(answer != 0, c.shown);
    if (c.shown) {
      ASSERT_NE(list->m_pTextTip, nullptr);
      EXPECT_TRUE(list->m_pTextTip->IsVisible());
      EXPECT_EQ(list->m_pTextTip->GetAttachedControl(), control.m_hWnd);
      EXPECT_EQ(list->m_pTextTip->IsTextMode() != FALSE, c.text);
      CRect expected = control.tipRect;
      control.ClientToScreen(&expected);
      if (c.text) {
        EXPECT_EQ(list->m_pTextTip->GetText(), L"完整的值");
        // A text tip is larger than the asked rectangle: 1 more at the top, 4 at the right and 6
        // at the bottom, so 50 by 10 becomes 54 by 17. A drawn tip takes the rectangle as it is.
        expected = CRect(expected.left, expected.top - 1, expected.right + 4, expected.bottom + 6);
      } else {
        EXPECT_EQ(control.drawn, 1);
      }
      CRect shown;
      list->m_pTextTip->GetWindowRect(&shown);
      EXPECT_EQ(shown, expected);
      // A text tip already shown stays as it is.
      if (c.text && c.kind == JWUI_TIP_TEXT) {
        // The answer 0 here means that nothing new was shown, not that the tip went away.
        EXPECT_EQ(list->DoJwUiMessage(JWUI_NOTIFY_MOUSEHOVER, 2000, reinterpret_cast<LPARAM>(&control)), 0);
        EXPECT_TRUE(list->m_pTextTip->IsVisible());
      }
      list->m_pTextTip->Hide();
    } else if (list->m_pTextTip) {
      // The tip window made in an earlier case lives on in the list, so it is enough that it stays
      // hidden.
      EXPECT_FALSE(list->m_pTextTip->IsVisible());
    }
    // The window must go before the next round makes another control with the same id in the same
    // list.
    control.DestroyWindow();
  }
  // Other notifications are not the list's.
  EXPECT_EQ(list->DoJwUiMessage(JWUI_NOTIFY_TIPTEXT, 0, 0), 0);
}

}  // namespace
}  // namespace vx::test
