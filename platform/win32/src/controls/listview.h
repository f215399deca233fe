#pragma once
// The "SysListView32" class's state, shared by its messages, layout,
// painting, input and label editing.
#include <string>
#include <vector>

#include "control_base.h"
#include "win32/controls/listview.h"

namespace vx::win32::controls {

struct ListViewItem {
  std::vector<std::wstring> texts;  // by sub-item
  std::vector<int> images;          // sub-item images (LVS_EX_SUBITEMIMAGES)
  bool callback = false;            // the text is LPSTR_TEXTCALLBACKW
  int image = 0;
  LPARAM param = 0;
  UINT state = 0;
  int indent = 0;
  std::wstring Text(int sub) const {
    return sub >= 0 && sub < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(sub)] : std::wstring();
  }
};

struct ListViewColumn {
  int fmt = LVCFMT_LEFT;
  int width = 50;
  std::wstring text;
  int subItem = 0;
  int image = -1;
};

class ListView : public ControlBase {
 public:
  ListView(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  DWORD View() const { return Style() & LVS_TYPEMASK; }
  bool Report() const { return View() == LVS_REPORT; }
  int Count() const { return static_cast<int>(items.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  bool Checkboxes() const { return (exStyle & LVS_EX_CHECKBOXES) != 0; }

  // listview_items.cpp
  int Insert(const LVITEMW& item);
  bool Delete(int index);
  bool DeleteAll();
  // Changes an item (sub-item 0) as one change, with LVN_ITEMCHANGING /
  // LVN_ITEMCHANGED; false when the parent refused or nothing changed.
  bool Change(int index, const LVITEMW& change);
  bool SetState(int index, UINT state, UINT mask);  // -1: every item
  bool SetText(int index, int sub, LPCWSTR text);
  std::wstring TextOf(int index, int sub);  // asks the parent for callback texts
  bool GetItem(LVITEMW& item);
  int NextItem(int start, UINT flags) const;
  int FindItem(int start, const LVFINDINFOW& find);
  bool Sort(PFNLVCOMPARE compare, LPARAM param, bool byIndex);
  LRESULT NotifyItem(UINT code, int item, int sub = 0, UINT changed = 0, UINT oldState = 0, UINT newState = 0);

  // listview_layout.cpp
  int HeaderHeight() const;
  int RowHeight() const;
  int TotalWidth() const;
  int RowsPerPage() const;
  RECT ItemRect(int index, int code) const;
  RECT SubItemRect(int index, int sub, int code) const;
  RECT StateIconRect(int index) const;
  int HitTest(LVHITTESTINFO& info, bool subItems) const;
  void LayoutHeader();
  void UpdateScrollBars();
  void ScrollTo(int topRow, int x);
  bool EnsureVisible(int index, bool partial);
  POINT CellOrigin(int index) const;  // icon and list views
  int CellWidth() const;

  // listview_paint.cpp
  void Paint(HDC dc) override;

  // listview_input.cpp
  void OnButtonDown(POINT client, bool doubleClick, bool right);
  void OnButtonUp(POINT client, bool right);
  void OnKey(int key);
  void OnChar(wchar_t c);
  void OnScroll(bool vertical, int code, int position);
  LRESULT OnHeaderNotify(NMHDR* header);
  void SelectByUser(int index, bool control, bool shift);

  // listview_edit.cpp
  HWND EditLabel(int index);
  void EndEdit(bool accept);

  std::vector<ListViewItem> items;
  std::vector<ListViewColumn> columns;
  HWND header = nullptr;
  HWND edit = nullptr;
  int editItem = -1;
  DWORD exStyle = 0;
  HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
  COLORREF background = CLR_DEFAULT, textColor = CLR_DEFAULT, textBackground = CLR_DEFAULT;
  int top = 0;          // first row shown (report and list views scroll by rows)
  int scrollX = 0;      // pixels
  int mark = -1;        // the selection mark (anchor of Shift)
  int listWidth = 100;  // the cell width of the list view (LVM_SETCOLUMNWIDTH)
  UINT callbackMask = 0;
  bool focused = false;

 private:
  bool m_pressed = false;
  bool m_doubleClicked = false;
  int m_editCandidate = -1;
  bool m_ending = false;
  friend LRESULT CALLBACK LabelEditProc(HWND, UINT, WPARAM, LPARAM);
  void DestroyOwnedImageLists();
  LRESULT ColumnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  LRESULT ItemMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
};

}  // namespace vx::win32::controls
