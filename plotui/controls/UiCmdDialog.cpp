/*
 * Lays out anchored controls when the dialog changes size and limits the directions in which its
 * frame can be dragged. AddAnchor records a control's starting rectangle and flags, and OnSize
 * computes each new position from that record and the change against m_referenceRect. The recorded
 * rectangles and the reference rectangle must therefore belong to the same client size.
 */
#include "controls/UiCmdDialog.h"

IMPLEMENT_DYNCREATE(CVxUiCmdDialog, CVxUiDialog)

BEGIN_MESSAGE_MAP(CVxUiCmdDialog, CVxUiDialog)
  ON_WM_SIZE()
  ON_WM_SIZING()
END_MESSAGE_MAP()

CVxUiCmdDialog::CVxUiCmdDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CVxUiDialog(templateId, parent, resources) {}

CVxUiCmdDialog::~CVxUiCmdDialog() {
  RemoveAllAnchors();
  m_controlStates.clear();
}

// Division truncates toward zero, so half of -5 is -2. Two thirds multiplies before dividing to
// lose less: 5 gives 3, where 5 / 3 * 2 would give 2.
int CVxUiCmdDialog::AnchorOffset(int delta, unsigned share) {
  switch (share) {
    case VX_ANCHOR_HALF: return delta / 2;
    case VX_ANCHOR_THIRD: return delta / 3;
    case VX_ANCHOR_TWO_THIRDS: return delta * 2 / 3;
    default: return delta;
  }
}

void CVxUiCmdDialog::AddAnchor(int controlId, UINT flags) {
  CWnd* control = GetDlgItem(controlId);
  if (!control) return;
  // The rectangle is taken only when the record is new. A later call for the same control adds
  // flags without moving the starting point, even if the dialog has been resized since.
  std::unique_ptr<VxAnchorRecord>& record = m_anchors[controlId];
  if (!record) {
    record = std::make_unique<VxAnchorRecord>();
    record->controlId = controlId;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    record->left = rect.left;
    record->top = rect.top;
    record->right = rect.right;
    record->bottom = rect.bottom;
  }
  unsigned share = 0;  // the whole change
  // If several shares are given, half wins over a third, and a third over two thirds.
  if (flags & VX_ANCHOR_HALF) share = VX_ANCHOR_HALF;
  else if (flags & VX_ANCHOR_THIRD) share = VX_ANCHOR_THIRD;
  else if (flags & VX_ANCHOR_TWO_THIRDS) share = VX_ANCHOR_TWO_THIRDS;
  const struct {
    UINT flag;
    unsigned VxAnchorRecord::*share;
  } parts[] = {{VX_ANCHOR_MOVE_X, &VxAnchorRecord::moveXShare},
               {VX_ANCHOR_MOVE_Y, &VxAnchorRecord::moveYShare},
               {VX_ANCHOR_GROW_X, &VxAnchorRecord::growXShare},
               {VX_ANCHOR_GROW_Y, &VxAnchorRecord::growYShare}};
  for (const auto& part : parts) {
    // The share goes only to the directions named in this call, so two calls can let one control
    // move by half across and grow by the whole change downwards.
    if (!(flags & part.flag)) continue;
    record->flags |= part.flag;
    (*record).*part.share = share;
  }
}

void CVxUiCmdDialog::RemoveAllAnchors() { m_anchors.clear(); }

void CVxUiCmdDialog::OnSize(UINT, int cx, int cy) {
  Default();
  if (cx == m_currentWidth && cy == m_currentHeight) return;
  m_currentWidth = cx;
  m_currentHeight = cy;
  // Measuring from the reference and not from the last size keeps rounding from adding up. With a
  // reference width of 400 and a new width of 500, dx is 100 and a half share gives 50.
  const int dx = cx - (m_referenceRect.right - m_referenceRect.left);
  const int dy = cy - (m_referenceRect.bottom - m_referenceRect.top);
  if (m_anchors.empty()) return;
  HDWP positions = ::BeginDeferWindowPos(static_cast<int>(m_anchors.size()));
  for (const auto& [id, record] : m_anchors) {
    HWND control = ::GetDlgItem(m_hWnd, id);
    // DeferWindowPos may return a different handle, or null on failure; after a null the rest of
    // the batch is dropped and must not be ended.
    if (!control || !positions) continue;
    CRect rect(record->left, record->top, record->right, record->bottom);
    if (record->flags & VX_ANCHOR_MOVE_X) rect.OffsetRect(AnchorOffset(dx, record->moveXShare), 0);
    if (record->flags & VX_ANCHOR_MOVE_Y) rect.OffsetRect(0, AnchorOffset(dy, record->moveYShare));
    if (record->flags & VX_ANCHOR_GROW_X) rect.right += AnchorOffset(dx, record->growXShare);
    if (record->flags & VX_ANCHOR_GROW_Y) rect.bottom += AnchorOffset(dy, record->growYShare);
    positions = ::DeferWindowPos(positions, control, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (positions) ::EndDeferWindowPos(positions);
}

void CVxUiCmdDialog::OnSizing(UINT, LPRECT rect) {
  if (rect) {
    CRect current;
    GetWindowRect(&current);
    // A direction that is not enabled gets the window's present edges back, so with no flags set
    // the frame cannot be dragged to another size.
    if (!(m_resizeDirections & VX_RESIZE_WIDTH)) {
      rect->left = current.left;
      rect->right = current.right;
    }
    if (!(m_resizeDirections & VX_RESIZE_HEIGHT)) {
      rect->top = current.top;
      rect->bottom = current.bottom;
    }
  }
  // The default handling comes last because it receives the same message, whose rectangle has by
  // now been corrected.
  Default();
}
