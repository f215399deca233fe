#pragma once
// The edit-box editors with a fixed set of buttons: O has the "open"
// button (its action is the deriving editor's OnFirstButton), P only the
// edit box.
#include "controls/PropertyEditTButton.h"

class CVxPropertyEditOButton : public CVxPropertyEditTButton {
 public:
  using CVxPropertyEditTButton::CVxPropertyEditTButton;
  void CreateControls() override;
};

class CVxPropertyEditPButton : public CVxPropertyEditTButton {
 public:
  CVxPropertyEditPButton() = default;
  explicit CVxPropertyEditPButton(CPropListBox* owner);
};
