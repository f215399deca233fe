#pragma once
// CPropListSubItem: the editor of one property row of a CPropListBox, the
// base of the in-place value editors. It keeps the row's label and value
// text, the rectangles of its last painting, its selection and edit state
// and its binding to a row of a PublishOptionModel, from which it reads the
// shown value and into which a commit writes.
#include <vector>

#include "mfc/cstring.h"
#include "mfc/dc.h"
#include "mfc/geometry.h"

class CPropListBox;
class OdGiVariant;
struct PublishOptionModel;

class CPropListSubItem {
 public:
  CPropListSubItem() = default;
  explicit CPropListSubItem(CPropListBox* owner) : m_pOwner(owner) {}
  CPropListSubItem(const CPropListSubItem&) = delete;
  CPropListSubItem& operator=(const CPropListSubItem&) = delete;
  virtual ~CPropListSubItem() = default;

  // Writes the control's value into the model; TRUE when it changed.
  virtual bool Commit() { return false; }
  virtual bool OnFirstButton() { return false; }
  virtual bool OnSecondButton() { return false; }
  virtual void ReservedHook1() {}
  virtual void ReservedHook2() {}
  // Hides every in-place control of the editor.
  virtual void HideAll() {}
  // Creates, fills and places the in-place controls for the row's state.
  virtual bool Place() { return false; }
  // A command from one of the editor's controls; TRUE when it committed.
  virtual bool OnCommand(int controlId);
  virtual void DrawValue(CDC* dc);
  // Loads the model's current value into the controls.
  virtual void ShowValue() {}
  // Whether Enter was pressed in the editor's edit box.
  virtual bool IsCommitPending() { return true; }
  virtual bool ReservedQuery() { return false; }

  // Label and value text from the model at the row index (set it first).
  void Bind(PublishOptionModel* row);
  void ResetRowIndex() { m_nRowIndex = 0; }
  void SetEditable(int editable) { m_bEditable = editable; }
  void DrawRow(CDC* dc, const RECT& rect);

  CString m_strLabel;
  CString m_strDescription;
  CString m_strValue;
  COLORREF m_lineColor = RGB(0x50, 0x50, 0x50);
  int m_bEditable = 1;
  int m_bSelected = 0;
  CRect m_rcRow;
  CRect m_rcLabel;
  CRect m_rcValue;
  std::vector<int> m_controlIds;
  CPropListBox* m_pOwner = nullptr;
  PublishOptionModel* m_pModel = nullptr;
  COLORREF m_background = RGB(0xFF, 0xFF, 0xFF);
  bool m_bValueShown = false;
  bool m_bEditBox = false;
  int m_nRowIndex = 0;
  bool m_bRefocus = false;

 protected:
  bool OwnsControl(int id) const;
};

// The text as a variant of type integer ("%d"), double (the host's
// formatting in the drawing's units) or string; FALSE for other types or a
// failed conversion, leaving `text` alone.
bool FormatPropertyValue(const OdGiVariant* value, CString& text);

// The text, or its longest beginning followed by "..." that fits the width
// in the DC's font (just "..." when nothing else fits).
CString ShortenToWidth(CDC* dc, const CString& text, int width);
