#include "mfc/controls_bar.h"

#include <vector>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASSW, nullptr, style, rect, parent, id);
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(TRACKBAR_CLASSW, nullptr, style, rect, parent, id);
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROGRESS_CLASSW, nullptr, style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range{0, 0};
  SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, nullptr, nullptr);
}

void CToolTipCtrl::FillInfo(TTTOOLINFOW& info, CWnd* window, UINT_PTR toolId) const {
  info = TTTOOLINFOW{};
  info.cbSize = sizeof(info);
  if (!window || toolId) {
    // A rectangle of the window, named by its id. Without a window the tool
    // belongs to nothing on screen, so it never shows.
    info.hwnd = window ? window->m_hWnd : nullptr;
    info.uId = toolId;
  } else {
    info.uFlags = TTF_IDISHWND;
    info.hwnd = ::GetParent(m_hWnd);
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCWSTR text, LPCRECT rect, UINT_PTR toolId) {
  TTTOOLINFOW info;
  FillInfo(info, window, toolId);
  if (rect) info.rect = *rect;
  else if (!(info.uFlags & TTF_IDISHWND) && info.hwnd) ::GetClientRect(info.hwnd, &info.rect);
  info.uFlags |= TTF_SUBCLASS;
  info.lpszText = const_cast<LPWSTR>(text);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* window, UINT textId, LPCRECT rect, UINT_PTR toolId) {
  CString text;
  text.LoadString(textId);
  return AddTool(window, text, rect, toolId);
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR toolId) {
  TTTOOLINFOW info;
  FillInfo(info, window, toolId);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* window, UINT_PTR toolId) {
  TTTOOLINFOW info;
  FillInfo(info, window, toolId);
  info.lpszText = const_cast<LPWSTR>(text);
  SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR toolId) const {
  TTTOOLINFOW info;
  FillInfo(info, window, toolId);
  std::vector<wchar_t> buffer(1024, L'\0');
  info.lpszText = buffer.data();
  SendMessage(TTM_GETTEXTW, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(&info));
  text = buffer.data();
}
