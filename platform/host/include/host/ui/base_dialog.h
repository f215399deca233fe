#pragma once
// CJwUiBaseDialog: the root of the host's dialogs. A dialog is made from
// its template in the resource module given at construction (the current
// resource module when none is given): DoModal and Create look the template
// up there, and the module stays current while the modal dialog runs, so
// its OnInitDialog loads texts and bitmaps from it too. DoModal gives -1
// when the module lacks the template.
#include "mfc/dialog.h"

class CJwUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CJwUiBaseDialog)

 public:
  CJwUiBaseDialog() = default;
  explicit CJwUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

  INT_PTR DoModal() override;
  BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr) override;
  BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

  HINSTANCE GetResourceInstance() const { return m_hResources; }
  void SetResourceInstance(HINSTANCE resources) { m_hResources = resources; }
  UINT GetTemplateId() const { return m_nTemplateId; }

 protected:
  UINT m_nTemplateId = 0;
  HINSTANCE m_hResources = nullptr;

};

namespace vx::host {

// Makes `resources` the current resource module for a scope (no change for
// null) and puts the previous one back.
class DialogResourceScope {
 public:
  explicit DialogResourceScope(HINSTANCE resources);
  ~DialogResourceScope();
  DialogResourceScope(const DialogResourceScope&) = delete;
  DialogResourceScope& operator=(const DialogResourceScope&) = delete;

 private:
  HINSTANCE previous;
  bool switched;
};

}  // namespace vx::host
