#pragma once
// The "Button" class's state, shared by its message handling and painting.
#include "control_base.h"
#include "win32/controls/button.h"

namespace vx::win32::controls {

class Button;
void PaintButton(Button& button, HDC dc);

class Button : public ControlBase {
 public:
  Button(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc) override { PaintButton(*this, dc); }

  DWORD Type() const { return Style() & BS_TYPEMASK; }
  bool IsCheckBox() const;
  bool IsRadio() const;
  bool IsPush() const;

  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  HBITMAP bitmap = nullptr;
  HICON icon = nullptr;

 private:
  void SetCheck(UINT state);
  void Clicked();
  void UncheckGroupSiblings();
  void BeginPress();
  void EndPress(bool click);

  bool m_tracking = false;  // the left button went down on us
  bool m_keyPress = false;  // Space went down on us
};

}  // namespace vx::win32::controls
