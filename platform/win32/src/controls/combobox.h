#pragma once
// The "ComboBox" class's state: its edit (drop-down and simple combos), its
// "ComboLBox" list and the selection it has committed to.
#include "control_base.h"
#include "win32/controls/combobox.h"

namespace vx::win32::controls {

class ComboBox : public ControlBase {
 public:
  ComboBox(HWND window, const CREATESTRUCTW& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  DWORD Kind() const { return Style() & 3; }
  bool Simple() const { return Kind() == CBS_SIMPLE; }
  bool DropList() const { return Kind() == CBS_DROPDOWNLIST; }
  bool OwnerDraw() const { return (Style() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

  // Layout (combobox_paint.cpp), in client coordinates.
  int ClosedHeight() const { return fieldHeight + 6; }
  RECT FieldRect() const;
  RECT ButtonRect() const;
  void Layout();
  void Paint(HDC dc) override;

  // The user (combobox_input.cpp).
  void Drop();
  void CloseUp();
  void Pick(int index);  // a click on an item of the open list
  void Cancel();         // a click outside, Esc, focus lost
  void MoveBy(int key);  // arrows and paging keys, open or closed
  void SelectByChar(wchar_t c);
  bool OnKey(int key, bool alt);
  void EditChanged();  // the user changed the edit's text
  void FocusGained();
  void FocusLost(HWND newFocus);

  // The committed selection and what the edit or field shows for it.
  void Commit(int index);
  void ShowSelection();
  std::wstring ItemText(int index) const;
  int Count() const;

  HWND edit = nullptr;
  HWND list = nullptr;
  int selection = -1;
  int fieldHeight = 15;
  int droppedHeight = 0;  // the height the combo was created with
  int droppedWidth = 0;   // 0: the combo's width
  bool dropped = false;
  bool hasFocus = false;
  bool extendedUI = false;
  bool settingText = false;  // our own change to the edit's text

 private:
  void Create(const CREATESTRUCTW& create);
  LRESULT ListMessage(UINT message, WPARAM wParam, LPARAM lParam);
};

// The property of the edit that keeps its own procedure.
constexpr const wchar_t* kOriginalEditProc = L"VxComboEditProc";
// The procedure that watches the combo's edit (combobox_input.cpp).
LRESULT CALLBACK ComboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vx::win32::controls
