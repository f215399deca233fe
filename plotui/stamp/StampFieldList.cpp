// The fields list and its cell editor.
#include "stamp/StampFieldList.h"

#include <vector>

#include "stamp/StampControlIds.h"
#include "win32/input.h"

// Lets the user edit the value column of a report list in place. A left click on a value cell
// closes any open editor, notes the row in m_editRow and lays a VxPlotListCellEd over the cell;
// each change of its text is copied to that row at once. Closing the editor therefore commits
// nothing and only removes the window. Mouse clicks on the list or its header, the wheel and the
// end of the list all close it, since the editor would not follow the cell.
BEGIN_MESSAGE_MAP(VxPlotListCellEd, CEdit)
  ON_WM_CREATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CVxListCtrlEx, CJwUiListCtrl)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_MOUSEWHEEL()
  ON_EN_CHANGE(stampui::kCellEditor, &CVxListCtrlEx::OnCellChanged)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kValueColumn = 1;
constexpr int kNarrowestColumn = 5;

// The high bit means the key is down; the low bit only tells its toggle state.
bool IsHeldKey(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

int VxPlotListCellEd::OnCreate(LPCREATESTRUCT create) {
  // Returning -1 makes Create fail, and OpenCellEditor then drops the editor object.
  if (CEdit::OnCreate(create) == -1) return -1;
  if (CWnd* list = GetParent()) SetFont(list->GetFont());
  SetWindowText(m_startText);
  SetFocus();
  SetSel(0, -1);
  return 0;
}

BOOL VxPlotListCellEd::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN) {
    const auto key = static_cast<int>(message->wParam);
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_DELETE || GetKeyState(VK_CONTROL) != 0) {
      // TRUE ends the message's way through the framework, so it has to be translated and
      // dispatched here or the edit would not get the key.
      TranslateMessage(message);
      DispatchMessageW(message);
      return TRUE;
    }
  }
  return CEdit::PreTranslateMessage(message);
}

CVxListCtrlEx::~CVxListCtrlEx() { CloseCellEditor(); }

void CVxListCtrlEx::CloseCellEditor() {
  // Callers do not check for an open editor, so a call without one must do nothing.
  if (!m_editor) return;
  if (m_editor->GetSafeHwnd()) m_editor->DestroyWindow();
  m_editor.reset();
}

int CVxListCtrlEx::HitTestCell(CPoint point, int& column) const {
  column = 0;
  const int hit = const_cast<CVxListCtrlEx*>(this)->HitTest(point);
  // Other views have no cells: the plain hit is returned, with column 0.
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return hit;
  CHeaderCtrl* header = const_cast<CVxListCtrlEx*>(this)->GetHeaderCtrl();
  if (!header) return -1;
  const int columns = header->GetItemCount();
  std::vector<int> order(static_cast<size_t>(std::max(columns, 0)));
  if (columns > 0) header->GetOrderArray(order.data(), columns);
  const int top = GetTopIndex();
  // GetCountPerPage counts fully visible rows only, so a row cut off at the bottom edge is not
  // hit.
  const int last = std::min(top + GetCountPerPage(), GetItemCount());
  for (int row = top; row < last; ++row) {
    CRect bounds;
    if (!GetItemRect(row, &bounds, LVIR_BOUNDS) || !bounds.PtInRect(point)) continue;
    // Cells are found by adding widths in display order from the row's scrolled left edge. With
    // left at -20 and widths 100 and 80, x = 90 misses the first span (-20 to 80) and falls into
    // the second, position 1. On a shared edge the left cell wins.
    int left = bounds.left;
    for (int position = 0; position < columns; ++position) {
      const int width = GetColumnWidth(order[static_cast<size_t>(position)]);
      if (point.x >= left && point.x <= left + width) {
        column = position;
        return row;
      }
      left += width;
    }
  }
  return -1;
}

void CVxListCtrlEx::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  CloseCellEditor();
  int column = 0;
  const int row = HitTestCell(point, column);
  if (row >= 0) {
    // With Ctrl or Shift held, or outside the value column, the click keeps the list's normal
    // selection behaviour. A plain click on a value cell does not reach the base class.
    if (IsHeldKey(VK_CONTROL) || IsHeldKey(VK_SHIFT) || column != kValueColumn) {
      CJwUiListCtrl::OnLButtonDown(flags, point);
      return;
    }
    Invalidate();
    SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Set before the editor opens, because OnCellChanged writes to this row.
    m_editRow = row;
    OpenCellEditor(row, kValueColumn);
    return;
  }
  // The first click off the cells after a typed change is swallowed, as the list would otherwise
  // clear the selection OnCellChanged has just set. The next one passes through.
  if (!m_changed) CJwUiListCtrl::OnLButtonDown(flags, point);
  m_changed = 0;
}

void CVxListCtrlEx::OnRButtonDown(UINT flags, CPoint point) {
  CloseCellEditor();
  CJwUiListCtrl::OnRButtonDown(flags, point);
}

BOOL CVxListCtrlEx::OnMouseWheel(UINT flags, short delta, CPoint point) {
  CloseCellEditor();
  return CJwUiListCtrl::OnMouseWheel(flags, delta, point);
}

void CVxListCtrlEx::OnDestroy() {
  CJwUiListCtrl::OnDestroy();
  CloseCellEditor();
}

void CVxListCtrlEx::OpenCellEditor(int row, int column) {
  CHeaderCtrl* header = GetHeaderCtrl();
  // EnsureVisible may scroll the list, so it has to run before the row's rectangle is read below.
  if (!EnsureVisible(row, FALSE) || !header || column >= header->GetItemCount()) return;
  if (GetColumnWidth(column) < kNarrowestColumn) return;
  const int columns = header->GetItemCount();
  std::vector<int> order(static_cast<size_t>(columns));
  header->GetOrderArray(order.data(), columns);
  int offset = 0;
  for (int position = 0; position < columns && order[static_cast<size_t>(position)] != column; ++position)
    offset += GetColumnWidth(order[static_cast<size_t>(position)]);
  CRect bounds, client;
  GetItemRect(row, &bounds, LVIR_BOUNDS);
  GetClientRect(&client);
  const int left = bounds.left + offset;
  // A cell that starts outside the client area is scrolled to its left edge. With left at -40 the
  // list scrolls by -40 and bounds, read before the scroll, is moved 40 to the right by hand, so
  // the cell starts at 0.
  if (left < 0 || left > client.right) {
    const int scroll = left < 0 ? left : left - client.left;
    Scroll(CSize(scroll, 0));
    bounds.OffsetRect(-scroll, 0);
  }
  CRect cell(bounds.left + offset, bounds.top, 0, bounds.bottom);
  // The editor ends 3 pixels short of the column's width or at the client edge, whichever comes
  // first: left 200, width 120 and client right 250 give 250, not 317.
  cell.right = std::min<LONG>(client.right, cell.left + GetColumnWidth(column) - 3);
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | (m_lastEditorStyle & ES_RIGHT);
  const CString text = GetItemText(row, column);
  if (m_editor) m_lastEditorStyle = m_editor->GetStyle();
  CloseCellEditor();
  // m_editor is set before the window is created, so a change notice sent during creation already
  // finds it in OnCellChanged.
  m_editor = std::make_unique<VxPlotListCellEd>(row, column, text);
  if (!m_editor->Create(style, cell, this, stampui::kCellEditor)) {
    m_editor.reset();
    return;
  }
  m_editor->SetSel(0, -1);
  m_editor->SendMessage(EM_SCROLLCARET);
  m_editor->SetFocus();
}

void CVxListCtrlEx::OnCellChanged() {
  if (!m_editor) return;
  SetItemText(m_editRow, kValueColumn, m_editor->GetWindowText());
  SetItemState(m_editRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_changed = 1;
}

BOOL CVxListCtrlEx::PreTranslateMessage(MSG* message) {
  // Clicks on the header go to the header's own window and not to the list's button handlers, so
  // they are caught here. The message is still passed on, and the header works as usual.
  if (message->message == WM_LBUTTONDOWN || message->message == WM_RBUTTONDOWN) {
    if (CHeaderCtrl* header = GetHeaderCtrl()) {
      CRect headerRect;
      header->GetClientRect(&headerRect);
      header->ClientToScreen(&headerRect);
      ScreenToClient(&headerRect);
      CPoint point(GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam));
      // The point is relative to the window that got the message, so it is taken through screen
      // coordinates into the list's, where headerRect already is.
      if (message->hwnd != GetSafeHwnd()) {
        ::ClientToScreen(message->hwnd, &point);
        ScreenToClient(&point);
      }
      if (headerRect.PtInRect(point)) CloseCellEditor();
    }
  }
  return CJwUiListCtrl::PreTranslateMessage(message);
}
