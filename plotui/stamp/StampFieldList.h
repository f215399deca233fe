#pragma once
// The user-defined fields list: values are edited in place in an edit laid
// over the value cell; what is typed reaches the row at once.
#include <memory>

#include "host/ui/list_ctrl.h"
#include "mfc/controls_basic.h"

class VxPlotListCellEd : public CEdit {
 public:
  VxPlotListCellEd(int row, int column, CString text) : m_row(row), m_column(column), m_startText(std::move(text)) {}
  // Enter, Escape, Delete and Ctrl keys stay with the editor, away from the dialog.
  BOOL PreTranslateMessage(MSG* message) override;
  int Row() const { return m_row; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT create);

  int m_row;
  int m_column;
  CString m_startText;

  DECLARE_MESSAGE_MAP()
};

class CVxListCtrlEx : public CJwUiListCtrl {
 public:
  ~CVxListCtrlEx() override;

  // The row and (display) column under the point, -1 when no cell is.
  int HitTestCell(CPoint point, int& column) const;
  // Opens the editor on a visible cell of a column at least 5 pixels wide.
  void OpenCellEditor(int row, int column);
  void CloseCellEditor();
  bool IsEditing() const { return m_editor != nullptr; }
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  afx_msg void OnCellChanged();
  afx_msg void OnDestroy();

  std::unique_ptr<VxPlotListCellEd> m_editor;
  DWORD m_lastEditorStyle = 0;
  int m_editRow = 0;
  int m_changed = 0;

  DECLARE_MESSAGE_MAP()
};
