#include "mfc/dialog.h"

#include "mfc/module_state.h"
#include "mfc/thread.h"
#include "mfc/user_hooks.h"
#include "win32/resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The dialog the calling thread is making; AfxDlgProc attaches it at the
// window's WM_NCCREATE.
CDialog*& PendingDialog() {
  thread_local CDialog* pending = nullptr;
  return pending;
}

// A dialog without a parent is owned as MFC owns it: by the last active
// popup of the main window, that is the dialog the user is working in (the
// active window here, where there may be no main window). Its owner is then
// active again, with its focus back, when it ends.
HWND OwnerFor(CWnd* parent) {
  HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
  if (!owner) {
    CWnd* main = AfxGetMainWnd();
    owner = main ? main->GetSafeHwnd() : nullptr;
    HWND active = ::GetActiveWindow();
    if (active && ::IsWindowEnabled(active) && ::IsWindowVisible(active) &&
        (!owner || ::GetAncestor(active, GA_ROOTOWNER) == owner || active == owner))
      owner = active;
  }
  return owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

}  // namespace

INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_NCCREATE) {
    CDialog*& pending = PendingDialog();
    if (pending && !pending->GetSafeHwnd()) {
      CDialog* attaching = pending;
      pending = nullptr;
      attaching->SubclassWindow(dialog);
    }
    return FALSE;
  }
  if (message == WM_INITDIALOG) {
    auto* wnd = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(dialog));
    return wnd ? wnd->OnInitDialog() : TRUE;
  }
  return FALSE;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCWSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
  if (IS_INTRESOURCE(templateName)) m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName));
}

bool CDialog::FindTemplate(vx::win32::DialogTemplate& dialogTemplate) const {
  if (m_lpDialogTemplate) return vx::win32::ReadDialogTemplate(m_lpDialogTemplate, static_cast<size_t>(-1) / 2, dialogTemplate);
  HINSTANCE instance = AfxGetResourceHandle();
  HRSRC resource = m_lpszTemplateName ? ::FindResourceW(instance, m_lpszTemplateName, RT_DIALOG) : nullptr;
  if (!resource) return false;
  const void* data = ::LockResource(::LoadResource(instance, resource));
  return vx::win32::ReadDialogTemplate(data, ::SizeofResource(instance, resource), dialogTemplate);
}

BOOL CDialog::CreateFromTemplate(const vx::win32::DialogTemplate& dialogTemplate, HWND parent, HINSTANCE instance) {
  if (m_hWnd) return FALSE;
  CDialog*& pending = PendingDialog();
  CDialog* const outer = pending;
  pending = this;
  HWND window = vx::win32::CreateDialogFromTemplate(instance, dialogTemplate, parent, &AfxDlgProc, 0);
  pending = outer;
  return window && window == m_hWnd;
}

INT_PTR CDialog::DoModal() {
  vx::win32::DialogTemplate dialogTemplate;
  if (!FindTemplate(dialogTemplate)) return -1;
  HWND owner = OwnerFor(m_pParentWnd);
  const bool disable = owner && ::IsWindowEnabled(owner);
  if (disable) ::EnableWindow(owner, FALSE);
  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;
  if (!CreateFromTemplate(dialogTemplate, owner, AfxGetResourceHandle())) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (disable) ::EnableWindow(owner, TRUE);
    return -1;
  }
  const INT_PTR result = vx::mfc::RunModal(m_hWnd);
  m_nFlags &= ~WF_CONTINUEMODAL;
  if (m_hWnd)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  if (disable) ::EnableWindow(owner, TRUE);
  if (owner && ::IsWindowVisible(owner)) ::SetActiveWindow(owner);
  DestroyWindow();
  m_nModalResult = result;
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEW(templateId), parent); }

BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  m_lpDialogTemplate = nullptr;
  if (IS_INTRESOURCE(templateName) && !m_nIDHelp) m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName));
  m_pParentWnd = parent;
  vx::win32::DialogTemplate dialogTemplate;
  if (!FindTemplate(dialogTemplate)) return FALSE;
  return CreateFromTemplate(dialogTemplate, parent ? parent->GetSafeHwnd() : nullptr, AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = dialogTemplate;
  m_pParentWnd = parent;
  vx::win32::DialogTemplate parsed;
  if (!FindTemplate(parsed)) return FALSE;
  return CreateFromTemplate(parsed, parent ? parent->GetSafeHwnd() : nullptr, AfxGetResourceHandle());
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = dialogTemplate;
  m_pParentWnd = parent;
  return dialogTemplate != nullptr;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_hWnd) ::EndDialog(m_hWnd, result);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetSafeHwnd()), 1);
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
  // A dialog inside another leaves the keyboard to the outer one.
  if (GetStyle() & WS_CHILD) return FALSE;
  return PreTranslateInput(message);
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint) {
  m_backgroundBrush.DeleteObject();
  if (color != CLR_NONE) m_backgroundBrush.CreateSolidBrush(color);
  if (repaint && m_hWnd) Invalidate();
}

BOOL CDialogEx::OnEraseBkgnd(CDC* dc) {
  if (!m_backgroundBrush.m_hObject) return CDialog::OnEraseBkgnd(dc);
  CRect client;
  GetClientRect(&client);
  dc->FillRect(&client, &m_backgroundBrush);
  return TRUE;
}

HBRUSH CDialogEx::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
  if (m_backgroundBrush.m_hObject && (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC)) {
    LOGBRUSH brush{};
    m_backgroundBrush.GetLogBrush(&brush);
    dc->SetBkColor(brush.lbColor);
    return static_cast<HBRUSH>(m_backgroundBrush);
  }
  return CDialog::OnCtlColor(dc, control, ctlColor);
}
