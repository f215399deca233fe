// The "SysHeader32" class.
#include "win32/controls/header.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "control_base.h"
#include "paint_util.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/cursors.h"

namespace vx::win32::controls {
namespace {

constexpr int kDivider = 4;  // how near the edge a press starts a resize

struct HeaderItem {
  std::wstring text;
  int width = 50;
  int fmt = HDF_LEFT | HDF_STRING;
  LPARAM param = 0;
  int image = -1;
};

class Header : public ControlBase {
 public:
  Header(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int Count() const { return static_cast<int>(m_items.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  int Height() const { return FontHeight(Font()) + 7; }
  RECT ItemRect(int index) const;
  int HitTest(POINT p, UINT& flags) const;
  LRESULT Tell(UINT code, int item, HDITEMW* changed = nullptr);
  bool SetItem(int index, const HDITEMW& item);
  void Paint(HDC dc) override;

  std::vector<HeaderItem> m_items;
  std::vector<int> m_order;  // display position -> item
  HIMAGELIST m_images = nullptr;
  int m_pressed = -1;
  int m_tracking = -1;
  int m_trackStart = 0;
  int m_trackWidth = 0;
};

RECT Header::ItemRect(int index) const {
  int x = 0;
  for (int item : m_order) {
    int width = m_items[static_cast<size_t>(item)].width;
    if (item == index) return RECT{x, 0, x + width, ClientRect(Window()).bottom};
    x += width;
  }
  return RECT{0, 0, 0, 0};
}

int Header::HitTest(POINT p, UINT& flags) const {
  flags = HHT_NOWHERE;
  RECT client = ClientRect(Window());
  if (p.y < 0) {
    flags = HHT_ABOVE;
    return -1;
  }
  if (p.y >= client.bottom) {
    flags = HHT_BELOW;
    return -1;
  }
  for (int item : m_order) {
    RECT r = ItemRect(item);
    if (std::abs(p.x - r.right) <= kDivider / 2 + 1 && p.x >= r.left) {
      flags = HHT_ONDIVIDER;
      return item;
    }
    if (p.x >= r.left && p.x < r.right) {
      flags = HHT_ONHEADER;
      return item;
    }
  }
  if (p.x < 0) flags = HHT_TOLEFT;
  return -1;
}

LRESULT Header::Tell(UINT code, int item, HDITEMW* changed) {
  NMHEADERW nm{};
  nm.iItem = item;
  nm.iButton = 0;
  nm.pitem = changed;
  return Notify(code, nm.hdr);
}

bool Header::SetItem(int index, const HDITEMW& item) {
  HDITEMW copy = item;
  if (Tell(HDN_ITEMCHANGINGW, index, &copy) || Gone() || !Valid(index)) return false;
  HeaderItem& h = m_items[static_cast<size_t>(index)];
  if (item.mask & HDI_WIDTH) h.width = std::max(0, item.cxy);
  if ((item.mask & HDI_TEXT) && item.pszText != nullptr && item.pszText != LPSTR_TEXTCALLBACKW) h.text = item.pszText;
  if (item.mask & HDI_FORMAT) h.fmt = item.fmt;
  if (item.mask & HDI_LPARAM) h.param = item.lParam;
  if (item.mask & HDI_IMAGE) h.image = item.iImage;
  Invalidate();
  Tell(HDN_ITEMCHANGEDW, index, &copy);
  return true;
}

void Header::Paint(HDC dc) {
  RECT client = ClientRect(Window());
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  for (int item : m_order) {
    const HeaderItem& h = m_items[static_cast<size_t>(item)];
    RECT r = ItemRect(item);
    RECT edge = r;
    DrawEdge(dc, &edge, item == m_pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text = r;
    InflateRect(&text, -6, 0);
    UINT align = (h.fmt & HDF_JUSTIFYMASK) == HDF_CENTER  ? DT_CENTER
                 : (h.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT
                                                          : DT_LEFT;
    if (h.fmt & (HDF_SORTUP | HDF_SORTDOWN)) text.right -= 12;
    DrawLabel(dc, Font(), h.text, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | align,
              GetSysColor(COLOR_BTNTEXT));
    if (h.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
      RECT box{r.right - 16, r.top, r.right - 4, r.bottom};
      DrawArrow(dc, box, (h.fmt & HDF_SORTUP) ? Arrow::Up : Arrow::Down, COLOR_BTNSHADOW);
    }
  }
}

LRESULT Header::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case HDM_GETITEMCOUNT: return Count();
    case HDM_INSERTITEMW: {
      auto* item = reinterpret_cast<const HDITEMW*>(lParam);
      if (item == nullptr) return -1;
      int index = std::clamp(static_cast<int>(wParam), 0, Count());
      HeaderItem h;
      if (item->mask & HDI_WIDTH) h.width = std::max(0, item->cxy);
      if ((item->mask & HDI_TEXT) && item->pszText != nullptr && item->pszText != LPSTR_TEXTCALLBACKW)
        h.text = item->pszText;
      if (item->mask & HDI_FORMAT) h.fmt = item->fmt;
      if (item->mask & HDI_LPARAM) h.param = item->lParam;
      if (item->mask & HDI_IMAGE) h.image = item->iImage;
      m_items.insert(m_items.begin() + index, h);
      for (int& o : m_order)
        if (o >= index) ++o;
      int position = (item->mask & HDI_ORDER) ? std::clamp(item->iOrder, 0, static_cast<int>(m_order.size()))
                                              : std::min(index, static_cast<int>(m_order.size()));
      m_order.insert(m_order.begin() + position, index);
      Invalidate();
      return index;
    }
    case HDM_DELETEITEM: {
      int index = static_cast<int>(wParam);
      if (!Valid(index)) return FALSE;
      m_items.erase(m_items.begin() + index);
      std::erase(m_order, index);
      for (int& o : m_order)
        if (o > index) --o;
      Invalidate();
      return TRUE;
    }
    case HDM_GETITEMW: {
      auto* item = reinterpret_cast<HDITEMW*>(lParam);
      int index = static_cast<int>(wParam);
      if (item == nullptr || !Valid(index)) return FALSE;
      const HeaderItem& h = m_items[static_cast<size_t>(index)];
      if (item->mask & HDI_WIDTH) item->cxy = h.width;
      if (item->mask & HDI_TEXT) CopyText(h.text, item->pszText, item->cchTextMax);
      if (item->mask & HDI_FORMAT) item->fmt = h.fmt;
      if (item->mask & HDI_LPARAM) item->lParam = h.param;
      if (item->mask & HDI_IMAGE) item->iImage = h.image;
      if (item->mask & HDI_ORDER)
        item->iOrder = static_cast<int>(std::find(m_order.begin(), m_order.end(), index) - m_order.begin());
      return TRUE;
    }
    case HDM_SETITEMW: {
      auto* item = reinterpret_cast<const HDITEMW*>(lParam);
      if (item == nullptr || !Valid(static_cast<int>(wParam))) return FALSE;
      return SetItem(static_cast<int>(wParam), *item) ? TRUE : FALSE;
    }
    case HDM_GETITEMRECT:
      if (!Valid(static_cast<int>(wParam)) || lParam == 0) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(static_cast<int>(wParam));
      return TRUE;
    case HDM_HITTEST: {
      auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
      if (info == nullptr) return -1;
      info->iItem = HitTest(info->pt, info->flags);
      return info->iItem;
    }
    case HDM_LAYOUT: {
      auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
      if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) return FALSE;
      int height = (Style() & HDS_HIDDEN) ? 0 : Height();
      *layout->pwpos = WINDOWPOS{self,
                                 nullptr,
                                 layout->prc->left,
                                 layout->prc->top,
                                 layout->prc->right - layout->prc->left,
                                 height,
                                 SWP_NOZORDER | SWP_NOACTIVATE};
      layout->prc->top += height;
      return TRUE;
    }
    case HDM_GETORDERARRAY: {
      if (static_cast<int>(wParam) < Count() || lParam == 0) return FALSE;
      std::copy(m_order.begin(), m_order.end(), reinterpret_cast<int*>(lParam));
      return TRUE;
    }
    case HDM_SETORDERARRAY: {
      auto* order = reinterpret_cast<const int*>(lParam);
      if (static_cast<int>(wParam) != Count() || order == nullptr) return FALSE;
      std::vector<int> wanted(order, order + wParam), sorted = wanted;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> identity(m_items.size());
      std::iota(identity.begin(), identity.end(), 0);
      if (sorted != identity) return FALSE;
      m_order = wanted;
      Invalidate();
      return TRUE;
    }
    case HDM_ORDERTOINDEX: {
      int position = static_cast<int>(wParam);
      return position >= 0 && position < static_cast<int>(m_order.size()) ? m_order[static_cast<size_t>(position)]
                                                                          : position;
    }
    case HDM_SETIMAGELIST: {
      HIMAGELIST old = m_images;
      m_images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(m_images);

    case WM_LBUTTONDOWN: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      UINT flags = 0;
      int item = HitTest(p, flags);
      if (item < 0) return 0;
      if (flags == HHT_ONDIVIDER) {
        if (Tell(HDN_BEGINTRACKW, item) || Gone()) return 0;
        m_tracking = item;
        m_trackStart = p.x;
        m_trackWidth = m_items[static_cast<size_t>(item)].width;
      } else if (Style() & HDS_BUTTONS) {
        m_pressed = item;
        Invalidate();
      } else {
        return 0;
      }
      SetCapture(self);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (m_tracking >= 0) {
        int width = std::max(0, m_trackWidth + GET_X_LPARAM(lParam) - m_trackStart);
        if (width != m_items[static_cast<size_t>(m_tracking)].width) {
          HDITEMW item{};
          item.mask = HDI_WIDTH;
          item.cxy = width;
          SetItem(m_tracking, item);
        }
      }
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != self) return 0;
      int tracking = m_tracking, pressed = m_pressed;
      m_tracking = m_pressed = -1;
      ReleaseCapture();
      Invalidate();
      if (tracking >= 0) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        item.cxy = m_items[static_cast<size_t>(tracking)].width;
        Tell(HDN_ENDTRACKW, tracking, &item);
      } else if (pressed >= 0) {
        UINT flags = 0;
        if (HitTest(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, flags) == pressed) Tell(HDN_ITEMCLICKW, pressed);
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      UINT flags = 0;
      int item = HitTest(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, flags);
      if (item >= 0) Tell(flags == HHT_ONDIVIDER ? HDN_DIVIDERDBLCLICKW : HDN_ITEMDBLCLICKW, item);
      return 0;
    }
    case WM_CAPTURECHANGED:
      m_tracking = m_pressed = -1;
      Invalidate();
      return 0;
    case WM_SETCURSOR: {
      POINT p{};
      GetCursorPos(&p);
      ScreenToClient(self, &p);
      UINT flags = 0;
      if (HitTest(p, flags) >= 0 && flags == HHT_ONDIVIDER) {
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return TRUE;
      }
      break;
    }
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

void RegisterHeader() { RegisterControlClass(WC_HEADERW, ControlProc<Header>); }

}  // namespace vx::win32::controls
