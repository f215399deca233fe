// The "SysTabControl32" class.
#include "win32/controls/tab.h"

#include <algorithm>
#include <vector>

#include "control_base.h"
#include "paint_util.h"
#include "person.h"
#include "registration.h"
#include "win32/colors.h"

namespace vx::win32::controls {
namespace {

struct Tab {
  std::wstring text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

class TabControl : public ControlBase {
 public:
  TabControl(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int Count() const { return static_cast<int>(m_tabs.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  int RowHeight() const { return m_itemSize.cy > 0 ? m_itemSize.cy : FontHeight(Font()) + 7; }
  RECT ItemRect(int index) const;
  int HitTest(POINT client) const;
  // The user's choice of a tab: refused when the parent says so.
  void Choose(int index);
  void Paint(HDC dc) override;

  std::vector<Tab> m_tabs;
  int m_current = -1;
  int m_focus = -1;
  HIMAGELIST m_images = nullptr;
  SIZE m_itemSize{0, 0};
  SIZE m_padding{6, 3};
};

RECT TabControl::ItemRect(int index) const {
  int x = 2;
  for (int i = 0; i < index; ++i) x += ItemRect(i).right - ItemRect(i).left;
  int width;
  if ((Style() & TCS_FIXEDWIDTH) && m_itemSize.cx > 0)
    width = m_itemSize.cx;
  else
    width =
        std::max(42, static_cast<int>(TextSize(Font(), m_tabs[static_cast<size_t>(index)].text).cx) + 2 * m_padding.cx);
  return RECT{x, 2, x + width, 2 + RowHeight()};
}

int TabControl::HitTest(POINT client) const {
  for (int i = 0; i < Count(); ++i) {
    RECT r = ItemRect(i);
    if (PtInRect(&r, client)) return i;
  }
  return -1;
}

void TabControl::Choose(int index) {
  if (!Valid(index) || index == m_current) return;
  if (Notify(TCN_SELCHANGING) || Gone()) return;
  m_current = m_focus = index;
  Invalidate();
  Notify(TCN_SELCHANGE);
}

void TabControl::Paint(HDC dc) {
  RECT client = ClientRect(Window());
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame{0, 2 + RowHeight(), client.right, client.bottom};
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  for (int i = 0; i < Count(); ++i) {
    RECT r = ItemRect(i);
    if (i == m_current) InflateRect(&r, 2, 2);
    if (i == m_current) r.bottom += 1;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = r;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    DrawLabel(dc, Font(), m_tabs[static_cast<size_t>(i)].text, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER,
              IsWindowEnabled(Window()) ? GetSysColor(COLOR_BTNTEXT) : CLR_INVALID);
    if (i == m_current && GetFocus() == Window()) {
      RECT focus = r;
      InflateRect(&focus, -3, -3);
      DrawFocusRect(dc, &focus);
    }
  }
}

LRESULT TabControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case TCM_INSERTITEMW: {
      auto* item = reinterpret_cast<const TCITEMW*>(lParam);
      if (item == nullptr) return -1;
      int index = std::clamp(static_cast<int>(wParam), 0, Count());
      Tab tab;
      if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) tab.text = item->pszText;
      if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
      if (item->mask & TCIF_PARAM) tab.param = item->lParam;
      if (item->mask & TCIF_STATE) tab.state = item->dwState & item->dwStateMask;
      m_tabs.insert(m_tabs.begin() + index, tab);
      // The first tab becomes the current one; later ones keep it in place.
      if (m_current < 0)
        m_current = m_focus = 0;
      else if (index <= m_current)
        ++m_current, ++m_focus;
      Invalidate();
      return index;
    }
    case TCM_DELETEITEM: {
      int index = static_cast<int>(wParam);
      if (!Valid(index)) return FALSE;
      m_tabs.erase(m_tabs.begin() + index);
      if (index == m_current)
        m_current = -1;
      else if (index < m_current)
        --m_current;
      m_focus = m_current;
      Invalidate();
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      m_tabs.clear();
      m_current = m_focus = -1;
      Invalidate();
      return TRUE;
    case TCM_GETITEMCOUNT: return Count();
    case TCM_GETCURSEL: return m_current;
    case TCM_SETCURSEL: {
      int index = static_cast<int>(wParam);
      if (!Valid(index)) return -1;
      int old = m_current;
      m_current = m_focus = index;
      Invalidate();
      return old;
    }
    case TCM_GETCURFOCUS: return m_focus;
    case TCM_SETCURFOCUS:
      // Without TCS_BUTTONS the focus is the selection, with its notifications.
      if (Style() & TCS_BUTTONS)
        m_focus = static_cast<int>(wParam);
      else
        Choose(static_cast<int>(wParam));
      return 0;
    case TCM_GETITEMW:
    case TCM_SETITEMW: {
      auto* item = reinterpret_cast<TCITEMW*>(lParam);
      int index = static_cast<int>(wParam);
      if (item == nullptr || !Valid(index)) return FALSE;
      Tab& tab = m_tabs[static_cast<size_t>(index)];
      if (message == TCM_GETITEMW) {
        if (item->mask & TCIF_TEXT) CopyText(tab.text, item->pszText, item->cchTextMax);
        if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
        if (item->mask & TCIF_PARAM) item->lParam = tab.param;
        if (item->mask & TCIF_STATE) item->dwState = tab.state & item->dwStateMask;
        return TRUE;
      }
      if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) tab.text = item->pszText;
      if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
      if (item->mask & TCIF_PARAM) tab.param = item->lParam;
      if (item->mask & TCIF_STATE) tab.state = (tab.state & ~item->dwStateMask) | (item->dwState & item->dwStateMask);
      Invalidate();
      return TRUE;
    }
    case TCM_GETITEMRECT:
      if (!Valid(static_cast<int>(wParam)) || lParam == 0) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(static_cast<int>(wParam));
      return TRUE;
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (info == nullptr) return -1;
      int index = HitTest(info->pt);
      info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
      return index;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr) return 0;
      int top = RowHeight() + 4;
      if (wParam) {
        r->left -= 4;
        r->top -= top;
        r->right += 4;
        r->bottom += 4;
      } else {
        r->left += 4;
        r->top += top;
        r->right -= 4;
        r->bottom -= 4;
      }
      return 0;
    }
    case TCM_SETIMAGELIST: {
      HIMAGELIST old = m_images;
      m_images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(m_images);
    case TCM_SETITEMSIZE: {
      LRESULT old = MAKELRESULT(m_itemSize.cx, m_itemSize.cy);
      m_itemSize = SIZE{LOWORD(lParam), HIWORD(lParam)};
      Invalidate();
      return old;
    }
    case TCM_SETPADDING: m_padding = SIZE{LOWORD(lParam), HIWORD(lParam)}; return 0;
    case TCM_GETROWCOUNT: return 1;
    case TCM_SETITEMEXTRA: return Count() == 0 ? TRUE : FALSE;

    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
      if (!(Style() & TCS_FOCUSNEVER)) SetFocus(self);
      if (Gone()) return 0;
      int index = HitTest(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      Choose(index);
      return 0;
    }
    case WM_LBUTTONUP: Notify(NM_CLICK); return 0;
    case WM_RBUTTONUP: Notify(NM_RCLICK); return 0;
    case WM_KEYDOWN: {
      NMTCKEYDOWN nm{};
      nm.wVKey = static_cast<WORD>(wParam);
      Notify(TCN_KEYDOWN, nm.hdr);
      if (Gone()) return 0;
      if (wParam == VK_LEFT) Choose(m_current - 1);
      if (wParam == VK_RIGHT) Choose(m_current + 1);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SIZE: Invalidate(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

void RegisterTab() { RegisterControlClass(WC_TABCONTROLW, ControlProc<TabControl>); }

}  // namespace vx::win32::controls

namespace vx::win32 {

bool SelectTab(HWND tab, int index) {
  RECT r{};
  if (!SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) return false;
  return controls::ClickAt(tab, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace vx::win32
