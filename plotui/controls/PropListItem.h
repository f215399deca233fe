#pragma once
// CPropListItem: a row of a CPropListBox. A category item carries a caption
// and owns the editors of its properties; a row item stands for one
// property row and points to its editor (owned by the category).
#include "controls/PropListSubItem.h"
#include "sdk/OdArray.h"

class CPropListItem {
 public:
  explicit CPropListItem(bool isCategory) : m_bCategory(isCategory) {}
  CPropListItem(const CPropListItem&) = delete;
  CPropListItem& operator=(const CPropListItem&) = delete;
  // A category hides and deletes its editors.
  ~CPropListItem();

  // For a category: sets the caption and appends the editors (TRUE); a row
  // item is left alone (FALSE).
  bool SetCategory(const CString& caption, const OdArray<CPropListSubItem*>& editors);
  void SetDimmed() { m_color = RGB(0xC8, 0xC8, 0xC8); }
  void Draw(CDC* dc, const RECT& rect);
  // For a row item: its editor's selected flag (TRUE); a category: FALSE.
  bool SetSelected(bool selected);
  void SetUserData(UINT_PTR data) { m_userData = data; }
  UINT_PTR GetUserData() const { return m_userData; }
  // The number of parents above the item.
  int GetLevel() const;
  bool IsCategory() const { return m_bCategory; }

  CString m_strCaption;
  COLORREF m_color = RGB(0x7D, 0x7D, 0x7D);
  COLORREF m_secondColor = RGB(0x50, 0x50, 0x50);
  CRect m_rcButton;
  CRect m_rcRow;
  bool m_bCollapsed = false;
  bool m_bCategory;
  OdArray<CPropListSubItem*> m_editors;
  CPropListSubItem* m_pEditor = nullptr;
  CPropListItem* m_pParent = nullptr;
  int m_nLevel = 0;
  UINT_PTR m_userData = 0;

 private:
  void DrawCategory(CDC* dc, const RECT& rect);
  void DrawButton(CDC* dc);
};
