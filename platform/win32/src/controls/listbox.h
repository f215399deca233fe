#pragma once
// The "ListBox" class and the combo box's "ComboLBox" list, which is the
// same list working for a combo: its owner-draw messages go to the combo's
// parent as ODT_COMBOBOX, and the user's picks go to the combo.
#include <string>
#include <vector>

#include "control_base.h"
#include "win32/controls/listbox.h"

namespace vx::win32::controls {

// Private messages from a combo's list to the combo (wParam the index).
constexpr UINT kListPicked = WM_USER + 0x7F01;     // clicked an item while dropped
constexpr UINT kListCancelled = WM_USER + 0x7F02;  // clicked outside while dropped
constexpr UINT kListSelected = WM_USER + 0x7F03;   // selection changed by the user (simple combo)
// From the combo to its list: dropped (wParam TRUE) or closed.
constexpr UINT kListSetDropped = WM_USER + 0x7F04;

// lpCreateParams of a combo's list.
struct ComboListCreate {
  HWND combo;
  HWND owner;  // the combo's parent
};

struct ListItem {
  std::wstring text;
  ULONG_PTR data = 0;
  bool selected = false;
  int height = 0;
};

class ListBox : public ControlBase {
 public:
  ListBox(HWND window, const CREATESTRUCTW& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  // listbox_items.cpp
  bool HasStrings() const;
  bool OwnerDraw() const;
  bool Variable() const { return (Style() & LBS_OWNERDRAWVARIABLE) != 0; }
  bool Multi() const { return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  int Add(const wchar_t* text, LPARAM value);
  int InsertAt(int index, LPARAM value);
  int Delete(int index);
  void Reset();
  int Find(int start, LPARAM value, bool exact) const;
  int SetCurSel(int index);
  void SelectOnly(int index);
  int SelectedCount() const;
  void MeasureItem(int index);
  void SendDeleteItem(int index);
  // Owner-draw messages go to the owner, naming the list (or its combo).
  LRESULT SendOwner(UINT message, void* data);
  UINT CtlType() const { return combo != nullptr ? ODT_COMBOBOX : ODT_LISTBOX; }
  HWND ItemWindow() const { return combo != nullptr ? combo : Window(); }
  UINT CtlId() const { return static_cast<UINT>(GetDlgCtrlID(ItemWindow())); }

  // listbox_view.cpp: rows, scrolling, painting
  int ItemHeight(int index) const;
  int RowsVisible() const;  // whole rows that fit from the top index
  int MaxTop() const;
  RECT ItemRect(int index) const;
  int ItemFromPoint(POINT client, bool* outside) const;
  void SetTop(int index);
  void EnsureVisible(int index);
  void UpdateScrollBar();
  void Paint(HDC dc) override;

  // listbox_input.cpp
  void OnButtonDown(POINT client, bool doubleClick);
  void OnMouseMove(POINT client);
  void OnButtonUp(POINT client);
  void OnKey(int key);
  void OnCharKey(wchar_t c);
  void OnScroll(int code, int position);
  void UserChanged();  // LBN_SELCHANGE, or the combo's pick

  std::vector<ListItem> items;
  int current = -1;  // the selection of a single-selection list
  int caret = 0;     // the focus item
  int anchor = 0;
  int top = 0;
  int itemHeight = 13;
  bool focused = false;
  int horizontalExtent = 0;

  // The combo this list works for (null for a list box), and the window
  // that draws and measures owner-drawn items.
  HWND combo = nullptr;
  HWND owner = nullptr;
  bool dropped = false;

 private:
  bool m_tracking = false;
  bool m_hasScrollBar = false;  // created with WS_VSCROLL
  int m_pressSelection = -1;
  std::vector<bool> m_pressSelected;
  void AdjustIntegralHeight(WINDOWPOS* position);
};

}  // namespace vx::win32::controls
