#pragma once
// CVxPropertyEditTButton: a property editor with an edit box and up to two
// square bitmap buttons. While its row is not selected (or is read-only) a
// static shows the value; selected and editable, the edit box takes the
// value column with its whole text selected. A commit converts the text to
// the type of the model's value to write (integer, double or string); a
// refused text is replaced by the current value.
//
// Derived editors may change the edit box's style and the text shown for a
// value (a masked field shows neither in clear).
#include "controls/PropListSubItem.h"
#include "controls/PropertyButton.h"
#include "controls/PropertyEdit.h"
#include "controls/StringStatic.h"

class CVxPropertyEditTButton : public CPropListSubItem {
 public:
  // The picture of the open button in the resource module.
  static constexpr int kOpenImage = 10001;

  CVxPropertyEditTButton();
  explicit CVxPropertyEditTButton(CPropListBox* owner);
  ~CVxPropertyEditTButton() override;

  bool Commit() override;
  bool OnSecondButton() override;
  void HideAll() override;
  bool Place() override;
  bool OnCommand(int controlId) override;
  void ShowValue() override;
  bool IsCommitPending() override;

  virtual bool ReservedQuery2() { return true; }
  virtual void LayoutEditControls(const RECT& rect);
  virtual void HideEditControls();
  virtual void CreateControls();
  virtual void LayoutStaticControls(const RECT& rect);
  virtual void FocusEdit();
  // The edit box's style (ES_PASSWORD for a masked field, say).
  virtual DWORD EditStyle() const;
  // What the static shows for a value text.
  virtual CString ShownText(const CString& value) const { return value; }

  CVxCStringStatic m_static;
  CPropertyEdit m_edit;
  CVxPropertyButton m_firstButton;
  CVxPropertyButton m_secondButton;
  bool m_bRefocusOnPlace = true;

 protected:
  void CreateEdit();
  // Creates the edit box, or makes it again when its style is not EditStyle().
  void EnsureEdit();
  void CreateStatic();
  void CreateButton(CVxPropertyButton& button, int releasedImage);
  // Edit box and static both show the text.
  void SetValueText(const CString& text);
  // The committed text becomes the row's value text; TRUE.
  bool Shown(const CString& text);
  // The edit box back to the current value.
  void RestoreText();
  CRect PlacedRect() const;
  void LayoutBeside(CWnd& control, const RECT& rect);
};
