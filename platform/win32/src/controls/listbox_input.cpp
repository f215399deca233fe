// The list box and the user: the mouse, the keys and the scroll bar. A
// combo's list, while dropped, tracks the mouse and reports picks to its
// combo instead.
#include <algorithm>

#include "listbox.h"
#include "win32/controls/scrollbar.h"
#include "win32/input.h"

namespace vx::win32::controls {
namespace {

bool InWindow(HWND window, POINT client) {
  POINT screen = client;
  ClientToScreen(window, &screen);
  RECT r{};
  GetWindowRect(window, &r);
  return PtInRect(&r, screen) != FALSE;
}

}  // namespace

void ListBox::UserChanged() {
  if (combo != nullptr) {
    SendMessageW(combo, kListSelected, static_cast<WPARAM>(current), 0);
  } else if (Style() & LBS_NOTIFY) {
    Command(LBN_SELCHANGE);
  }
}

void ListBox::OnButtonDown(POINT client, bool doubleClick) {
  HWND self = Window();
  RECT r = ClientRect(self);
  if (combo != nullptr && dropped) {
    if (!InWindow(self, client)) {
      SendMessageW(combo, kListCancelled, 0, 0);
      return;
    }
    if (!PtInRect(&r, client)) {
      // The list's own scroll bar.
      POINT screen = client;
      ClientToScreen(self, &screen);
      int code = ScrollBarHitCode(self, SB_VERT, screen);
      if (code >= 0) OnScroll(code, 0);
      return;
    }
    m_tracking = true;
    OnMouseMove(client);
    return;
  }
  HWND focusTarget = combo != nullptr ? combo : self;
  if (GetFocus() != focusTarget && !IsChild(focusTarget, GetFocus())) SetFocus(focusTarget);
  if (Gone()) return;
  bool outside = false;
  int item = ItemFromPoint(client, &outside);
  if (item < 0 || outside) return;
  m_pressSelection = current;
  m_pressSelected.clear();
  for (const auto& i : items) m_pressSelected.push_back(i.selected);
  DWORD style = Style();
  if (style & LBS_MULTIPLESEL) {
    items[static_cast<size_t>(item)].selected = !items[static_cast<size_t>(item)].selected;
  } else if (style & LBS_EXTENDEDSEL) {
    bool control = KeyDown(VK_CONTROL), shift = KeyDown(VK_SHIFT);
    if (shift) {
      if (!control) SelectOnly(-1);
      for (int i = std::min(anchor, item); i <= std::max(anchor, item); ++i)
        items[static_cast<size_t>(i)].selected = true;
    } else if (control) {
      items[static_cast<size_t>(item)].selected = !items[static_cast<size_t>(item)].selected;
      anchor = item;
    } else {
      SelectOnly(item);
      anchor = item;
    }
  } else {
    current = anchor = item;
  }
  caret = item;
  EnsureVisible(item);
  Invalidate();
  SetCapture(self);
  m_tracking = true;
  if (doubleClick && (style & LBS_NOTIFY) && combo == nullptr) Command(LBN_DBLCLK);
}

void ListBox::OnMouseMove(POINT client) {
  RECT r = ClientRect(Window());
  if (!PtInRect(&r, client)) return;
  bool dragging = m_tracking && !Multi();
  if (!(combo != nullptr && dropped) && !dragging) return;
  bool outside = false;
  int item = ItemFromPoint(client, &outside);
  if (item < 0 || outside || item == current) return;
  current = caret = item;
  Invalidate();
}

void ListBox::OnButtonUp(POINT client) {
  HWND self = Window();
  if (!m_tracking) return;
  m_tracking = false;
  if (combo != nullptr && dropped) {
    RECT r = ClientRect(self);
    bool outside = false;
    int item = ItemFromPoint(client, &outside);
    if (PtInRect(&r, client) && item >= 0 && !outside) SendMessageW(combo, kListPicked, static_cast<WPARAM>(item), 0);
    return;
  }
  if (GetCapture() == self) ReleaseCapture();
  bool changed = current != m_pressSelection;
  for (size_t i = 0; i < items.size() && i < m_pressSelected.size(); ++i)
    changed = changed || items[i].selected != m_pressSelected[i];
  if (changed) UserChanged();
}

void ListBox::OnKey(int key) {
  if (Count() == 0) return;
  if (Style() & LBS_WANTKEYBOARDINPUT) {
    LRESULT answer = owner != nullptr ? SendMessageW(owner, WM_VKEYTOITEM, MAKEWPARAM(key, caret),
                                                     reinterpret_cast<LPARAM>(Window()))
                                      : -1;
    if (Gone() || answer == -2) return;
  }
  int rows = std::max(1, RowsVisible() - 1);
  int target = caret;
  switch (key) {
    case VK_UP: target = caret - 1; break;
    case VK_DOWN: target = caret + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_PRIOR: target = caret - rows; break;
    case VK_NEXT: target = caret + rows; break;
    case VK_SPACE:
      if (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
        items[static_cast<size_t>(caret)].selected = !items[static_cast<size_t>(caret)].selected;
        Invalidate();
        UserChanged();
      }
      return;
    default: return;
  }
  target = std::clamp(target, 0, Count() - 1);
  if (!Multi() && current < 0 && (key == VK_UP || key == VK_DOWN)) target = caret;
  caret = target;
  EnsureVisible(target);
  Invalidate();
  DWORD style = Style();
  if (style & LBS_MULTIPLESEL) {
    UserChanged();  // sent for every arrow key, as documented
    return;
  }
  if (style & LBS_EXTENDEDSEL) {
    if (KeyDown(VK_SHIFT)) {
      SelectOnly(-1);
      for (int i = std::min(anchor, target); i <= std::max(anchor, target); ++i)
        items[static_cast<size_t>(i)].selected = true;
    } else {
      SelectOnly(target);
      anchor = target;
    }
    UserChanged();
    return;
  }
  if (target == current) return;
  current = anchor = target;
  UserChanged();
}

void ListBox::OnCharKey(wchar_t c) {
  if (!HasStrings() || c < 0x20 || Count() == 0) return;
  std::wstring prefix(1, c);
  int found = Find(caret, reinterpret_cast<LPARAM>(prefix.c_str()), false);
  if (found < 0) return;
  caret = found;
  EnsureVisible(found);
  Invalidate();
  if (Multi()) return;
  if (found == current) return;
  current = anchor = found;
  UserChanged();
}

void ListBox::OnScroll(int code, int position) {
  int rows = std::max(1, RowsVisible());
  switch (code) {
    case SB_LINEUP: SetTop(top - 1); break;
    case SB_LINEDOWN: SetTop(top + 1); break;
    case SB_PAGEUP: SetTop(top - rows); break;
    case SB_PAGEDOWN: SetTop(top + rows); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(position); break;
    case SB_TOP: SetTop(0); break;
    case SB_BOTTOM: SetTop(MaxTop()); break;
  }
}

}  // namespace vx::win32::controls
