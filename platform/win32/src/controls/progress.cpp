// The "msctls_progress32" class.
#include "win32/controls/progress.h"

#include <algorithm>

#include "control_base.h"
#include "paint_util.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/win_events.h"

namespace vx::win32::controls {
namespace {

class Progress : public ControlBase {
 public:
  Progress(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int SetPos(int pos) {
    int old = m_pos;
    m_pos = std::clamp(pos, m_low, std::max(m_low, m_high));
    if (m_pos != old) {
      Invalidate();
      ValueChanged();
    }
    return old;
  }
  LRESULT SetRange(int low, int high) {
    LRESULT old = MAKELRESULT(m_low, m_high);
    const bool changed = low != m_low || high != m_high;
    m_low = low;
    m_high = high;
    const int pos = m_pos;
    SetPos(m_pos);
    Invalidate();
    // A new range moves the bar even where the position stays.
    if (changed && pos == m_pos) ValueChanged();
    return old;
  }
  void ValueChanged() { NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Window(), OBJID_CLIENT, CHILDID_SELF); }
  void Paint(HDC dc) override;

  int m_low = 0, m_high = 100, m_pos = 0, m_step = 10;
  COLORREF m_bar = CLR_DEFAULT, m_background = CLR_DEFAULT;
  int m_state = PBST_NORMAL;
};

void Progress::Paint(HDC dc) {
  RECT r = ClientRect(Window());
  if (m_background == CLR_DEFAULT)
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  else
    FillSolid(dc, r, m_background);
  RECT inside = r;
  DrawEdge(dc, &inside, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  long long span = static_cast<long long>(m_high) - m_low;
  if (span <= 0) return;
  bool vertical = (Style() & PBS_VERTICAL) != 0;
  long long length = vertical ? inside.bottom - inside.top : inside.right - inside.left;
  int filled = static_cast<int>(length * (m_pos - m_low) / span);
  RECT bar = inside;
  if (vertical)
    bar.top = bar.bottom - filled;
  else
    bar.right = bar.left + filled;
  FillSolid(dc, bar, m_bar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : m_bar);
}

LRESULT Progress::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PBM_SETRANGE: return SetRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    case PBM_SETRANGE32: return SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE:
      if (lParam) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{m_low, m_high};
      return wParam ? m_low : m_high;
    case PBM_SETPOS: return SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS: return SetPos(m_pos + static_cast<int>(wParam));
    case PBM_GETPOS: return m_pos;
    case PBM_SETSTEP: {
      int old = m_step;
      m_step = static_cast<int>(wParam);
      return old;
    }
    case PBM_GETSTEP: return m_step;
    case PBM_STEPIT: {
      int next = m_pos + m_step;
      // Past the end it starts over from the beginning.
      if (next > m_high && m_high > m_low) next = m_low + (next - m_low) % (m_high - m_low);
      if (next < m_low && m_high > m_low) next = m_high - (m_low - next) % (m_high - m_low);
      return SetPos(next);
    }
    case PBM_SETBARCOLOR: {
      COLORREF old = m_bar;
      m_bar = static_cast<COLORREF>(lParam);
      Invalidate();
      return static_cast<LRESULT>(old);
    }
    case PBM_GETBARCOLOR: return static_cast<LRESULT>(m_bar);
    case PBM_SETBKCOLOR: {
      COLORREF old = m_background;
      m_background = static_cast<COLORREF>(lParam);
      Invalidate();
      return static_cast<LRESULT>(old);
    }
    case PBM_GETBKCOLOR: return static_cast<LRESULT>(m_background);
    case PBM_SETSTATE: {
      int old = m_state;
      m_state = static_cast<int>(wParam);
      return old;
    }
    case PBM_GETSTATE: return m_state;
    case PBM_SETMARQUEE: return TRUE;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

}  // namespace

void RegisterProgress() { RegisterControlClass(PROGRESS_CLASSW, ControlProc<Progress>); }

}  // namespace vx::win32::controls
