#pragma once
// CVxTableStyleDDYCombox: an owner-drawn drop-down list whose list may hold
// separators, items whose whole text is kSeparatorText. A separator is drawn
// as a horizontal line and cannot be chosen with the keyboard or the mouse;
// the drop-down list is taken over by a CVxComboxList, which swallows clicks
// on separators. A program may still select one (CB_SETCURSEL); the
// selection field then shows the line too.
#include "host/ui/combo_box.h"
#include "host/ui/list_box.h"

class CVxTableStyleDDYCombox;

class CVxComboxList : public CJwUiListBox {
  DECLARE_DYNAMIC(CVxComboxList)

 public:
  CVxComboxList() = default;
  ~CVxComboxList() override = default;
  CVxComboxList(const CVxComboxList&) = delete;
  CVxComboxList& operator=(const CVxComboxList&) = delete;

  void SetComboBox(CVxTableStyleDDYCombox* combo) { m_pComboBox = combo; }
  CVxTableStyleDDYCombox* GetComboBox() const { return m_pComboBox; }

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);

  CVxTableStyleDDYCombox* m_pComboBox = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CVxTableStyleDDYCombox : public CVxUiMRUComboBox {
  DECLARE_DYNAMIC(CVxTableStyleDDYCombox)

 public:
  static constexpr const wchar_t* kSeparatorText = L"-%^!&&$$$~XXZ";

  CVxTableStyleDDYCombox();
  ~CVxTableStyleDDYCombox() override;
  CVxTableStyleDDYCombox(const CVxTableStyleDDYCombox&) = delete;
  CVxTableStyleDDYCombox& operator=(const CVxTableStyleDDYCombox&) = delete;

  // Whether the item's whole text is the separator marker (with case).
  bool IsSeparator(int item) const;
  CVxComboxList* GetDropList() const { return m_pList; }

  BOOL PreTranslateMessage(MSG* message) override;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

 protected:
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg LRESULT OnCtlColorListBox(WPARAM wParam, LPARAM lParam);
  // Selects the item and tells the parent as a user's choice would.
  void SelectAndNotify(int item);
  void TakeOverList(HWND list);

  CVxComboxList* m_pList = nullptr;

  DECLARE_MESSAGE_MAP()
};
