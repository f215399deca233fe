#pragma once
// CPropListBox: an owner-drawn list of named properties under category
// rows, with an in-place editor on each property row and a thin scroll bar
// of its own beside it. Create it with Create (LBS_OWNERDRAWVARIABLE), then
// add categories already filled with their editors. When an editor commits
// a changed value the list posts kCommitMessage (wParam: the editor's model
// row) to its parent.
#include <vector>

#include "controls/PropListItem.h"
#include "host/ui/list_box.h"

class CJwUiTextTip;
class CVxPropertiesScrollBar;

class CPropListBox : public CJwUiListBox {
  DECLARE_DYNAMIC(CPropListBox)

 public:
  static constexpr UINT kCategoryDrawnMessage = WM_USER + 100;
  static constexpr UINT kCommitMessage = 0x7301;
  static constexpr int kFirstControlId = 1024;

  CPropListBox();
  ~CPropListBox() override;

  // Adds a category with a row for each editor; other items are ignored.
  void AddItem(CPropListItem* category);
  // Every editor reads its value from the model again at the next paint.
  void RefreshItems();
  virtual bool ShowControlTip(CWnd* control);
  // Shows or hides the scroll bar after a size or row change.
  virtual bool UpdateScrollBar();

  BOOL PreTranslateMessage(MSG* message) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
  LRESULT DoJwUiMessage(JWUI_NOTIFY code, UINT id, LPARAM lParam) override;

  // The id for the next in-place control (each call takes one).
  int TakeControlId() { return m_nNextControlId++; }
  CPropListItem* ItemAt(int row) const;
  CPropListSubItem* SelectedEditor() const;
  void ToggleCategory(int row);
  void SelectRow(int index);
  void EnsureRowVisible(int index);
  void MoveSplitter(int x);
  CVxPropertiesScrollBar* ScrollBar() const { return m_pScrollBar; }

  CJwUiTextTip* m_pTextTip = nullptr;
  int m_bDragging = 0;
  int m_nDragX = 0;
  std::vector<CPropListItem*> m_items;
  int m_nNextControlId = kFirstControlId;
  int m_nCurrentRow = -1;
  int m_nChangedEdit = -1;
  CVxPropertiesScrollBar* m_pScrollBar = nullptr;
  int m_bLayoutPending = 0;

 protected:
  void PreSubclassWindow() override;
  void CreateScrollBar();
  void AddRow(int position, CPropListItem* category, CPropListSubItem* editor, bool last, bool linked);
  void RemoveItem(CPropListItem* item);
  void HideAllEditors();
  void ClearSelection();
  bool NearSplitter(CPoint point, int row) const;
  int RowAt(CPoint point) const;
  void PaintRows();
  // Moves an in-place combo's selection; with the list dropped only when
  // `whileDropped`, and then without the command.
  bool StepCombo(HWND combo, int steps, bool whileDropped);
  bool IsInPlace(HWND window, const char* className) const;

  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hit, UINT message);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  afx_msg void OnShowWindow(BOOL show, UINT status);

  DECLARE_MESSAGE_MAP()
};
