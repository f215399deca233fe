#pragma once
// CJwUiDialog: the host dialog with a name, per-dialog data, a layout that
// follows the dialog's size and its own tooltips.
//
// - Dialog data: values kept under the current profile's key
//   "Dialogs\<dialog name>" (REG_DWORD). Without a name or a profile, reads
//   give the default and writes fail.
// - Placement: StorePixelData writes the window's position and size there
//   ("Left", "Top", "Width", "Height"); OnInitDialog puts the dialog back
//   where it was stored (the size only for a dialog with a sizing frame).
// - Layout: each control registered with the move and stretch operations
//   keeps its rectangle of that moment and, on WM_SIZE, moves or stretches
//   by its percentage of the change of the client size since the first
//   registration (truncated toward zero). Several calls for one control
//   combine; a later percentage for the same edge replaces the earlier one.
// - Extents: minimum and maximum client sizes (0 = no limit), applied to
//   WM_GETMINMAXINFO and to the rectangle dragged in WM_SIZING. LockHeight
//   makes both the current client height.
// - Tooltips: a tooltip of the dialog's own for controls named by id; the
//   mouse messages reach it from PreTranslateMessage.
#include <map>
#include <memory>

#include "host/ui/base_dialog.h"
#include "host/ui/sizing_edges.h"
#include "host/ui/tool_tip.h"

class CJwUiDialog : public CJwUiBaseDialog {
  DECLARE_DYNAMIC(CJwUiDialog)

 public:
  CJwUiDialog();
  explicit CJwUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  ~CJwUiDialog() override;

  // Dialog data.
  void SetDialogName(LPCWSTR name) { m_strDialogName = name ? name : L""; }
  const CString& GetDialogName() const { return m_strDialogName; }
  int GetDialogData(LPCWSTR valueName, int defaultValue) const;
  BOOL SetDialogData(LPCWSTR valueName, int value);
  BOOL StorePixelData();
  // Moves the window to the stored placement; FALSE when none is stored.
  BOOL RestorePixelData();

  // Layout by percentages of the size change.
  void MoveControlX(int id, int percent);
  void MoveControlY(int id, int percent);
  void MoveControlXY(int id, int percentX, int percentY);
  void StretchControlX(int id, int percent);
  void StretchControlY(int id, int percent);
  void StretchControlXY(int id, int percentX, int percentY);
  void RemoveAllControlAnchors();

  // Extents of the client area.
  void SetMinExtent(int width, int height);
  void SetMaxExtent(int width, int height);
  void LockHeight();
  CSize GetMinExtent() const { return m_minExtent; }
  CSize GetMaxExtent() const { return m_maxExtent; }

  // The dialog's own tooltips.
  BOOL EnableToolTips(BOOL enable = TRUE);
  BOOL AddToolTip(int controlId, LPCWSTR text);
  void ActivateToolTips(BOOL activate = TRUE);
  CJwToolTipCtrl* GetToolTips() const { return m_toolTips.get(); }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSizing(UINT edge, LPRECT rect);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
  // Applies the layout to a client size.
  void ApplyControlAnchors(int cx, int cy);
  // The minimum and maximum extents as window sizes.
  CSize ClientToWindowSize(CSize client) const;

  struct ControlAnchor {
    CRect rect;
    int moveX = 0, moveY = 0, stretchX = 0, stretchY = 0;
  };
  ControlAnchor* Anchor(int id);
  void SetControlAnchor(int id, int ControlAnchor::*edge, int percent);

  CString m_strDialogName;
  std::map<int, ControlAnchor> m_controlAnchors;
  CSize m_anchorReference{0, 0};
  CSize m_minExtent{0, 0};
  CSize m_maxExtent{0, 0};
  std::unique_ptr<CJwToolTipCtrl> m_toolTips;

  DECLARE_MESSAGE_MAP()
};
