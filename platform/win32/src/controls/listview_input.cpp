// The list view and the user: clicks, keys, scrolling and the header.
#include <algorithm>

#include "listview.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

constexpr UINT_PTR kEditTimer = 1;

UINT KeyFlags() {
  return (KeyDown(VK_CONTROL) ? LVKF_CONTROL : 0) | (KeyDown(VK_SHIFT) ? LVKF_SHIFT : 0) |
         (KeyDown(VK_MENU) ? LVKF_ALT : 0);
}

bool Checked(const ListViewItem& item) { return ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2; }

// What a click at a point was on, as NM_CLICK and its kin tell it.
NMITEMACTIVATE Activation(const ListView& view, POINT client) {
  NMITEMACTIVATE nm{};
  LVHITTESTINFO hit{};
  hit.pt = client;
  nm.iItem = view.HitTest(hit, true);
  nm.iSubItem = hit.iSubItem;
  nm.ptAction = client;
  nm.uKeyFlags = KeyFlags();
  return nm;
}

}  // namespace

void ListView::SelectByUser(int index, bool control, bool shift) {
  bool single = (Style() & LVS_SINGLESEL) != 0;
  if (!Valid(index)) {
    if (!control && !shift) SetState(-1, 0, LVIS_SELECTED);
    return;
  }
  if (control && !single) {
    bool selected = (items[static_cast<size_t>(index)].state & LVIS_SELECTED) != 0;
    SetState(index, selected ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    mark = index;
    return;
  }
  if (shift && !single && Valid(mark)) {
    int from = std::min(mark, index), to = std::max(mark, index);
    for (int i = 0; i < Count() && !Gone(); ++i)
      if ((i < from || i > to) && (items[static_cast<size_t>(i)].state & LVIS_SELECTED)) SetState(i, 0, LVIS_SELECTED);
    for (int i = from; i <= to && !Gone(); ++i) SetState(i, LVIS_SELECTED, LVIS_SELECTED);
    SetState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    return;
  }
  // The others lose the selection before this item gets it.
  for (int i = 0; i < Count() && !Gone(); ++i)
    if (i != index && (items[static_cast<size_t>(i)].state & LVIS_SELECTED)) SetState(i, 0, LVIS_SELECTED);
  if (Gone() || !Valid(index)) return;
  SetState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  mark = index;
}

void ListView::OnButtonDown(POINT client, bool doubleClick, bool right) {
  HWND self = Window();
  if (edit != nullptr) EndEdit(true);
  if (GetFocus() != self) SetFocus(self);
  if (Gone()) return;
  KillTimer(self, kEditTimer);
  LVHITTESTINFO hit{};
  hit.pt = client;
  int index = HitTest(hit, false);
  bool wasFocusedSelection =
      Valid(index) && (items[static_cast<size_t>(index)].state & (LVIS_SELECTED | LVIS_FOCUSED)) ==
                          static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED);
  if (!right && (hit.flags & LVHT_ONITEMSTATEICON) && Checkboxes()) {
    const ListViewItem& item = items[static_cast<size_t>(index)];
    SetState(index, INDEXTOSTATEIMAGEMASK(Checked(item) ? 1 : 2), LVIS_STATEIMAGEMASK);
  } else if (right) {
    // A right click selects what it is on, unless that is selected already.
    if (!Valid(index) || !(items[static_cast<size_t>(index)].state & LVIS_SELECTED)) SelectByUser(index, false, false);
  } else {
    SelectByUser(index, KeyDown(VK_CONTROL), KeyDown(VK_SHIFT));
  }
  if (Gone()) return;
  m_pressed = true;
  m_doubleClicked = doubleClick;
  m_editCandidate = -1;
  if (doubleClick) {
    NMITEMACTIVATE nm = Activation(*this, client);
    ControlBase::Notify(right ? NM_RDBLCLK : NM_DBLCLK, nm.hdr);
    if (!right && Valid(nm.iItem) && !Gone()) {
      NMITEMACTIVATE activate = nm;
      ControlBase::Notify(LVN_ITEMACTIVATE, activate.hdr);
    }
    return;
  }
  // A second click on the label of the focused selection edits it, once it
  // is clear that it is not a double click.
  if (!right && wasFocusedSelection && (hit.flags & LVHT_ONITEMLABEL) && (Style() & LVS_EDITLABELS))
    m_editCandidate = index;
}

void ListView::OnButtonUp(POINT client, bool right) {
  if (!m_pressed) return;
  m_pressed = false;
  if (m_doubleClicked) return;
  NMITEMACTIVATE nm = Activation(*this, client);
  LRESULT handled = ControlBase::Notify(right ? NM_RCLICK : NM_CLICK, nm.hdr);
  if (Gone()) return;
  if (right && !handled) {
    POINT screen = client;
    ClientToScreen(Window(), &screen);
    SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(screen.x, screen.y));
    return;
  }
  if (!right && Valid(m_editCandidate)) SetTimer(Window(), kEditTimer, GetDoubleClickTime(), nullptr);
}

void ListView::OnKey(int key) {
  NMLVKEYDOWN nm{};
  nm.wVKey = static_cast<WORD>(key);
  ControlBase::Notify(LVN_KEYDOWN, nm.hdr);
  if (Gone() || Count() == 0) return;
  int focus = NextItem(-1, LVNI_FOCUSED);
  int current = focus >= 0 ? focus : 0;
  int target = current;
  int page = std::max(1, RowsPerPage() - 1);
  switch (key) {
    case VK_UP: target = focus < 0 ? 0 : current - 1; break;
    case VK_DOWN: target = focus < 0 ? 0 : current + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current + page; break;
    case VK_SPACE:
      if (Checkboxes() && focus >= 0) {
        const ListViewItem& item = items[static_cast<size_t>(focus)];
        SetState(focus, INDEXTOSTATEIMAGEMASK(Checked(item) ? 1 : 2), LVIS_STATEIMAGEMASK);
      }
      return;
    case VK_F2:
      if ((Style() & LVS_EDITLABELS) && focus >= 0) EditLabel(focus);
      return;
    default: return;
  }
  target = std::clamp(target, 0, Count() - 1);
  if (KeyDown(VK_CONTROL) && !KeyDown(VK_SHIFT)) {
    SetState(target, LVIS_FOCUSED, LVIS_FOCUSED);
  } else {
    SelectByUser(target, false, KeyDown(VK_SHIFT));
  }
  EnsureVisible(target, false);
}

void ListView::OnChar(wchar_t c) {
  if (c < 0x20 || Count() == 0) return;
  int focus = NextItem(-1, LVNI_FOCUSED);
  std::wstring prefix(1, c);
  LVFINDINFOW find{};
  find.flags = LVFI_PARTIAL | LVFI_WRAP;
  find.psz = prefix.c_str();
  int found = FindItem(focus, find);
  if (found < 0) return;
  SelectByUser(found, false, false);
  EnsureVisible(found, false);
}

void ListView::OnScroll(bool vertical, int code, int position) {
  if (code == SB_ENDSCROLL) return;
  int rows = std::max(1, RowsPerPage());
  int width = std::max<LONG>(1, ClientRect(Window()).right);
  int newTop = top, newX = scrollX;
  int& value = vertical ? newTop : newX;
  int line = vertical ? 1 : 10, page = vertical ? rows : width;
  switch (code) {
    case SB_LINEUP: value -= line; break;
    case SB_LINEDOWN: value += line; break;
    case SB_PAGEUP: value -= page; break;
    case SB_PAGEDOWN: value += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: value = position; break;
    case SB_TOP: value = 0; break;
    case SB_BOTTOM: value = vertical ? Count() : TotalWidth(); break;
  }
  NMLVSCROLL nm{};
  nm.dx = newX - scrollX;
  nm.dy = (newTop - top) * RowHeight();
  ControlBase::Notify(LVN_BEGINSCROLL, nm.hdr);
  ScrollTo(newTop, newX);
  ControlBase::Notify(LVN_ENDSCROLL, nm.hdr);
}

LRESULT ListView::OnHeaderNotify(NMHDR* nm) {
  // The header's notifications go on to the list view's parent.
  LRESULT answer =
      NotifyWindow() != nullptr ? SendMessageW(NotifyWindow(), WM_NOTIFY, nm->idFrom, reinterpret_cast<LPARAM>(nm)) : 0;
  if (Gone()) return answer;
  auto* h = reinterpret_cast<NMHEADERW*>(nm);
  switch (nm->code) {
    case HDN_ITEMCHANGEDW:
      if (h->pitem != nullptr && (h->pitem->mask & HDI_WIDTH) && h->iItem >= 0 &&
          h->iItem < static_cast<int>(columns.size())) {
        columns[static_cast<size_t>(h->iItem)].width = h->pitem->cxy;
        LayoutHeader();
        UpdateScrollBars();
        Invalidate();
      }
      break;
    case HDN_ITEMCLICKW: NotifyItem(LVN_COLUMNCLICK, -1, h->iItem); break;
  }
  return answer;
}

}  // namespace vx::win32::controls
