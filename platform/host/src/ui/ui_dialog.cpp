/*
 * Gives a dialog its stored placement during initialisation and tooltips for its controls. The
 * tooltip control is made on request, so EnableToolTips(TRUE) has to succeed before AddToolTip can
 * add anything. From then on PreTranslateMessage feeds it the mouse messages that pass through the
 * dialog.
 */
#include "host/ui/ui_dialog.h"

IMPLEMENT_DYNAMIC(CJwUiDialog, CJwUiBaseDialog)

BEGIN_MESSAGE_MAP(CJwUiDialog, CJwUiBaseDialog)
  ON_WM_SIZE()
  ON_WM_SIZING()
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CJwUiDialog::CJwUiDialog() = default;

CJwUiDialog::CJwUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CJwUiBaseDialog(templateId, parent, resources) {}

CJwUiDialog::~CJwUiDialog() = default;

BOOL CJwUiDialog::OnInitDialog() {
  const BOOL result = CJwUiBaseDialog::OnInitDialog();
  // The name must be set by now for a restore to happen; its failure does not change the result.
  if (!m_strDialogName.IsEmpty()) RestorePixelData();
  return result;
}

BOOL CJwUiDialog::EnableToolTips(BOOL enable) {
  if (!enable) {
    if (m_toolTips && m_toolTips->GetSafeHwnd()) m_toolTips->DestroyWindow();
    m_toolTips.reset();
    return TRUE;
  }
  if (m_toolTips) return TRUE;
  if (!m_hWnd) return FALSE;
  auto tips = std::make_unique<CJwToolTipCtrl>();
  if (!tips->Create(this, TTS_NOPREFIX)) return FALSE;
  // Kept only once Create has succeeded, so a failed call can simply be repeated.
  m_toolTips = std::move(tips);
  return TRUE;
}

BOOL CJwUiDialog::AddToolTip(int controlId, LPCWSTR text) {
  if (!m_toolTips) return FALSE;
  CWnd* control = GetDlgItem(controlId);
  if (!control) return FALSE;
  return m_toolTips->AddTool(control, text);
}

void CJwUiDialog::ActivateToolTips(BOOL activate) {
  if (m_toolTips) m_toolTips->Activate(activate);
}

BOOL CJwUiDialog::PreTranslateMessage(MSG* message) {
  // Relaying does not consume the message; the base class still handles it.
  if (m_toolTips && m_toolTips->GetSafeHwnd() && message->message >= WM_MOUSEFIRST &&
      message->message <= WM_MOUSELAST)
    m_toolTips->RelayEvent(message);
  return CJwUiBaseDialog::PreTranslateMessage(message);
}
