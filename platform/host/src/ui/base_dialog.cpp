#include "host/ui/base_dialog.h"

#include "mfc/module_state.h"

IMPLEMENT_DYNAMIC(CJwUiBaseDialog, CDialog)

namespace vx::host {

DialogResourceScope::DialogResourceScope(HINSTANCE resources)
    : previous(AfxGetResourceHandle()), switched(resources != nullptr) {
  if (switched) AfxSetResourceHandle(resources);
}

DialogResourceScope::~DialogResourceScope() {
  if (switched) AfxSetResourceHandle(previous);
}

}  // namespace vx::host

CJwUiBaseDialog::CJwUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CDialog(templateId, parent), m_nTemplateId(templateId), m_hResources(resources) {}

INT_PTR CJwUiBaseDialog::DoModal() {
  vx::host::DialogResourceScope scope(m_hResources);
  return CDialog::DoModal();
}

BOOL CJwUiBaseDialog::Create(LPCWSTR templateName, CWnd* parent) {
  vx::host::DialogResourceScope scope(m_hResources);
  if (IS_INTRESOURCE(templateName)) m_nTemplateId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName));
  return CDialog::Create(templateName, parent);
}

BOOL CJwUiBaseDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEW(templateId), parent); }
