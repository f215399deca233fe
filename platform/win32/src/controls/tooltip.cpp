// The "tooltips_class32" class: tools, the mouse, the delays on the clock,
// and showing and hiding the tip.
#include "tooltip.h"

#include <algorithm>

#include "paint_util.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/resources.h"
#include "win32/timers.h"

namespace vx::win32::controls {
namespace {

constexpr UINT_PTR kWaitTimer = 1;     // the initial or reshow delay
constexpr UINT_PTR kAutopopTimer = 2;  // how long a tip stays
constexpr UINT_PTR kCheckTimer = 3;    // whether the cursor is still over the tool
constexpr UINT kCheckEvery = 100;

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_LBUTTONDBLCLK;
}

// '&' marks nothing in a tip: a single one is dropped, "&&" is one '&'.
std::wstring WithoutPrefixes(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      if (i + 1 < text.size() && text[i + 1] == L'&') out += L'&';
      ++i;
      if (i < text.size() && text[i] != L'&') out += text[i];
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

Tooltip::Tooltip(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {
  m_initial = GetDoubleClickTime();
  m_autopop = m_initial * 10;
  m_reshow = m_initial / 5;
}

int Tooltip::ToolAt(HWND window, POINT client) const {
  for (size_t i = 0; i < m_tools.size(); ++i) {
    const Tool& t = m_tools[i];
    if (t.flags & TTF_IDISHWND) {
      if (t.Window() == window) return static_cast<int>(i);
    } else if (t.hwnd == window && PtInRect(&t.rect, client)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Tooltip::Find(const TTTOOLINFOW& info) const {
  for (size_t i = 0; i < m_tools.size(); ++i)
    if (m_tools[i].hwnd == info.hwnd && m_tools[i].id == info.uId) return static_cast<int>(i);
  return -1;
}

bool Tooltip::CursorOver(int index) const {
  if (index < 0 || index >= static_cast<int>(m_tools.size())) return false;
  const Tool& t = m_tools[static_cast<size_t>(index)];
  POINT cursor{};
  GetCursorPos(&cursor);
  HWND under = WindowFromPoint(cursor);
  HWND window = t.Window();
  if (under != window && !IsChild(window, under)) return false;
  if (t.flags & TTF_IDISHWND) return true;
  ScreenToClient(t.hwnd, &cursor);
  return PtInRect(&t.rect, cursor) != FALSE;
}

void Tooltip::Fill(const Tool& t, TTTOOLINFOW& info) const {
  info.uFlags = t.flags;
  info.hwnd = t.hwnd;
  info.uId = t.id;
  info.rect = t.rect;
  info.hinst = t.instance;
  if (info.cbSize >= TTTOOLINFOW_V2_SIZE) info.lParam = t.param;
  if (info.lpszText == nullptr) return;
  if (t.callback)
    info.lpszText = LPSTR_TEXTCALLBACKW;
  else
    CopyText(t.text, info.lpszText, 80);
}

std::wstring Tooltip::TextOf(Tool& t) {
  if (!t.callback) {
    if (t.resource != 0) {
      wchar_t buffer[1024] = {};
      LoadStringW(t.instance, t.resource, buffer, 1024);
      return buffer;
    }
    return t.text;
  }
  NMTTDISPINFOW info{};
  info.hdr.hwndFrom = Window();
  info.hdr.idFrom = t.id;
  info.hdr.code = TTN_GETDISPINFOW;
  info.uFlags = t.flags;
  info.lParam = t.param;
  SendMessageW(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&info));
  std::wstring text;
  if (info.lpszText == nullptr || info.lpszText == info.szText) {
    info.szText[79] = L'\0';
    text = info.szText;
  } else if (IS_INTRESOURCE(info.lpszText)) {
    wchar_t buffer[1024] = {};
    LoadStringW(info.hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info.lpszText)), buffer, 1024);
    text = buffer;
  } else if (info.lpszText != LPSTR_TEXTCALLBACKW) {
    text = info.lpszText;
  }
  if (info.uFlags & TTF_DI_SETITEM) {
    t.callback = false;
    t.text = text;
  }
  return text;
}

void Tooltip::StartWaiting(int index, UINT delay) {
  m_waiting = index;
  SetTimer(Window(), kWaitTimer, delay, nullptr);
  SetTimer(Window(), kCheckTimer, kCheckEvery, nullptr);
}

void Tooltip::Show(int index) {
  HWND self = Window();
  KillTimer(self, kWaitTimer);
  m_waiting = -1;
  if (!m_active || index < 0 || index >= static_cast<int>(m_tools.size())) return;
  Tool& t = m_tools[static_cast<size_t>(index)];
  // Tips show for the active window's tools unless TTS_ALWAYSTIP.
  if (!(Style() & TTS_ALWAYSTIP)) {
    HWND root = GetAncestor(t.Window(), GA_ROOT);
    if (root != GetActiveWindow()) return;
  }
  std::wstring text = TextOf(t);
  if (Gone() || index >= static_cast<int>(m_tools.size())) return;
  if (!(Style() & TTS_NOPREFIX)) text = WithoutPrefixes(text);
  if (text.empty()) return;
  shownText = text;
  m_shown = index;
  NMHDR header{self, m_tools[static_cast<size_t>(index)].id, TTN_SHOW};
  SendMessageW(m_tools[static_cast<size_t>(index)].hwnd, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  if (Gone() || m_shown != index) return;
  // Near the cursor, as tall as the text.
  RECT box{0, 0, m_maxWidth > 0 ? m_maxWidth : 0x7FFF, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font());
  DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_NOPREFIX | (m_maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, old);
  DeleteDC(dc);
  POINT cursor{};
  GetCursorPos(&cursor);
  int width = box.right + m_margin.left + m_margin.right + 2, height = box.bottom + m_margin.top + m_margin.bottom + 2;
  SetWindowPos(self, HWND_TOPMOST, cursor.x, cursor.y + 20, width, height, SWP_NOACTIVATE);
  ShowWindow(self, SW_SHOWNOACTIVATE);
  Invalidate();
  SetTimer(self, kAutopopTimer, m_autopop, nullptr);
  SetTimer(self, kCheckTimer, kCheckEvery, nullptr);
}

void Tooltip::Pop() {
  HWND self = Window();
  KillTimer(self, kAutopopTimer);
  if (m_shown < 0) return;
  int index = m_shown;
  m_shown = -1;
  shownText.clear();
  ShowWindow(self, SW_HIDE);
  if (index < static_cast<int>(m_tools.size())) {
    const Tool& t = m_tools[static_cast<size_t>(index)];
    NMHDR header{self, t.id, TTN_POP};
    SendMessageW(t.hwnd, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
  }
}

void Tooltip::Relay(const MSG& msg) {
  if (!m_active) return;
  if (IsButtonDown(msg.message)) {
    Pop();
    KillTimer(Window(), kWaitTimer);
    m_waiting = -1;
    return;
  }
  if (msg.message != WM_MOUSEMOVE) return;
  int index = ToolAt(msg.hwnd, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
  if (index == m_shown && index >= 0) return;
  if (index < 0) {
    Pop();
    KillTimer(Window(), kWaitTimer);
    m_waiting = -1;
    return;
  }
  // Onto another tool while one shows: that one after the reshow delay.
  bool reshow = m_shown >= 0;
  Pop();
  if (Gone()) return;
  StartWaiting(index, reshow ? m_reshow : m_initial);
}

void Tooltip::Paint(HDC dc) {
  RECT r = ClientRect(Window());
  FillSolid(dc, r, m_background == CLR_DEFAULT ? GetSysColor(COLOR_INFOBK) : m_background);
  FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT text{r.left + 1 + m_margin.left, r.top + 1 + m_margin.top, r.right - 1 - m_margin.right,
            r.bottom - 1 - m_margin.bottom};
  DrawLabel(dc, Font(), shownText, text, DT_NOPREFIX | (m_maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE),
            m_textColor == CLR_DEFAULT ? GetSysColor(COLOR_INFOTEXT) : m_textColor);
}

LRESULT Tooltip::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case TTM_ADDTOOLW: {
      auto* info = reinterpret_cast<const TTTOOLINFOW*>(lParam);
      if (info == nullptr || info->cbSize < TTTOOLINFOW_V1_SIZE) return FALSE;
      Tool t;
      t.flags = info->uFlags;
      t.hwnd = info->hwnd;
      t.id = info->uId;
      t.rect = info->rect;
      t.instance = info->hinst;
      if (info->cbSize >= TTTOOLINFOW_V2_SIZE) t.param = info->lParam;
      if (info->lpszText == LPSTR_TEXTCALLBACKW)
        t.callback = true;
      else if (info->lpszText != nullptr && IS_INTRESOURCE(info->lpszText))
        t.resource = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info->lpszText));
      else if (info->lpszText != nullptr)
        t.text = info->lpszText;
      m_tools.push_back(t);
      if (t.flags & TTF_SUBCLASS) WatchWindow(t.Window(), self);
      return TRUE;
    }
    case TTM_DELTOOLW: {
      auto* info = reinterpret_cast<const TTTOOLINFOW*>(lParam);
      int index = info != nullptr ? Find(*info) : -1;
      if (index < 0) return 0;
      if (index == m_shown) Pop();
      if (index == m_waiting) {
        KillTimer(self, kWaitTimer);
        m_waiting = -1;
      }
      Tool removed = m_tools[static_cast<size_t>(index)];
      m_tools.erase(m_tools.begin() + index);
      if (m_shown > index) --m_shown;
      if (m_waiting > index) --m_waiting;
      bool stillWatched = std::any_of(m_tools.begin(), m_tools.end(), [&](const Tool& t) {
        return (t.flags & TTF_SUBCLASS) && t.Window() == removed.Window();
      });
      if ((removed.flags & TTF_SUBCLASS) && !stillWatched) UnwatchWindow(removed.Window(), self);
      return 0;
    }
    case TTM_NEWTOOLRECTW:
    case TTM_SETTOOLINFOW:
    case TTM_UPDATETIPTEXTW: {
      auto* info = reinterpret_cast<const TTTOOLINFOW*>(lParam);
      int index = info != nullptr ? Find(*info) : -1;
      if (index < 0) return 0;
      Tool& t = m_tools[static_cast<size_t>(index)];
      if (message != TTM_UPDATETIPTEXTW) t.rect = info->rect;
      if (message == TTM_SETTOOLINFOW) t.flags = info->uFlags;
      if (message != TTM_NEWTOOLRECTW) {
        t.callback = info->lpszText == LPSTR_TEXTCALLBACKW;
        t.resource = 0;
        t.text.clear();
        if (!t.callback && info->lpszText != nullptr && IS_INTRESOURCE(info->lpszText)) {
          t.resource = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(info->lpszText));
          t.instance = info->hinst;
        } else if (!t.callback && info->lpszText != nullptr) {
          t.text = info->lpszText;
        }
        if (index == m_shown) {
          shownText = (Style() & TTS_NOPREFIX) ? TextOf(t) : WithoutPrefixes(TextOf(t));
          Invalidate();
        }
      }
      return 0;
    }
    case TTM_GETTOOLINFOW:
    case TTM_GETCURRENTTOOLW:
    case TTM_ENUMTOOLSW: {
      auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
      int index = message == TTM_GETTOOLINFOW ? (info != nullptr ? Find(*info) : -1)
                  : message == TTM_ENUMTOOLSW ? static_cast<int>(wParam)
                                              : m_shown;
      if (index < 0 || index >= static_cast<int>(m_tools.size())) return FALSE;
      if (info != nullptr) Fill(m_tools[static_cast<size_t>(index)], *info);
      return TRUE;
    }
    case TTM_GETTEXTW: {
      auto* info = reinterpret_cast<TTTOOLINFOW*>(lParam);
      int index = info != nullptr ? Find(*info) : -1;
      if (index < 0 || info->lpszText == nullptr) return 0;
      Tool& t = m_tools[static_cast<size_t>(index)];
      return CopyText(t.callback ? L"" : TextOf(t), info->lpszText, wParam ? static_cast<int>(wParam) : 80);
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(m_tools.size());
    case TTM_HITTESTW: {
      auto* hit = reinterpret_cast<TTHITTESTINFOW*>(lParam);
      if (hit == nullptr) return FALSE;
      int index = ToolAt(hit->hwnd, hit->pt);
      if (index < 0) return FALSE;
      if (hit->ti.cbSize >= TTTOOLINFOW_V1_SIZE) Fill(m_tools[static_cast<size_t>(index)], hit->ti);
      return TRUE;
    }
    case TTM_RELAYEVENT:
      if (lParam != 0) Relay(*reinterpret_cast<const MSG*>(lParam));
      return 0;
    case TTM_ACTIVATE:
      m_active = wParam != 0;
      if (!m_active) {
        Pop();
        KillTimer(self, kWaitTimer);
        m_waiting = -1;
      }
      return 0;
    case TTM_SETDELAYTIME: {
      int value = static_cast<short>(LOWORD(lParam));
      UINT initial = value < 0 ? GetDoubleClickTime() : static_cast<UINT>(value);
      switch (wParam) {
        case TTDT_AUTOMATIC:
          m_initial = initial;
          m_autopop = initial * 10;
          m_reshow = initial / 5;
          break;
        case TTDT_INITIAL: m_initial = initial; break;
        case TTDT_AUTOPOP: m_autopop = value < 0 ? GetDoubleClickTime() * 10 : initial; break;
        case TTDT_RESHOW: m_reshow = value < 0 ? GetDoubleClickTime() / 5 : initial; break;
      }
      return 0;
    }
    case TTM_GETDELAYTIME:
      switch (wParam) {
        case TTDT_INITIAL:
        case TTDT_AUTOMATIC: return m_initial;
        case TTDT_AUTOPOP: return m_autopop;
        case TTDT_RESHOW: return m_reshow;
      }
      return 0;
    case TTM_SETTIPBKCOLOR:
      m_background = static_cast<COLORREF>(wParam);
      Invalidate();
      return 0;
    case TTM_SETTIPTEXTCOLOR:
      m_textColor = static_cast<COLORREF>(wParam);
      Invalidate();
      return 0;
    case TTM_GETTIPBKCOLOR: return m_background == CLR_DEFAULT ? GetSysColor(COLOR_INFOBK) : m_background;
    case TTM_GETTIPTEXTCOLOR: return m_textColor == CLR_DEFAULT ? GetSysColor(COLOR_INFOTEXT) : m_textColor;
    case TTM_SETMARGIN:
      if (lParam) m_margin = *reinterpret_cast<const RECT*>(lParam);
      return 0;
    case TTM_GETMARGIN:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = m_margin;
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      int old = m_maxWidth;
      m_maxWidth = static_cast<int>(lParam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH: return m_maxWidth;
    case TTM_POP: Pop(); return 0;
    case TTM_POPUP: {
      POINT cursor{};
      GetCursorPos(&cursor);
      HWND under = WindowFromPoint(cursor);
      POINT client = cursor;
      ScreenToClient(under, &client);
      Show(ToolAt(under, client));
      return 0;
    }
    case TTM_UPDATE: Invalidate(); return 0;
    case TTM_WINDOWFROMPOINT:
      return lParam ? reinterpret_cast<LRESULT>(WindowFromPoint(*reinterpret_cast<POINT*>(lParam))) : 0;
    case TTM_TRACKACTIVATE: {
      auto* info = reinterpret_cast<const TTTOOLINFOW*>(lParam);
      if (!wParam) {
        Pop();
        return 0;
      }
      if (info != nullptr) Show(Find(*info));
      return 0;
    }
    case TTM_TRACKPOSITION:
      SetWindowPos(self, nullptr, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case WM_TIMER:
      switch (wParam) {
        case kWaitTimer:
          KillTimer(self, kWaitTimer);
          if (CursorOver(m_waiting)) Show(m_waiting);
          m_waiting = -1;
          return 0;
        case kAutopopTimer: Pop(); return 0;
        case kCheckTimer:
          if (m_shown >= 0 && !CursorOver(m_shown)) Pop();
          if (m_waiting >= 0 && !CursorOver(m_waiting)) {
            KillTimer(self, kWaitTimer);
            m_waiting = -1;
          }
          if (m_shown < 0 && m_waiting < 0) KillTimer(self, kCheckTimer);
          return 0;
      }
      return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return 3;  // MA_NOACTIVATE
    case WM_DESTROY: UnwatchAll(self); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterTooltip() { RegisterControlClass(TOOLTIPS_CLASSW, ControlProc<Tooltip>, CS_SAVEBITS); }

}  // namespace vx::win32::controls

namespace vx::win32 {

std::wstring ShownTipText(HWND tooltip) {
  auto* state = controls::StateOf<controls::Tooltip>(tooltip);
  return state != nullptr && IsWindowVisible(tooltip) ? state->shownText : std::wstring();
}

}  // namespace vx::win32
