#pragma once
// The host's tab dialogs: a main dialog with a tab control whose tabs each
// show a page, a child dialog made from its own template.
//
// - The main dialog is given its tab control (SetTabControl, usually from
//   OnInitDialog after the control is bound) and adds the tabs: AddTab makes
//   the page a child of the main dialog from its template (in the page's
//   resource module, or the main dialog's) whatever the template's frame
//   style, hidden, over the tab control's display area.
// - Exactly one page shows: the active tab's. Activation (SetActiveTab, or
//   the user's choice of a tab, TCN_SELCHANGE) tells the old page
//   OnTabActivation(false) after hiding it and the new page
//   OnTabActivation(true) after showing it. The first tab added becomes
//   active. Pages follow the tab control when the dialog is resized.
// - The main dialog never owns the pages' objects; their windows are
//   destroyed with it.
#include <vector>

#include "host/ui/vx_dialog.h"
#include "mfc/controls_common.h"

class CJwUiTab : public CTabCtrl {
  DECLARE_DYNAMIC(CJwUiTab)
};

class CVxUiTab : public CJwUiTab {
  DECLARE_DYNAMIC(CVxUiTab)
};

class CJwUiTabChildDialog : public CJwUiDialog {
  DECLARE_DYNAMIC(CJwUiTabChildDialog)

 public:
  CJwUiTabChildDialog() = default;
  explicit CJwUiTabChildDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CJwUiDialog(templateId, parent, resources) {}

  // Called by the main dialog when the page's tab becomes active (true) or
  // stops being active (false).
  virtual void OnTabActivation(bool active);
  // Makes the page's window: a hidden child of `parent` from the template.
  BOOL CreatePage(UINT templateId, CWnd* parent);
};

class CVxUiTabChildDialog : public CJwUiTabChildDialog {
  DECLARE_DYNAMIC(CVxUiTabChildDialog)

 public:
  CVxUiTabChildDialog() = default;
  explicit CVxUiTabChildDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CJwUiTabChildDialog(templateId, parent, resources) {}
};

class CJwUiTabMainDialog : public CJwUiDialog {
  DECLARE_DYNAMIC(CJwUiTabMainDialog)

 public:
  CJwUiTabMainDialog() = default;
  explicit CJwUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CJwUiDialog(templateId, parent, resources) {}

  void SetTabControl(CTabCtrl* tab) { m_pTab = tab; }
  CTabCtrl* GetTabControl() const { return m_pTab; }
  // The new tab's index, or -1 when the page cannot be made.
  int AddTab(LPCWSTR title, UINT templateId, CJwUiTabChildDialog* page);
  BOOL SetActiveTab(int index);
  int GetActiveTab() const { return m_nActive; }
  int GetTabCount() const { return static_cast<int>(m_pages.size()); }
  CJwUiTabChildDialog* GetTabPage(int index) const;

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  // The tab control's display area in this dialog's client coordinates.
  CRect PageRect() const;

  CTabCtrl* m_pTab = nullptr;
  std::vector<CJwUiTabChildDialog*> m_pages;
  int m_nActive = -1;

  DECLARE_MESSAGE_MAP()
};

class CVxUiTabMainDialog : public CJwUiTabMainDialog {
  DECLARE_DYNAMIC(CVxUiTabMainDialog)

 public:
  CVxUiTabMainDialog() = default;
  explicit CVxUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CJwUiTabMainDialog(templateId, parent, resources) {}
};
