#include "host/ui/tab_dialog.h"

#include "mfc/module_state.h"

IMPLEMENT_DYNAMIC(CJwUiTab, CTabCtrl)
IMPLEMENT_DYNAMIC(CVxUiTab, CJwUiTab)
IMPLEMENT_DYNAMIC(CJwUiTabChildDialog, CJwUiDialog)
IMPLEMENT_DYNAMIC(CVxUiTabChildDialog, CJwUiTabChildDialog)
IMPLEMENT_DYNAMIC(CJwUiTabMainDialog, CJwUiDialog)
IMPLEMENT_DYNAMIC(CVxUiTabMainDialog, CJwUiTabMainDialog)

BEGIN_MESSAGE_MAP(CJwUiTabMainDialog, CJwUiDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

void CJwUiTabChildDialog::OnTabActivation(bool) {}

BOOL CJwUiTabChildDialog::CreatePage(UINT templateId, CWnd* parent) {
  if (m_hWnd || !parent || !parent->GetSafeHwnd()) return FALSE;
  vx::host::DialogResourceScope scope(m_hResources);
  m_nTemplateId = templateId;
  m_lpszTemplateName = MAKEINTRESOURCEW(templateId);
  m_lpDialogTemplate = nullptr;
  m_pParentWnd = parent;
  vx::win32::DialogTemplate page;
  if (!FindTemplate(page)) return FALSE;
  page.style = (page.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | DS_MODALFRAME)) |
               WS_CHILD | DS_CONTROL;
  page.exStyle = (page.exStyle & ~WS_EX_DLGMODALFRAME) | WS_EX_CONTROLPARENT;
  return CreateFromTemplate(page, parent->GetSafeHwnd(), AfxGetResourceHandle());
}

CJwUiTabChildDialog* CJwUiTabMainDialog::GetTabPage(int index) const {
  return index >= 0 && index < GetTabCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CRect CJwUiTabMainDialog::PageRect() const {
  CRect area;
  if (!m_pTab || !m_pTab->GetSafeHwnd()) return area;
  m_pTab->GetWindowRect(&area);
  ScreenToClient(&area);
  m_pTab->AdjustRect(FALSE, &area);
  return area;
}

int CJwUiTabMainDialog::AddTab(LPCWSTR title, UINT templateId, CJwUiTabChildDialog* page) {
  if (!page || !m_hWnd || !m_pTab || !m_pTab->GetSafeHwnd()) return -1;
  if (!page->GetResourceInstance()) page->SetResourceInstance(m_hResources);
  if (!page->CreatePage(templateId, this)) return -1;
  const int index = GetTabCount();
  m_pTab->InsertItem(index, title ? title : L"");
  m_pages.push_back(page);
  const CRect area = PageRect();
  page->SetWindowPos(&wndTop, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE);
  if (m_nActive < 0) SetActiveTab(index);
  return index;
}

BOOL CJwUiTabMainDialog::SetActiveTab(int index) {
  CJwUiTabChildDialog* next = GetTabPage(index);
  if (!next) return FALSE;
  if (m_pTab->GetCurSel() != index) m_pTab->SetCurSel(index);
  if (index == m_nActive) return TRUE;
  if (CJwUiTabChildDialog* previous = GetTabPage(m_nActive)) {
    previous->ShowWindow(SW_HIDE);
    previous->OnTabActivation(false);
  }
  m_nActive = index;
  const CRect area = PageRect();
  next->SetWindowPos(&wndTop, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  next->OnTabActivation(true);
  return TRUE;
}

BOOL CJwUiTabMainDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && m_pTab && header->hwndFrom == m_pTab->GetSafeHwnd() && header->code == TCN_SELCHANGE)
    SetActiveTab(m_pTab->GetCurSel());
  return CJwUiDialog::OnNotify(wParam, lParam, result);
}

void CJwUiTabMainDialog::OnSize(UINT type, int cx, int cy) {
  CJwUiDialog::OnSize(type, cx, cy);
  const CRect area = PageRect();
  for (CJwUiTabChildDialog* page : m_pages)
    if (page->GetSafeHwnd())
      page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
