#include "host/ui/tool_tip.h"

#include <atomic>

#include "host/ui/dpi.h"
#include "mfc/module_state.h"

IMPLEMENT_DYNAMIC(CJwToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CJwToolTipCtrl, CToolTipCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

namespace vx::host {

const wchar_t* const kJwToolTipClass = L"JwUiToolTips";

}  // namespace vx::host

namespace {

std::atomic<bool> g_failCreation{false};

// The standard tooltip's procedure, which the superclass passes on to; null
// when the standard class is not there. Registers the superclass when it is
// missing (after a reset of the window system, too).
WNDPROC RegisterToolTipClass() {
  WNDCLASSEXW standard{};
  standard.cbSize = sizeof(standard);
  if (!::GetClassInfoExW(nullptr, TOOLTIPS_CLASSW, &standard)) return nullptr;
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (!::GetClassInfoExW(AfxGetInstanceHandle(), vx::host::kJwToolTipClass, &existing)) {
    WNDCLASSEXW superclass = standard;
    superclass.lpfnWndProc = &AfxWndProc;
    superclass.hInstance = AfxGetInstanceHandle();
    superclass.lpszClassName = vx::host::kJwToolTipClass;
    if (!::RegisterClassExW(&superclass)) return nullptr;
  }
  return standard.lpfnWndProc;
}

}  // namespace

namespace vx::host {

void FailToolTipCreation(bool fail) { g_failCreation = fail; }

}  // namespace vx::host

BOOL CJwToolTipCtrl::Create(CWnd* parent, DWORD style) {
  if (m_hWnd) return FALSE;
  WNDPROC standard = RegisterToolTipClass();
  if (!standard) return FALSE;
  m_pfnSuper = standard;
  if (CreateEx(WS_EX_TOPMOST, vx::host::kJwToolTipClass, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
               CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, nullptr, nullptr))
    return TRUE;
  m_pfnSuper = nullptr;
  return FALSE;
}

int CJwToolTipCtrl::OnCreate(LPCREATESTRUCT createStruct) {
  if (CToolTipCtrl::OnCreate(createStruct) == -1 || g_failCreation) return -1;
  SetMaxTipWidth(JwUiGetCtrlDPISize(kMaxTipWidth));
  return 0;
}
