// The "ListBox" and "ComboLBox" classes: creation and the LB_ messages.
#include "listbox.h"

#include <algorithm>

#include "registration.h"
#include "scroll_data.h"
#include "win32/controls/combobox.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

bool IsComboList(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return CompareNoCase(name, WC_COMBOLBOXW) == 0;
}

}  // namespace

ListBox::ListBox(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {
  owner = create.hwndParent;
  if (IsComboList(window) && create.lpCreateParams != nullptr) {
    const auto* params = static_cast<const ComboListCreate*>(create.lpCreateParams);
    combo = params->combo;
    owner = params->owner;
    SetNotifyWindow(combo);
  }
  itemHeight = FontHeight(Font());
  m_hasScrollBar = (create.style & WS_VSCROLL) != 0;
}

// A list box shows whole rows unless told otherwise: its height shrinks to
// a multiple of the row height, as on Windows.
void ListBox::AdjustIntegralHeight(WINDOWPOS* position) {
  if ((Style() & LBS_NOINTEGRALHEIGHT) || Variable() || combo != nullptr) return;
  RECT window{}, client{};
  GetWindowRect(Window(), &window);
  GetClientRect(Window(), &client);
  int frame = (window.bottom - window.top) - client.bottom;
  int height = position != nullptr ? position->cy : window.bottom - window.top;
  int inside = height - frame;
  if (inside <= itemHeight) return;
  int wanted = inside / itemHeight * itemHeight + frame;
  if (position != nullptr) {
    position->cy = wanted;
  } else if (wanted != height) {
    SetWindowPos(Window(), nullptr, 0, 0, window.right - window.left, wanted,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT ListBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  LRESULT frame = 0;
  if (HandleScrollBarFrame(self, message, wParam, lParam, frame)) return frame;
  switch (message) {
    case WM_CREATE:
      if (Style() & LBS_OWNERDRAWFIXED) MeasureItem(-1);
      AdjustIntegralHeight(nullptr);
      UpdateScrollBar();
      return 0;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      if (!OwnerDraw()) itemHeight = FontHeight(Font());
      AdjustIntegralHeight(nullptr);
      UpdateScrollBar();
      if (LOWORD(lParam)) Invalidate();
      return 0;
    case WM_WINDOWPOSCHANGING:
      if (lParam != 0 && !(reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE))
        AdjustIntegralHeight(reinterpret_cast<WINDOWPOS*>(lParam));
      return 0;
    case WM_SIZE:
      top = std::min(top, MaxTop());
      UpdateScrollBar();
      Invalidate();
      return 0;

    case LB_ADDSTRING: return Add(reinterpret_cast<const wchar_t*>(lParam), lParam);
    case LB_INSERTSTRING: return InsertAt(static_cast<int>(wParam), lParam);
    case LB_DELETESTRING: return Delete(static_cast<int>(wParam));
    case LB_RESETCONTENT: Reset(); return 0;
    case LB_GETCOUNT: return Count();
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
      int index = static_cast<int>(wParam);
      if (!Valid(index)) return LB_ERR;
      const ListItem& item = items[static_cast<size_t>(index)];
      if (!HasStrings()) {
        // The item is its data; the buffer receives it.
        if (message == LB_GETTEXT && lParam != 0) *reinterpret_cast<ULONG_PTR*>(lParam) = item.data;
        return sizeof(ULONG_PTR);
      }
      if (message == LB_GETTEXTLEN) return static_cast<LRESULT>(item.text.size());
      if (lParam == 0) return LB_ERR;
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      std::copy(item.text.begin(), item.text.end(), out);
      out[item.text.size()] = L'\0';
      return static_cast<LRESULT>(item.text.size());
    }
    case LB_SETITEMDATA:
      if (!Valid(static_cast<int>(wParam))) return LB_ERR;
      items[wParam].data = static_cast<ULONG_PTR>(lParam);
      return TRUE;
    case LB_GETITEMDATA:
      if (!Valid(static_cast<int>(wParam))) return LB_ERR;
      return static_cast<LRESULT>(items[wParam].data);
    case LB_SETCURSEL: return SetCurSel(static_cast<int>(wParam));
    case LB_GETCURSEL:
      if (Multi()) return Count() > 0 ? caret : LB_ERR;
      return current;
    case LB_SETSEL: {
      if (!Multi()) return LB_ERR;
      int index = static_cast<int>(lParam);
      if (index == -1) {
        for (auto& item : items) item.selected = wParam != 0;
      } else {
        if (!Valid(index)) return LB_ERR;
        items[static_cast<size_t>(index)].selected = wParam != 0;
        caret = anchor = index;
      }
      Invalidate();
      return 0;
    }
    case LB_GETSEL: {
      int index = static_cast<int>(wParam);
      if (!Valid(index)) return LB_ERR;
      return Multi() ? (items[wParam].selected ? 1 : 0) : (index == current ? 1 : 0);
    }
    case LB_GETSELCOUNT: return Multi() ? SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
      if (!Multi()) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lParam);
      int max = static_cast<int>(wParam), n = 0;
      for (int i = 0; i < Count() && n < max; ++i)
        if (items[static_cast<size_t>(i)].selected) out[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!Multi()) return LB_ERR;
      bool select = true;
      int first, last;
      if (message == LB_SELITEMRANGE) {
        select = wParam != 0;
        first = LOWORD(lParam);
        last = HIWORD(lParam);
      } else {
        first = static_cast<int>(wParam);
        last = static_cast<int>(lParam);
        if (first > last) {
          std::swap(first, last);
          select = false;
        }
      }
      for (int i = std::max(first, 0); i <= last && i < Count(); ++i) items[static_cast<size_t>(i)].selected = select;
      Invalidate();
      return 0;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: return Find(static_cast<int>(wParam), lParam, message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      if (Multi()) return LB_ERR;
      int found = Find(static_cast<int>(wParam), lParam, false);
      if (found == LB_ERR) return LB_ERR;
      return SetCurSel(found);
    }
    case LB_SETITEMHEIGHT: {
      int height = LOWORD(lParam);
      if (height <= 0 || height > 255) return LB_ERR;
      if (Variable()) {
        if (!Valid(static_cast<int>(wParam))) return LB_ERR;
        items[wParam].height = height;
      } else {
        itemHeight = height;
      }
      top = std::min(top, MaxTop());
      UpdateScrollBar();
      Invalidate();
      return 0;
    }
    case LB_GETITEMHEIGHT: {
      int index = static_cast<int>(wParam);
      if (Variable() && Count() > 0 && !Valid(index)) return LB_ERR;
      return ItemHeight(index);
    }
    case LB_GETITEMRECT: {
      int index = static_cast<int>(wParam);
      if (lParam == 0 || (!Valid(index) && !(index == 0 && Count() == 0))) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(index);
      return 0;
    }
    case LB_ITEMFROMPOINT: {
      bool outside = false;
      int index = ItemFromPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &outside);
      return MAKELRESULT(std::max(index, 0), outside ? 1 : 0);
    }
    case LB_SETTOPINDEX:
      if (!Valid(static_cast<int>(wParam)) && !(wParam == 0 && Count() == 0)) return LB_ERR;
      SetTop(static_cast<int>(wParam));
      return 0;
    case LB_GETTOPINDEX: return top;
    case LB_SETCARETINDEX:
      if (!Valid(static_cast<int>(wParam))) return LB_ERR;
      caret = static_cast<int>(wParam);
      if (!LOWORD(lParam)) EnsureVisible(caret);
      Invalidate();
      return 0;
    case LB_GETCARETINDEX: return Count() > 0 ? caret : (Multi() ? 0 : LB_ERR);
    case LB_SETANCHORINDEX:
      if (!Valid(static_cast<int>(wParam))) return LB_ERR;
      anchor = static_cast<int>(wParam);
      return 0;
    case LB_GETANCHORINDEX: return anchor;
    case LB_SETHORIZONTALEXTENT: horizontalExtent = static_cast<int>(wParam); return 0;
    case LB_GETHORIZONTALEXTENT: return horizontalExtent;
    case LB_INITSTORAGE: return static_cast<LRESULT>(wParam) + Count();
    case LB_SETTABSTOPS: return TRUE;
    case LB_SETCOLUMNWIDTH:
    case LB_SETLOCALE:
    case LB_GETLOCALE: return 0;
    case LB_SETCOUNT:
    case LB_DIR:
    case LB_ADDFILE: return LB_ERR;

    case kListSetDropped:
      dropped = wParam != 0;
      m_tracking = false;
      if (dropped) {
        EnsureVisible(current);
        SetCapture(self);
      } else if (GetCapture() == self) {
        ReleaseCapture();
      }
      return 0;

    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      focused = true;
      Invalidate();
      Command(LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      Invalidate();
      Command(LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE: OnMouseMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP: OnButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_CAPTURECHANGED:
      m_tracking = false;
      if (dropped && reinterpret_cast<HWND>(lParam) != self) {
        dropped = false;
        SendMessageW(combo, kListCancelled, 0, 0);
      }
      return 0;
    case WM_KEYDOWN: OnKey(static_cast<int>(wParam)); return 0;
    case WM_CHAR: OnCharKey(static_cast<wchar_t>(wParam)); return 0;
    case WM_VSCROLL: OnScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam))); return 0;
    case WM_MOUSEWHEEL: SetTop(top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA); return 0;
    case WM_ENABLE: Invalidate(); return 0;
    case WM_DESTROY: Reset(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterListBox() {
  RegisterControlClass(WC_LISTBOXW, ControlProc<ListBox>);
  RegisterControlClass(WC_COMBOLBOXW, ControlProc<ListBox>, CS_DBLCLKS | CS_SAVEBITS);
}

}  // namespace vx::win32::controls
