// The "ScrollBar" control: a bar of its own that tells its parent what the
// user does and lets the parent move it.
#include "control_base.h"
#include "registration.h"
#include "scroll_data.h"

namespace vx::win32::controls {
namespace {

class ScrollBar : public ControlBase {
 public:
  ScrollBar(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc) override {
    PaintBar(dc, ClientRect(Window()), m_data, Vertical(),
             IsWindowEnabled(Window()) && m_data.disabledArrows != ESB_DISABLE_BOTH);
  }

 private:
  bool Vertical() const { return (Style() & SBS_VERT) != 0; }
  void Tell(int code, int position) {
    if (NotifyWindow() == nullptr) return;
    SendMessageW(NotifyWindow(), Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(Window()));
  }
  ScrollData m_data;
};

LRESULT ScrollBar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case SBM_SETSCROLLINFO: {
      int pos = m_data.Apply(*reinterpret_cast<const SCROLLINFO*>(lParam));
      if (wParam) Invalidate();
      return pos;
    }
    case SBM_GETSCROLLINFO: m_data.Fill(*reinterpret_cast<SCROLLINFO*>(lParam)); return TRUE;
    case SBM_SETPOS: {
      int old = m_data.pos;
      SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
      m_data.Apply(info);
      if (lParam) Invalidate();
      return old;
    }
    case SBM_GETPOS: return m_data.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      int old = m_data.pos;
      SCROLLINFO info{sizeof(info), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
      m_data.Apply(info);
      if (message == SBM_SETRANGEREDRAW) Invalidate();
      return old;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<LPINT>(wParam) = m_data.min;
      if (lParam) *reinterpret_cast<LPINT>(lParam) = m_data.max;
      return 0;
    case SBM_ENABLE_ARROWS:
      m_data.disabledArrows = static_cast<UINT>(wParam);
      Invalidate();
      return TRUE;
    case WM_LBUTTONDOWN: {
      RECT r = ClientRect(self);
      bool vertical = Vertical();
      ScrollGeometry g = GeometryOf(m_data, vertical ? r.bottom : r.right, vertical ? r.right : r.bottom);
      int code = HitCode(g, vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam));
      if (code < 0 || code == SB_THUMBTRACK || !m_data.Scrollable()) return 0;
      Tell(code, 0);
      if (!Gone()) Tell(SB_ENDSCROLL, 0);
      return 0;
    }
    case WM_KEYDOWN: {
      int code = -1;
      switch (wParam) {
        case VK_UP:
        case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN:
        case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
      }
      if (code < 0) break;
      Tell(code, 0);
      if (!Gone()) Tell(SB_ENDSCROLL, 0);
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ENABLE: Invalidate(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

bool IsScrollBarControl(HWND window) { return StateOf<ScrollBar>(window) != nullptr; }

void RegisterScrollBar() { RegisterControlClass(WC_SCROLLBARW, ControlProc<ScrollBar>); }

}  // namespace vx::win32::controls
