/*
 * Runs a list box whose rows are CPropListItem objects stored as item data, with real child
 * controls laid over the property rows. Painting drives the layout: OnPaint() first settles the
 * scroll bar, then draws the rows through DrawItem() into a bitmap, and last has PaintRows() place
 * or hide the controls. Commands from those controls arrive in WindowProc(), which finds the
 * editor concerned and posts a message to the parent. Changes to rows or size therefore just set
 * m_bLayoutPending or invalidate, and the next paint does the work.
 */
#include "controls/PropListBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Utf.h"
#include "controls/PropListMetrics.h"
#include "controls/PropertiesScrollBar.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/ui/dpi.h"
#include "host/ui/text_tip.h"
#include "win32/colors.h"
#include "win32/controls/combobox.h"
#include "win32/crt.h"
#include "win32/cursors.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CPropListBox, CJwUiListBox)

BEGIN_MESSAGE_MAP(CPropListBox, CJwUiListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_VSCROLL()
  ON_WM_MOUSEWHEEL()
  ON_WM_CREATE()
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {
// Pixels on either side of the divider that still grab it; not scaled for DPI.
constexpr int kSplitterSlack = 2;
constexpr int kWheelRows = 3;
constexpr int kBarWidth = 11;
}  // namespace

CPropListBox::CPropListBox() { vx::plotui::AcquirePropListFonts(); }

// Deleting the items also deletes the editors, since a category owns its own. The scroll bar and
// the tip are separate heap objects whose windows may already be gone, so each handle is tested
// before DestroyWindow().
CPropListBox::~CPropListBox() {
  for (CPropListItem* item : m_items) delete item;
  m_items.clear();
  if (m_pScrollBar) m_pScrollBar->Reset();
  m_bLayoutPending = 1;
  vx::plotui::ReleasePropListFonts();
  if (m_pScrollBar) {
    if (m_pScrollBar->m_hWnd) m_pScrollBar->DestroyWindow();
    delete m_pScrollBar;
  }
  if (m_pTextTip) {
    if (m_pTextTip->m_hWnd) m_pTextTip->DestroyWindow();
    delete m_pTextTip;
  }
}

// Both OnCreate() and PreSubclassWindow() call this, and the first call that finds a parent makes
// the bar. The bar is a child of the parent, not of the list, because it stands beside the list;
// it starts hidden and empty until UpdateScrollBar() places it.
void CPropListBox::CreateScrollBar() {
  if (m_pScrollBar || !GetParent()) return;
  m_pScrollBar = new CVxPropertiesScrollBar;
  m_pScrollBar->Create(L"", WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, CRect(0, 0, 0, 0), GetParent(),
                       CVxPropertiesScrollBar::kControlId);
  m_pScrollBar->m_pList = this;
}

int CPropListBox::OnCreate(LPCREATESTRUCT create) {
  if (CJwUiListBox::OnCreate(create) == -1) return -1;
  CreateScrollBar();
  return 0;
}

void CPropListBox::PreSubclassWindow() {
  CJwUiListBox::PreSubclassWindow();
  // A list taken over after its creation (a dialog's control, or a list box
  // class subclassed once made) has had no WM_CREATE nor its first WM_SIZE.
  CreateScrollBar();
  m_bLayoutPending = 1;
}

// Gives null for a row outside the list, so callers can pass -1 from RowAt() or probe one past the
// end.
CPropListItem* CPropListBox::ItemAt(int row) const {
  if (row < 0 || row >= GetCount()) return nullptr;
  return static_cast<CPropListItem*>(GetItemDataPtr(row));
}

CPropListSubItem* CPropListBox::SelectedEditor() const {
  CPropListItem* item = ItemAt(m_nCurrentRow);
  return item && !item->IsCategory() ? item->m_pEditor : nullptr;
}

// A negative position appends. The last row of a category is made taller by the gap, which sets
// the next category apart: with rows of 20 and a gap of 3 it is 23 high. When linked, the row also
// records its category and sits one level deeper.
void CPropListBox::AddRow(int position, CPropListItem* category, CPropListSubItem* editor, bool last, bool linked) {
  const PropListMetrics& sizes = PropListSizes();
  auto* row = new CPropListItem(false);
  row->m_pEditor = editor;
  if (linked) {
    row->m_pParent = category;
    row->m_nLevel = category->m_nLevel + 1;
  }
  const int index = position < 0 ? AddString(L"") : InsertString(position, L"");
  SetItemHeight(index, static_cast<UINT>(sizes.rowHeight + (last ? sizes.gap : 0)));
  SetItemDataPtr(index, row);
  // m_items is the ownership list, not the display order: rows inserted in the middle of the list
  // box still go to its end. Use ItemAt() to find an item by row.
  m_items.push_back(row);
}

// On success the list owns the category and deletes it later; a null or a property row is turned
// away and stays with the caller. The editors must already be in the category, because the rows
// are made here, and a collapsed category gets none until ToggleCategory() opens it.
void CPropListBox::AddItem(CPropListItem* category) {
  if (!category || !category->IsCategory()) return;
  const int index = AddString(L"");
  SetItemHeight(index, static_cast<UINT>(PropListSizes().categoryHeight));
  SetItemDataPtr(index, category);
  m_items.push_back(category);
  if (category->m_bCollapsed) return;
  const unsigned count = category->m_editors.size();
  for (unsigned i = 0; i < count; ++i) AddRow(-1, category, category->m_editors[i], i + 1 == count, true);
}

void CPropListBox::RemoveItem(CPropListItem* item) {
  m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
  delete item;
}

void CPropListBox::HideAllEditors() {
  for (CPropListItem* item : m_items) {
    if (item->IsCategory()) {
      for (CPropListSubItem* editor : item->m_editors) editor->HideAll();
    }
  }
}

void CPropListBox::ToggleCategory(int row) {
  CPropListItem* category = ItemAt(row);
  if (!category || !category->IsCategory()) return;
  const PropListMetrics& sizes = PropListSizes();
  SetRedraw(FALSE);
  // PaintRows() only reaches editors that have a row, so the controls of rows about to be deleted
  // would stay on screen if they were not hidden first.
  HideAllEditors();
  category->m_bCollapsed = !category->m_bCollapsed;
  if (!category->m_bCollapsed) {
    SetItemHeight(row, static_cast<UINT>(sizes.categoryHeight));
    const unsigned count = category->m_editors.size();
    for (unsigned i = 0; i < count; ++i) {
      // The rows go directly below the category: for a category in row 4, editor 0 lands in row 5
      // and editor 1 in row 6.
      AddRow(row + 1 + static_cast<int>(i), category, category->m_editors[i], i + 1 == count, false);
    }
  } else {
    // The row below the category is deleted again and again, as the rest move up, until another
    // category or the end of the list comes up. The string goes before the item, so that the list
    // box never holds a pointer to a deleted object. The editors survive, being owned by the
    // category.
    while (CPropListItem* next = ItemAt(row + 1)) {
      if (next->IsCategory()) break;
      DeleteString(static_cast<UINT>(row + 1));
      RemoveItem(next);
    }
    SetItemHeight(row, static_cast<UINT>(sizes.categoryHeight + sizes.gap));
  }
  // Rows moved: a current row past the category no longer names its row.
  if (m_nCurrentRow > row) ClearSelection();
  m_bLayoutPending = 1;
  SetRedraw(TRUE);
  Invalidate();
}

void CPropListBox::RefreshItems() {
  for (CPropListItem* item : m_items) {
    if (item->IsCategory()) {
      for (CPropListSubItem* editor : item->m_editors) editor->m_bValueShown = false;
    }
  }
  Invalidate();
}

void CPropListBox::ClearSelection() {
  m_nCurrentRow = -1;
  for (CPropListItem* item : m_items) item->SetSelected(false);
}

// Only property rows can be current. Choosing a category drops the selection, and any other
// negative or far too large index does the same.
void CPropListBox::SelectRow(int index) {
  const int count = GetCount();
  if (index >= 0 && index < count) {
    m_nCurrentRow = index;
    CPropListItem* chosen = ItemAt(index);
    if (chosen->IsCategory()) {
      ClearSelection();
      return;
    }
    for (int i = 0; i < count; ++i) ItemAt(i)->SetSelected(i == index);
  } else if (index == count && count > 0) {
    ItemAt(count - 1)->SetSelected(false);
    --m_nCurrentRow;
  } else {
    ClearSelection();
  }
}

void CPropListBox::EnsureRowVisible(int index) {
  // This relies on m_nCurrentRow still naming the old row, so callers must change it after the
  // call, as the Tab handling does.
  if (CPropListSubItem* selected = SelectedEditor()) selected->m_bSelected = 0;
  const int count = GetCount();
  if (index < count && index >= 0) {
    CRect client;
    GetClientRect(&client);
    int height = 0;
    // Adds up the rows from the top one through the target and scrolls down by one row if they do
    // not fit. With a client height of 100, rows of 20 and top row 0, row 5 needs 120, so row 1
    // becomes the top. A target above the top row adds up to 0 and scrolls nothing.
    for (int i = GetTopIndex(); i <= index; ++i) height += GetItemHeight(i);
    if (height > client.Height() && m_pScrollBar) {
      m_pScrollBar->ScrollTo(GetTopIndex() + 1);
      m_pScrollBar->Invalidate();
    }
    CPropListItem* item = ItemAt(index);
    if (!item->IsCategory() && item->m_pEditor) item->m_pEditor->m_bSelected = 1;
  } else if (index >= count) {
    // Past the end the walk wraps round to the first row and the list returns to its top.
    m_nCurrentRow = 0;
    if (m_pScrollBar) {
      m_pScrollBar->ScrollTo(0);
      m_pScrollBar->Invalidate();
    } else {
      SetTopIndex(0);
    }
  }
}

int CPropListBox::RowAt(CPoint point) const {
  BOOL outside = FALSE;
  const UINT row = ItemFromPoint(point, outside);
  return outside ? -1 : static_cast<int>(row);
}

bool CPropListBox::NearSplitter(CPoint point, int row) const {
  CPropListItem* item = ItemAt(row);
  if (!item || item->IsCategory()) return false;
  const PropListMetrics& sizes = PropListSizes();
  // With an indent of 10 and a label width of 90 the divider is at 100, and x from 98 to 102
  // counts as on it.
  return std::abs(point.x - (sizes.rowIndent + sizes.labelWidth)) <= kSplitterSlack;
}

// Keeps the divider far enough from both edges for a short sample text, measured in the list's
// font, plus the margins. The new width is written through the reference from PropListSizes(), the
// same metrics NearSplitter() reads.
void CPropListBox::MoveSplitter(int x) {
  PlotUiString colour(20082, L"颜色");
  CClientDC dc(this);
  CFont* old = dc.SelectObject(vx::plotui::PropListNormalFont());
  const int w = dc.GetTextExtent(CString(LoadPlotUiString(colour))).cx;
  if (old) dc.SelectObject(old);
  PropListMetrics& sizes = PropListSizes();
  CRect client;
  GetClientRect(&client);
  const int lowest = 2 * sizes.textMargin + sizes.rowIndent + w;
  const int highest = client.Width() - 2 * sizes.valueMargin - w;
  // The lower bound is applied last and so wins when the list is too narrow for both. With bounds
  // 42 and 268, an x of 20 becomes 42 and an x of 290 becomes 268.
  x = std::max(std::min(x, highest), lowest);
  sizes.labelWidth = x - sizes.rowIndent;
  Invalidate();
}

void CPropListBox::OnLButtonDown(UINT flags, CPoint point) {
  CJwUiListBox::OnLButtonDown(flags, point);
  const int row = RowAt(point);
  CPropListItem* item = ItemAt(row);
  if (!item) return;
  if (item->IsCategory()) {
    if (item->m_rcButton.PtInRect(point)) ToggleCategory(row);
    return;
  }
  if (NearSplitter(point, row)) {
    m_bDragging = 1;
    m_nDragX = point.x;
    // The capture keeps mouse moves and the button release coming here even when the pointer
    // leaves the list.
    SetCapture();
    return;
  }
  SelectRow(row);
  Invalidate();
}

void CPropListBox::OnLButtonDblClk(UINT flags, CPoint point) {
  CJwUiListBox::OnLButtonDblClk(flags, point);
  const int row = RowAt(point);
  CPropListItem* item = ItemAt(row);
  if (!item) return;
  if (item->IsCategory()) {
    ToggleCategory(row);
  } else if (row != 0 && item->m_pEditor) {
    item->m_pEditor->m_bSelected = 1;
    CRect rect;
    GetItemRect(row, &rect);
    InvalidateRect(&rect);
  }
}

void CPropListBox::OnRButtonDown(UINT, CPoint point) {
  CWnd* parent = GetParent();
  if (!parent) return;
  // The parent expects the point in its own client coordinates. The base handler is not called, so
  // a right click leaves the selection alone.
  MapWindowPoints(parent, &point, 1);
  parent->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
}

void CPropListBox::OnMouseMove(UINT flags, CPoint point) {
  if (m_bDragging) MoveSplitter(point.x);
  CJwUiListBox::OnMouseMove(flags, point);
}

void CPropListBox::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bDragging) {
    m_bDragging = 0;
    ::ReleaseCapture();
    MoveSplitter(point.x);
    Invalidate();
    return;
  }
  CJwUiListBox::OnLButtonUp(flags, point);
}

BOOL CPropListBox::OnSetCursor(CWnd* window, UINT hit, UINT message) {
  if (hit == HTCLIENT) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (NearSplitter(point, RowAt(point))) {
      SetFocus();
      ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
      return TRUE;
    }
    // The window under the pointer is checked so that the hand shows over the list itself and not
    // over an in-place control, which keeps its own cursor.
    if (m_pScrollBar && m_pScrollBar->m_hWnd && m_pScrollBar->IsWindowVisible() && window &&
        window->IsKindOf(RUNTIME_CLASS(CPropListBox))) {
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
  }
  return CJwUiListBox::OnSetCursor(window, hit, message);
}

// OnPaint() covers the whole client area by itself; erasing first would only add flicker.
BOOL CPropListBox::OnEraseBkgnd(CDC*) { return FALSE; }

void CPropListBox::OnSize(UINT type, int cx, int cy) {
  CJwUiListBox::OnSize(type, cx, cy);
  m_bLayoutPending = 1;
}

void CPropListBox::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  // The in-place controls get their new places during a paint, so a scroll has to repaint the
  // whole list.
  Invalidate();
  CJwUiListBox::OnVScroll(code, position, bar);
}

BOOL CPropListBox::OnMouseWheel(UINT flags, short delta, CPoint point) {
  if (flags == MK_SHIFT || flags == MK_CONTROL || flags == MK_MBUTTON) {
    return CJwUiListBox::OnMouseWheel(flags, delta, point);
  }
  if (m_pScrollBar && m_pScrollBar->m_nThumbHeight > 0) {
    const int notches = delta / WHEEL_DELTA;
    // Turning the wheel away from the user gives a positive delta and moves up: one notch of 120
    // at top row 10 asks for row 7.
    m_pScrollBar->ScrollTo(GetTopIndex() - kWheelRows * notches);
    m_pScrollBar->Invalidate();
    Invalidate();
    // The list's own wheel scrolling would move it a second time.
    return TRUE;
  }
  return CJwUiListBox::OnMouseWheel(flags, delta, point);
}

void CPropListBox::OnShowWindow(BOOL show, UINT status) {
  CJwUiListBox::OnShowWindow(show, status);
  if (!show && m_pScrollBar && m_pScrollBar->m_hWnd && m_pScrollBar->IsWindowVisible()) {
    // The bar is a sibling window and does not disappear along with the list.
    m_pScrollBar->ShowWindow(SW_HIDE);
  }
}

bool CPropListBox::UpdateScrollBar() {
  if (!m_pScrollBar || !m_pScrollBar->m_hWnd || !m_bLayoutPending) return false;
  // Cleared before the windows are moved. Resizing the list below runs OnSize(), which sets the
  // flag again, so the next paint checks once more; by then the bar is beside the list, no resize
  // happens and the flag stays clear.
  m_bLayoutPending = 0;
  CWnd* parent = GetParent();
  const int g = PropListSizes().gap;
  const int b = JwUiGetCtrlDPISize(kBarWidth);
  CRect list;
  GetWindowRect(&list);
  parent->ScreenToClient(&list);
  CRect bar;
  m_pScrollBar->GetWindowRect(&bar);
  parent->ScreenToClient(&bar);
  // True when an earlier pass has already narrowed the list to make room. Without this test each
  // pass would take the width of the bar off again.
  const bool besideList = m_pScrollBar->IsWindowVisible() && bar.left == list.right + g;
  int total = 0;
  for (int i = 0; i < GetCount(); ++i) total += GetItemHeight(i);
  if (list.Height() > total) {
    if (besideList) {
      // All rows fit, so the list takes back the width it gave to the bar and the gap.
      SetWindowPos(nullptr, list.left, list.top, list.Width() + b + g, list.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pScrollBar->ShowWindow(SW_HIDE);
    m_pScrollBar->Reset();
    return false;
  }
  if (besideList) {
    m_pScrollBar->SetWindowPos(nullptr, list.right + g, list.top, b, list.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // The bar takes the right end of the list's old area and the list shrinks by bar plus gap.
    // With a right edge at 200, a bar of 11 and a gap of 2, the bar starts at 189 and the list
    // ends at 187, which the next pass recognises as beside.
    m_pScrollBar->SetWindowPos(nullptr, list.right - b, list.top, b, list.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(nullptr, list.left, list.top, list.Width() - b - g, list.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_pScrollBar->Recompute();
  m_pScrollBar->ShowWindow(SW_SHOW);
  m_pScrollBar->Invalidate();
  return true;
}

void CPropListBox::OnPaint() {
  // Comes before the paint DC is opened because it may resize the list.
  UpdateScrollBar();
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  if (!curDatabase() || m_items.empty()) {
    paint.FillSolidRect(&client, ::GetSysColor(COLOR_MENU));
    return;
  }
  CDC memory;
  memory.CreateCompatibleDC(&paint);
  CBitmap bitmap;
  // At least one pixel each way, so that a list of zero size still gets a valid bitmap.
  bitmap.CreateCompatibleBitmap(&paint, std::max(client.Width(), 1), std::max(client.Height(), 1));
  CBitmap* old = memory.SelectObject(&bitmap);
  memory.FillSolidRect(&client, ::GetSysColor(COLOR_MENU));
  // Has the list box draw its visible rows into the bitmap, which brings DrawItem() into play for
  // each of them.
  DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.m_hDC), PRF_CLIENT);
  paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  // The bitmap is destroyed before the memory DC, and GDI does not delete a bitmap that is still
  // selected.
  memory.SelectObject(old);
  PaintRows();
}

void CPropListBox::PaintRows() {
  CRect client;
  GetClientRect(&client);
  CWnd* parent = GetParent();
  for (int row = 0; row < GetCount(); ++row) {
    CPropListItem* item = ItemAt(row);
    if (item->IsCategory()) {
      if (parent) parent->SendMessage(kCategoryDrawnMessage, static_cast<WPARAM>(row), 0);
      continue;
    }
    if (!item->m_pEditor) continue;
    CRect rect;
    GetItemRect(row, &rect);
    CRect shown;
    // A row that is even partly in view has its controls placed; a row scrolled out must have them
    // hidden, since child windows do not scroll away with the drawn rows.
    if (shown.IntersectRect(&rect, &client)) {
      item->m_pEditor->Place();
    } else {
      item->m_pEditor->HideAll();
    }
  }
}

void CPropListBox::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  auto* item = reinterpret_cast<CPropListItem*>(drawItem->itemData);
  // Windows sends item -1 when an empty list box gets the focus; there is no row to draw then.
  if (!item || drawItem->itemID == static_cast<UINT>(-1)) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  const int mode = dc->SetBkMode(TRANSPARENT);
  item->Draw(dc, drawItem->rcItem);
  dc->SetBkMode(mode);
  if (item->IsCategory() && GetParent()) GetParent()->SendMessage(kCategoryDrawnMessage, 0, 0);
}

bool CPropListBox::StepCombo(HWND combo, int steps, bool whileDropped) {
  const int count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
  const int next = static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0)) + steps;
  // There is no wrapping: with 3 entries and entry 2 chosen, a step of 1 gives 3 and is refused.
  // With nothing chosen the index is -1, so a step of 1 picks the first entry.
  if (steps == 0 || next < 0 || next >= count) return false;
  const bool dropped = ::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (dropped && !whileDropped) return false;
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(next), 0);
  // With the list open the choice is not made yet: the command waits.
  if (!dropped)
    SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
  return true;
}

BOOL CPropListBox::PreTranslateMessage(MSG* message) {
  const HWND target = message->hwnd;
  const bool onEdit = IsInPlace(target, "Edit") && ::GetParent(target) == m_hWnd;
  const bool onCombo = IsInPlace(target, "ComboBox") && ::GetParent(target) == m_hWnd;
  if (message->message == WM_KEYDOWN && onEdit && (::GetKeyState(VK_CONTROL) & 0x8000)) {
    if (message->wParam == 'C') {
      ::SendMessageW(target, WM_COPY, 0, 0);
      return TRUE;
    }
    if (message->wParam == 'V') {
      ::SendMessageW(target, WM_PASTE, 0, 0);
      return TRUE;
    }
  }
  if (message->message == WM_KEYDOWN && onCombo) {
    switch (message->wParam) {
      case VK_LEFT:
      case VK_UP:
        // The arrow key is swallowed even when the first or last entry blocks the step.
        StepCombo(target, -1, true);
        return TRUE;
      case VK_RIGHT:
      case VK_DOWN:
        StepCombo(target, 1, true);
        return TRUE;
      default:
        break;
    }
  }
  if (message->message == WM_MOUSEWHEEL) {
    // Wheel up is positive but has to move towards the first entry, hence the minus sign: 120
    // gives a step of -1.
    if (onCombo) StepCombo(target, -(GET_WHEEL_DELTA_WPARAM(message->wParam) / WHEEL_DELTA), false);
    CPropListSubItem* editor = SelectedEditor();
    // With a selected editor that is not an edit box the wheel goes no further, so the list does
    // not scroll away under it.
    if (editor && !editor->m_bEditBox) return TRUE;
  }
  if (message->message == WM_KEYDOWN && message->wParam == VK_TAB && m_nCurrentRow >= 0) {
    // The editor of the row being left is unmarked first.
    const int next = m_nCurrentRow + 1;
    EnsureRowVisible(next);
    if (next < GetCount()) m_nCurrentRow = next;
    Invalidate();
    return TRUE;
  }
  if (message->message == WM_KEYUP && message->wParam == VK_ESCAPE) {
    CPropListSubItem* editor = SelectedEditor();
    if (editor && editor->m_bEditBox && editor->m_bEditable) {
      editor->m_bRefocus = true;
      // Marks the shown value as stale before Place(), so that the text typed so far is replaced.
      editor->m_bValueShown = false;
      editor->Place();
    }
  }
  if (message->message == WM_KEYUP && message->wParam == VK_RETURN) {
    CPropListSubItem* editor = SelectedEditor();
    if (editor && editor->m_bEditBox && editor->IsCommitPending()) {
      SelectRow(m_nCurrentRow + 1);
      Invalidate();
    }
  }
  return CJwUiListBox::PreTranslateMessage(message);
}

// Asks the control, step by step, what kind of tip belongs under the cursor, whether it is
// allowed, where it goes and what it says; any refusal ends with no tip and false. The tip window
// is made on first use, kept for later calls and destroyed with the list.
bool CPropListBox::ShowControlTip(CWnd* control) {
  if (!control || !control->m_hWnd) return false;
  if (!m_pTextTip) {
    m_pTextTip = new CJwUiTextTip;
    if (!m_pTextTip->Create(this)) return false;
  }
  const UINT id = static_cast<UINT>(control->GetDlgCtrlID());
  CPoint cursor;
  ::GetCursorPos(&cursor);
  control->ScreenToClient(&cursor);
  const LRESULT kind = JwUiNotify(control, id, JWUI_NOTIFY_TIPKIND, MAKELPARAM(cursor.x, cursor.y));
  if ((kind == JWUI_TIP_TEXT || kind == JWUI_TIP_DRAWNSTAY) && m_pTextTip->IsVisible()) return false;
  // Hidden before the remaining questions, so that an early return cannot leave the previous tip
  // on screen.
  m_pTextTip->Hide();
  if (kind == JWUI_TIP_NONE || IsInPlace(control->m_hWnd, "Edit")) return false;
  if (JwUiNotify(control, id, JWUI_NOTIFY_TIPALLOWED, 0) == 0) return false;
  CRect rect;
  rect.SetRectEmpty();
  JwUiNotify(control, id, JWUI_NOTIFY_TIPRECT, reinterpret_cast<LPARAM>(&rect));
  if (rect.IsRectEmpty()) return false;
  const bool text = kind == JWUI_TIP_TEXTBLOCK || kind == JWUI_TIP_TEXT;
  m_pTextTip->UseText(text ? TRUE : FALSE);
  if (text) {
    CString tip;
    JwUiNotify(control, id, JWUI_NOTIFY_TIPTEXT, reinterpret_cast<LPARAM>(&tip));
    if (tip.IsEmpty()) return false;
    m_pTextTip->SetText(tip);
  }
  // The control answers in its own client coordinates, while the tip is placed on the screen.
  control->ClientToScreen(&rect);
  if (text) {
    rect.top -= 1;
    rect.right += 4;
    rect.bottom += 6;
  }
  m_pTextTip->AttachControl(control);
  m_pTextTip->MoveToScreenRect(rect);
  m_pTextTip->Show();
  if (!text) {
    CDC* dc = m_pTextTip->GetTipDC();
    // A tip without text is painted by the control itself, which needs the tip's DC and so has to
    // wait until the tip is shown.
    JwUiNotify(control, id, JWUI_NOTIFY_DRAWTIP, reinterpret_cast<LPARAM>(dc));
    m_pTextTip->ReleaseTipDC(dc);
  }
  return true;
}

bool CPropListBox::IsInPlace(HWND window, const char* className) const {
  wchar_t name[64] = {};
  if (!window || ::GetClassNameW(window, name, 64) == 0) return false;
  // Window class names ignore case, so the comparison does too.
  return _wcsicmp(vx::Utf8ToWide(className).c_str(), name) == 0;
}

LRESULT CPropListBox::DoJwUiMessage(JWUI_NOTIFY code, UINT, LPARAM lParam) {
  if (code == JWUI_NOTIFY_MOUSEHOVER) return ShowControlTip(reinterpret_cast<CWnd*>(lParam)) ? 1 : 0;
  return 0;
}

LRESULT CPropListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    bool counts = false;
    if (code == EN_CHANGE) {
      // Remembers which edit was typed in, so that losing the focus commits only after a change.
      // Edit 1030 sends EN_CHANGE and then EN_KILLFOCUS: the ids match and it counts; tabbing
      // through it untouched does not.
      m_nChangedEdit = id;
    } else if (code == EN_KILLFOCUS) {
      counts = id == m_nChangedEdit;
    } else if (code == 0 || code == 1) {
      counts = true;
    }
    if (counts) {
      // Reset before the editors are asked, so one change is not committed twice.
      m_nChangedEdit = -1;
      for (int row = 0; row < GetCount(); ++row) {
        CPropListItem* item = ItemAt(row);
        if (item->IsCategory() || !item->m_pEditor) continue;
        if (item->m_pEditor->OnCommand(id)) {
          if (CWnd* parent = GetParent()) {
            // Posted rather than sent, so the parent reacts only after this command has been
            // handled. The message carries a bare pointer, so the model row must still exist when
            // it arrives.
            parent->PostMessage(kCommitMessage, reinterpret_cast<WPARAM>(item->m_pEditor->m_pModel), 0);
          }
          break;
        }
      }
    }
  }
  return CJwUiListBox::WindowProc(message, wParam, lParam);
}
