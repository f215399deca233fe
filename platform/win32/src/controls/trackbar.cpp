// The "msctls_trackbar32" class.
#include "win32/controls/trackbar.h"

#include <algorithm>
#include <set>

#include "control_base.h"
#include "person.h"
#include "registration.h"
#include "win32/colors.h"

namespace vx::win32::controls {
namespace {

constexpr int kThumb = 10;  // the thumb's width along the channel

class Trackbar : public ControlBase {
 public:
  Trackbar(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool Vertical() const { return (Style() & TBS_VERT) != 0; }
  void SetPos(int pos) {
    int clamped = std::clamp(pos, m_min, std::max(m_min, m_max));
    if (clamped != m_pos) {
      m_pos = clamped;
      Invalidate();
    }
  }
  void Tell(int code) {
    if (NotifyWindow() == nullptr) return;
    WORD high = (code == TB_THUMBPOSITION || code == TB_THUMBTRACK) ? static_cast<WORD>(m_pos) : 0;
    SendMessageW(NotifyWindow(), Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, high),
                 reinterpret_cast<LPARAM>(Window()));
  }
  RECT Channel() const;
  RECT Thumb() const;
  int PosAt(POINT client) const;
  void Paint(HDC dc) override;

  int m_min = 0, m_max = 100, m_pos = 0;
  int m_line = 1, m_page = 20, m_frequency = 1;
  int m_selStart = 0, m_selEnd = 0;
  std::set<int> m_tics;
  HWND m_buddies[2] = {nullptr, nullptr};
  bool m_dragging = false;
  bool m_keyMoved = false;
};

RECT Trackbar::Channel() const {
  RECT r = ClientRect(Window());
  if (Vertical()) return RECT{r.right / 2 - 2, r.top + kThumb / 2 + 2, r.right / 2 + 2, r.bottom - kThumb / 2 - 2};
  return RECT{r.left + kThumb / 2 + 2, r.bottom / 2 - 2, r.right - kThumb / 2 - 2, r.bottom / 2 + 2};
}

RECT Trackbar::Thumb() const {
  RECT c = Channel(), r = ClientRect(Window());
  long long span = std::max(1, m_max - m_min);
  if (Vertical()) {
    int y = c.top + static_cast<int>((c.bottom - c.top) * static_cast<long long>(m_pos - m_min) / span);
    return RECT{r.left + 2, y - kThumb / 2, r.right - 2, y + kThumb / 2};
  }
  int x = c.left + static_cast<int>((c.right - c.left) * static_cast<long long>(m_pos - m_min) / span);
  return RECT{x - kThumb / 2, r.top + 2, x + kThumb / 2, r.bottom - 2};
}

int Trackbar::PosAt(POINT client) const {
  RECT c = Channel();
  int length = Vertical() ? c.bottom - c.top : c.right - c.left;
  int offset = Vertical() ? client.y - c.top : client.x - c.left;
  if (length <= 0) return m_min;
  return m_min + static_cast<int>((static_cast<long long>(m_max - m_min) * offset + length / 2) / length);
}

void Trackbar::Paint(HDC dc) {
  RECT r = ClientRect(Window());
  FillRect(dc, &r, ControlColor(Window(), NotifyWindow(), WM_CTLCOLORSTATIC, dc, GetSysColorBrush(COLOR_BTNFACE)));
  RECT channel = Channel();
  DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT);
  if (!(Style() & TBS_NOTICKS) && (Style() & TBS_AUTOTICKS) && m_frequency > 0) {
    RECT c = Channel();
    for (int v = m_min; v <= m_max; v += m_frequency) {
      long long span = std::max(1, m_max - m_min);
      if (Vertical()) {
        int y = c.top + static_cast<int>((c.bottom - c.top) * static_cast<long long>(v - m_min) / span);
        RECT tick{r.right - 4, y, r.right - 1, y + 1};
        FillRect(dc, &tick, GetSysColorBrush(COLOR_BTNTEXT));
      } else {
        int x = c.left + static_cast<int>((c.right - c.left) * static_cast<long long>(v - m_min) / span);
        RECT tick{x, r.bottom - 4, x + 1, r.bottom - 1};
        FillRect(dc, &tick, GetSysColorBrush(COLOR_BTNTEXT));
      }
    }
  }
  if (Style() & TBS_NOTHUMB) return;
  RECT thumb = Thumb();
  FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
}

LRESULT Trackbar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case TBM_GETPOS: return m_pos;
    case TBM_SETPOS: SetPos(static_cast<int>(lParam)); return 0;
    case TBM_GETRANGEMIN: return m_min;
    case TBM_GETRANGEMAX: return m_max;
    case TBM_SETRANGE:
      m_min = static_cast<short>(LOWORD(lParam));
      m_max = static_cast<short>(HIWORD(lParam));
      m_page = std::max(1, (m_max - m_min) / 5);
      SetPos(m_pos);
      Invalidate();
      return 0;
    case TBM_SETRANGEMIN:
      m_min = static_cast<int>(lParam);
      SetPos(m_pos);
      Invalidate();
      return 0;
    case TBM_SETRANGEMAX:
      m_max = static_cast<int>(lParam);
      SetPos(m_pos);
      Invalidate();
      return 0;
    case TBM_SETTICFREQ:
      m_frequency = std::max(1, static_cast<int>(wParam));
      Invalidate();
      return 0;
    case TBM_SETTIC:
      if (static_cast<int>(lParam) < m_min || static_cast<int>(lParam) > m_max) return FALSE;
      m_tics.insert(static_cast<int>(lParam));
      return TRUE;
    case TBM_GETTIC: {
      auto it = m_tics.begin();
      std::advance(it, std::min<size_t>(wParam, m_tics.size()));
      return it == m_tics.end() ? -1 : *it;
    }
    case TBM_CLEARTICS:
      m_tics.clear();
      Invalidate();
      return 0;
    case TBM_GETNUMTICS: {
      if (Style() & TBS_NOTICKS) return 0;
      int interior = static_cast<int>(m_tics.size());
      if (Style() & TBS_AUTOTICKS) interior += std::max(0, (m_max - m_min - 1) / m_frequency);
      return 2 + interior;
    }
    case TBM_SETPAGESIZE: {
      int old = m_page;
      m_page = static_cast<int>(lParam);
      return old;
    }
    case TBM_GETPAGESIZE: return m_page;
    case TBM_SETLINESIZE: {
      int old = m_line;
      m_line = static_cast<int>(lParam);
      return old;
    }
    case TBM_GETLINESIZE: return m_line;
    case TBM_SETSEL:
      m_selStart = static_cast<short>(LOWORD(lParam));
      m_selEnd = static_cast<short>(HIWORD(lParam));
      return 0;
    case TBM_SETSELSTART: m_selStart = static_cast<int>(lParam); return 0;
    case TBM_SETSELEND: m_selEnd = static_cast<int>(lParam); return 0;
    case TBM_GETSELSTART: return m_selStart;
    case TBM_GETSELEND: return m_selEnd;
    case TBM_CLEARSEL: m_selStart = m_selEnd = 0; return 0;
    case TBM_GETTHUMBRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = Thumb();
      return 0;
    case TBM_GETCHANNELRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = Channel();
      return 0;
    case TBM_SETBUDDY: {
      HWND& slot = m_buddies[wParam ? 0 : 1];
      HWND old = slot;
      slot = reinterpret_cast<HWND>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TBM_GETBUDDY: return reinterpret_cast<LRESULT>(m_buddies[wParam ? 0 : 1]);

    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
      int code = -1, target = m_pos;
      switch (wParam) {
        case VK_RIGHT:
        case VK_DOWN:
          code = TB_LINEDOWN;
          target = m_pos + m_line;
          break;
        case VK_LEFT:
        case VK_UP:
          code = TB_LINEUP;
          target = m_pos - m_line;
          break;
        case VK_NEXT:
          code = TB_PAGEDOWN;
          target = m_pos + m_page;
          break;
        case VK_PRIOR:
          code = TB_PAGEUP;
          target = m_pos - m_page;
          break;
        case VK_HOME:
          code = TB_TOP;
          target = m_min;
          break;
        case VK_END:
          code = TB_BOTTOM;
          target = m_max;
          break;
      }
      if (code < 0) break;
      SetPos(target);
      m_keyMoved = true;
      Tell(code);
      return 0;
    }
    case WM_KEYUP:
      if (m_keyMoved) {
        m_keyMoved = false;
        Tell(TB_ENDTRACK);
      }
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(self);
      if (Gone()) return 0;
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT thumb = Thumb();
      SetCapture(self);
      if (PtInRect(&thumb, p)) {
        m_dragging = true;
        return 0;
      }
      bool before = PosAt(p) < m_pos;
      SetPos(m_pos + (before ? -m_page : m_page));
      Tell(before ? TB_PAGEUP : TB_PAGEDOWN);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (m_dragging) {
        SetPos(PosAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        Tell(TB_THUMBTRACK);
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != self) return 0;
      ReleaseCapture();
      if (m_dragging) {
        m_dragging = false;
        Tell(TB_THUMBPOSITION);
      }
      if (!Gone()) Tell(TB_ENDTRACK);
      return 0;
    case WM_CAPTURECHANGED: m_dragging = false; return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: Invalidate(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

void RegisterTrackbar() { RegisterControlClass(TRACKBAR_CLASSW, ControlProc<Trackbar>); }

}  // namespace vx::win32::controls

namespace vx::win32 {

bool MoveTrackbar(HWND trackbar, int pos) {
  if (!IsWindowVisible(trackbar) || !IsWindowEnabled(trackbar)) return false;
  SetFocus(trackbar);
  if (GetFocus() != trackbar) return false;
  bool vertical = (GetWindowLongPtrW(trackbar, GWL_STYLE) & TBS_VERT) != 0;
  for (int guard = 0; guard < 100000; ++guard) {
    int now = static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0));
    if (now == pos) return true;
    int key = now < pos ? (vertical ? VK_DOWN : VK_RIGHT) : (vertical ? VK_UP : VK_LEFT);
    controls::PressKey(key);
    if (SendMessageW(trackbar, TBM_GETPOS, 0, 0) == now) return false;
  }
  return false;
}

}  // namespace vx::win32
