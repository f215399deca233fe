#pragma once
// CVxUiCmdDialog: a base for resizable dialogs. A derived dialog switches on,
// from its own OnInitDialog:
// - the anchor layout: each anchored control keeps its place relative to
//   the dialog's edges, moving or stretching by the whole change of the
//   client size or by a half, a third or two thirds of it (truncated toward
//   zero), always measured from the reference client rectangle; the resize
//   directions limit which way the frame may be dragged;
// - control-state persistence: the list items, value, visibility and
//   enabled state of the controls in the control-state table, written to
//   and read from the registry object's key (sub-keys Items, Values,
//   Visible, Enable).
#include <map>
#include <memory>

#include "frame/EdRegistry.h"
#include "host/ui/vx_dialog.h"

// Anchor flags (AddAnchor): what follows the client size, and by how much.
enum : UINT {
  VX_ANCHOR_MOVE_X = 1,
  VX_ANCHOR_MOVE_Y = 2,
  VX_ANCHOR_GROW_Y = 4,
  VX_ANCHOR_GROW_X = 8,
  VX_ANCHOR_HALF = 16,        // half of the change
  VX_ANCHOR_THIRD = 32,       // a third
  VX_ANCHOR_TWO_THIRDS = 64,  // two thirds; none of the three: the whole change
};

// Resize directions.
enum : unsigned { VX_RESIZE_HEIGHT = 4, VX_RESIZE_WIDTH = 8 };

// Control-state flags: which parts of a control's state are kept.
enum : unsigned {
  VX_STATE_VALUE = 1,    // check state of a button, else the window text
  VX_STATE_ITEMS = 2,    // the strings of a combo box or list box
  VX_STATE_VISIBLE = 4,
  VX_STATE_ENABLED = 8,
};

struct VxAnchorRecord {
  int controlId = 0;
  // The control's rectangle in client coordinates when it was first anchored.
  int left = 0, top = 0, right = 0, bottom = 0;
  unsigned flags = 0;
  // Per flag: VX_ANCHOR_HALF, _THIRD, _TWO_THIRDS or 0 (the whole change).
  unsigned moveXShare = 0, moveYShare = 0, growXShare = 0, growYShare = 0;
};

class CVxUiCmdDialog : public CVxUiDialog {
  DECLARE_DYNCREATE(CVxUiCmdDialog)

 public:
  explicit CVxUiCmdDialog(UINT templateId = 0, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  ~CVxUiCmdDialog() override;

  // Anchors a control by the flags; calls for one control combine. Nothing
  // for a control the dialog lacks.
  void AddAnchor(int controlId, UINT flags);
  void RemoveAllAnchors();

  // Both always return TRUE.
  virtual BOOL LoadControlStates();
  virtual BOOL SaveControlStates();

  // What offset a change of `delta` pixels gives with a share.
  static int AnchorOffset(int delta, unsigned share);

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSizing(UINT edge, LPRECT rect);

  std::map<int, unsigned> m_controlStates;  // control id -> VX_STATE_* flags
  unsigned m_resizeDirections = 0;          // VX_RESIZE_*
  RECT m_referenceRect{0, 0, 0, 0};
  int m_currentWidth = 0;
  int m_currentHeight = 0;
  std::map<int, std::unique_ptr<VxAnchorRecord>> m_anchors;
  CVxEdRegistry m_registry;

  DECLARE_MESSAGE_MAP()
};
