#include "host/ui/text_tip.h"

#include "host/ui/notify.h"
#include "win32/colors.h"
#include "win32/cursors.h"

IMPLEMENT_DYNAMIC(CJwUiTextTip, CWnd)

BEGIN_MESSAGE_MAP(CJwUiTextTip, CWnd)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kCheckTimer = 1;

bool CursorOver(HWND window) {
  if (!window || !::IsWindow(window)) return false;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return ::PtInRect(&rect, cursor) != FALSE;
}

}  // namespace

CJwUiTextTip::~CJwUiTextTip() {
  if (m_hWnd) DestroyWindow();
}

BOOL CJwUiTextTip::Create(CWnd* parent) {
  if (m_hWnd) return FALSE;
  LPCWSTR className = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, className, nullptr, WS_POPUP | WS_BORDER, 0, 0,
                  0, 0, parent ? parent->GetSafeHwnd() : nullptr, nullptr);
}

void CJwUiTextTip::SetText(LPCWSTR text) {
  m_strText = text ? text : L"";
  if (m_hWnd) Invalidate();
}

void CJwUiTextTip::AttachControl(CWnd* control) { m_attached = control ? control->GetSafeHwnd() : nullptr; }

void CJwUiTextTip::MoveToScreenRect(const RECT& rect) {
  if (m_hWnd)
    SetWindowPos(&wndTopMost, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, SWP_NOACTIVATE);
}

void CJwUiTextTip::Show() {
  if (!m_hWnd) return;
  ShowWindow(SW_SHOWNOACTIVATE);
  Invalidate();
  SetTimer(kCheckTimer, kCheckInterval);
}

void CJwUiTextTip::Hide() {
  if (!m_hWnd) return;
  KillTimer(kCheckTimer);
  ShowWindow(SW_HIDE);
}

void CJwUiTextTip::OnTimer(UINT_PTR id) {
  if (id != kCheckTimer) return CWnd::OnTimer(id);
  if (!CursorOver(m_attached) && !CursorOver(m_hWnd)) Hide();
}

void CJwUiTextTip::OnLButtonDown(UINT, CPoint) { Hide(); }

void CJwUiTextTip::DrawTip(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, ::GetSysColor(COLOR_INFOBK));
  if (!m_bUseText) {
    JwUiNotify(CWnd::FromHandle(m_attached), static_cast<UINT>(::GetDlgCtrlID(m_attached)), JWUI_NOTIFY_DRAWTIP,
               reinterpret_cast<LPARAM>(&dc));
    return;
  }
  CWnd* control = CWnd::FromHandle(m_attached);
  CFont* font = control ? control->GetFont() : nullptr;
  CGdiObject* old = font ? static_cast<CGdiObject*>(dc.SelectObject(font)) : dc.SelectStockObject(DEFAULT_GUI_FONT);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
  client.left += 2;
  dc.DrawText(m_strText, &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
}

void CJwUiTextTip::OnPaint() {
  CPaintDC dc(this);
  DrawTip(dc);
}
