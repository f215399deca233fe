#pragma once
// CVxPropertyGenComboBox: a property editor with a drop-down list. A value
// that is not among the items is shown as a temporary item, which a commit
// never writes and which goes once the value is read again.
#include "controls/PropListSubItem.h"
#include "controls/StringStatic.h"
#include "host/ui/combo_box.h"

class CVxPropertyGenComboBox : public CPropListSubItem {
 public:
  explicit CVxPropertyGenComboBox(CPropListBox* owner);
  ~CVxPropertyGenComboBox() override;

  bool Commit() override;
  void HideAll() override;
  bool Place() override;
  bool OnCommand(int controlId) override;
  void ShowValue() override;
  bool IsCommitPending() override { return true; }

  virtual bool ReservedQuery2() { return true; }
  virtual void AddString(const CString& text);
  virtual void CreateControls();
  virtual void FocusCombo();
  // The hook through which a derived editor fills the list.
  virtual bool FillItems() { return true; }
  virtual void RemoveTemporaryItem();

  CVxUiComboBox m_combo;
  CVxCStringStatic m_static;
  bool m_bFocusPending = true;
  bool m_bRefillPending = true;
  int m_nTemporaryItem = -1;
};
