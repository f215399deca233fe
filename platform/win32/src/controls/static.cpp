// The "Static" class.
#include "win32/controls/static.h"

#include "control_base.h"
#include "paint_util.h"
#include "person.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/cursors.h"

namespace vx::win32::controls {
namespace {

class Static : public ControlBase {
 public:
  Static(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  DWORD Kind() const { return Style() & SS_TYPEMASK; }
  bool Notifies() const { return (Style() & SS_NOTIFY) != 0; }
  void Paint(HDC dc) override;
  void PaintText(HDC dc, RECT r);
  HANDLE SetImage(UINT type, HANDLE image);

  HBITMAP m_bitmap = nullptr;
  HICON m_icon = nullptr;
};

HANDLE Static::SetImage(UINT type, HANDLE image) {
  HANDLE old = nullptr;
  if (type == IMAGE_BITMAP) {
    old = m_bitmap;
    m_bitmap = static_cast<HBITMAP>(image);
  } else if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
    old = m_icon;
    m_icon = static_cast<HICON>(image);
  }
  Invalidate();
  return old;
}

void Static::PaintText(HDC dc, RECT r) {
  DWORD style = Style();
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  switch (Kind()) {
    case SS_CENTER: format |= DT_CENTER; break;
    case SS_RIGHT: format |= DT_RIGHT; break;
    case SS_SIMPLE: format = DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format = DT_EXPANDTABS; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if ((style & SS_ELLIPSISMASK) != 0) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  HBRUSH brush = ControlColor(Window(), NotifyWindow(), WM_CTLCOLORSTATIC, dc, GetSysColorBrush(COLOR_BTNFACE));
  FillRect(dc, &r, brush);
  // The parent may have chosen the text colour in WM_CTLCOLORSTATIC.
  COLORREF color = IsWindowEnabled(Window()) ? GetTextColor(dc) : CLR_INVALID;
  DrawLabel(dc, Font(), WindowText(Window()), r, format, color);
}

void Static::Paint(HDC dc) {
  RECT r = ClientRect(Window());
  DWORD style = Style();
  switch (Kind()) {
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_STATIC;
      dis.CtlID = static_cast<UINT>(Id());
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = IsWindowEnabled(Window()) ? 0 : ODS_DISABLED;
      dis.hwndItem = Window();
      dis.hDC = dc;
      dis.rcItem = r;
      if (NotifyWindow() != nullptr)
        SendMessageW(NotifyWindow(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      return;
    }
    case SS_BITMAP:
    case SS_ICON: {
      HBRUSH brush = ControlColor(Window(), NotifyWindow(), WM_CTLCOLORSTATIC, dc, GetSysColorBrush(COLOR_BTNFACE));
      FillRect(dc, &r, brush);
      if (Kind() == SS_BITMAP && m_bitmap != nullptr) {
        DrawBitmapCentred(dc, m_bitmap, (style & SS_CENTERIMAGE) ? r : RECT{0, 0, 0x7FFF, 0x7FFF});
      } else if (Kind() == SS_ICON && m_icon != nullptr) {
        int size = GetSystemMetrics(SM_CXICON);
        int x = (style & SS_CENTERIMAGE) ? (r.right - size) / 2 : 0;
        int y = (style & SS_CENTERIMAGE) ? (r.bottom - size) / 2 : 0;
        DrawIconEx(dc, x, y, m_icon, size, size, 0, nullptr, DI_NORMAL);
      }
      break;
    }
    case SS_BLACKRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_3DDKSHADOW)); break;
    case SS_GRAYRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITERECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); break;
    case SS_BLACKFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_3DDKSHADOW)); break;
    case SS_GRAYFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITEFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); break;
    case SS_ETCHEDHORZ: {
      RECT line = r;
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      break;
    }
    case SS_ETCHEDVERT: {
      RECT line = r;
      DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
      break;
    }
    case SS_ETCHEDFRAME: {
      RECT frame = r;
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      break;
    }
    default: PaintText(dc, r); break;
  }
  if (style & SS_SUNKEN) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
}

LRESULT Static::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST:
      if (!Notifies()) return HTTRANSPARENT;
      break;
    case WM_LBUTTONDOWN:
      if (Notifies()) Command(STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (Notifies()) Command(STN_DBLCLK);
      return 0;
    case WM_ENABLE:
      if (Notifies()) Command(wParam ? STN_ENABLE : STN_DISABLE);
      Invalidate();
      return 0;
    case WM_SETTEXT: {
      LRESULT result = DefWindowProcW(Window(), message, wParam, lParam);
      Invalidate();
      return result;
    }
    case STM_SETIMAGE:
      return reinterpret_cast<LRESULT>(SetImage(static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam)));
    case STM_GETIMAGE:
      if (wParam == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(m_bitmap);
      if (wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) return reinterpret_cast<LRESULT>(m_icon);
      return 0;
    case STM_SETICON: return reinterpret_cast<LRESULT>(SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
    case STM_GETICON: return reinterpret_cast<LRESULT>(m_icon);
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

void RegisterStatic() { RegisterControlClass(WC_STATICW, ControlProc<Static>); }

}  // namespace vx::win32::controls

namespace vx::win32 {

bool ClickStatic(HWND control) { return controls::ClickAt(control, controls::ClientCentre(control)); }

}  // namespace vx::win32
