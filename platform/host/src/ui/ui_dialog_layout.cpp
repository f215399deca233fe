// The percentage layout and the client extents of CJwUiDialog.
#include "host/ui/ui_dialog.h"

namespace {

// Multiplies before dividing, since percent / 100 alone would be 0 below 100. The result is cut
// toward zero: 15 at 50 percent gives 7, and -15 gives -7.
int Share(int delta, int percent) { return delta * percent / 100; }

}  // namespace

// Finds or creates the record of a control; null without a window or such a control. The first
// record also fixes the client size that all later resizing is measured against. Each control's
// rectangle is taken when it is first registered, so register the controls while the dialog still
// has that size.
CJwUiDialog::ControlAnchor* CJwUiDialog::Anchor(int id) {
  CWnd* control = m_hWnd ? GetDlgItem(id) : nullptr;
  if (!control) return nullptr;
  if (m_controlAnchors.empty()) {
    CRect client;
    GetClientRect(&client);
    m_anchorReference = CSize(client.Width(), client.Height());
  }
  auto found = m_controlAnchors.find(id);
  if (found == m_controlAnchors.end()) {
    ControlAnchor anchor;
    control->GetWindowRect(&anchor.rect);
    ScreenToClient(&anchor.rect);
    found = m_controlAnchors.emplace(id, anchor).first;
  }
  return &found->second;
}

// The member pointer picks which percentage to set. A second call for the same control changes
// just that percentage and keeps the recorded rectangle.
void CJwUiDialog::SetControlAnchor(int id, int ControlAnchor::*edge, int percent) {
  if (ControlAnchor* anchor = Anchor(id)) anchor->*edge = percent;
}

void CJwUiDialog::MoveControlX(int id, int percent) { SetControlAnchor(id, &ControlAnchor::moveX, percent); }
void CJwUiDialog::MoveControlY(int id, int percent) { SetControlAnchor(id, &ControlAnchor::moveY, percent); }
void CJwUiDialog::StretchControlX(int id, int percent) { SetControlAnchor(id, &ControlAnchor::stretchX, percent); }
void CJwUiDialog::StretchControlY(int id, int percent) { SetControlAnchor(id, &ControlAnchor::stretchY, percent); }

void CJwUiDialog::MoveControlXY(int id, int percentX, int percentY) {
  MoveControlX(id, percentX);
  MoveControlY(id, percentY);
}

void CJwUiDialog::StretchControlXY(int id, int percentX, int percentY) {
  StretchControlX(id, percentX);
  StretchControlY(id, percentY);
}

// Controls stay where they are. The next registration finds the map empty and takes a new
// reference size.
void CJwUiDialog::RemoveAllControlAnchors() { m_controlAnchors.clear(); }

// Places each control from its recorded rectangle, not its current one, so rounding does not add
// up over many resizes. With a reference width of 400 and cx 500, dx is 100; moveX 50 shifts the
// control 50 to the right, and stretchX 50 makes it 50 wider.
void CJwUiDialog::ApplyControlAnchors(int cx, int cy) {
  if (m_controlAnchors.empty()) return;
  const int dx = cx - m_anchorReference.cx;
  const int dy = cy - m_anchorReference.cy;
  HDWP positions = ::BeginDeferWindowPos(static_cast<int>(m_controlAnchors.size()));
  for (const auto& [id, anchor] : m_controlAnchors) {
    HWND control = ::GetDlgItem(m_hWnd, id);
    // DeferWindowPos returns null on failure, and that handle may not be used again; the remaining
    // controls are then skipped and EndDeferWindowPos is not called.
    if (!control || !positions) continue;
    CRect rect = anchor.rect;
    rect.OffsetRect(Share(dx, anchor.moveX), Share(dy, anchor.moveY));
    rect.right += Share(dx, anchor.stretchX);
    rect.bottom += Share(dy, anchor.stretchY);
    positions = ::DeferWindowPos(positions, control, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (positions) ::EndDeferWindowPos(positions);
}

void CJwUiDialog::OnSize(UINT type, int cx, int cy) {
  CJwUiBaseDialog::OnSize(type, cx, cy);
  // A minimised window reports a client size of 0, which would push the anchored controls out of
  // place.
  if (type != SIZE_MINIMIZED) ApplyControlAnchors(cx, cy);
}

// Extents are client sizes, and 0 or less leaves that direction unlimited. They are read on the
// next sizing message; the window is not resized here.
void CJwUiDialog::SetMinExtent(int width, int height) { m_minExtent = CSize(width, height); }

void CJwUiDialog::SetMaxExtent(int width, int height) { m_maxExtent = CSize(width, height); }

// Makes the current client height both minimum and maximum, leaving the width free. Call it once
// the dialog has its final height.
void CJwUiDialog::LockHeight() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  m_minExtent.cy = client.Height();
  m_maxExtent.cy = client.Height();
}

// Adds the current frame: a 416 by 339 window around a 400 by 300 client has a frame of 16 by 39,
// so a client of 300 by 200 needs 316 by 239.
CSize CJwUiDialog::ClientToWindowSize(CSize client) const {
  CRect window, inner;
  GetWindowRect(&window);
  GetClientRect(&inner);
  return CSize(client.cx + window.Width() - inner.Width(), client.cy + window.Height() - inner.Height());
}

void CJwUiDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  CJwUiBaseDialog::OnGetMinMaxInfo(info);
  if (!info || !m_hWnd) return;
  const CSize minimum = ClientToWindowSize(m_minExtent);
  const CSize maximum = ClientToWindowSize(m_maxExtent);
  // Tests the client extent, because the converted size of an unset extent is still the frame's
  // size and not 0.
  if (m_minExtent.cx > 0) info->ptMinTrackSize.x = minimum.cx;
  if (m_minExtent.cy > 0) info->ptMinTrackSize.y = minimum.cy;
  if (m_maxExtent.cx > 0) info->ptMaxTrackSize.x = maximum.cx;
  if (m_maxExtent.cy > 0) info->ptMaxTrackSize.y = maximum.cy;
}

void CJwUiDialog::OnSizing(UINT edge, LPRECT rect) {
  if (rect && m_hWnd) {
    const CSize minimum = ClientToWindowSize(m_minExtent);
    const CSize maximum = ClientToWindowSize(m_maxExtent);
    // Moves the dragged edge and keeps the opposite one. Dragging the left edge of 100..250 with a
    // least width of 200 sets left to 250 - 200 = 50. The maximum is applied last, so it wins over
    // a larger minimum.
    auto clamp = [](LONG& moving, LONG fixed, int size, int least, int most, bool movingIsLow) {
      int limited = size;
      if (least > 0 && limited < least) limited = least;
      if (most > 0 && limited > most) limited = most;
      if (limited != size) moving = movingIsLow ? fixed - limited : fixed + limited;
    };
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    if (left) clamp(rect->left, rect->right, rect->right - rect->left, m_minExtent.cx > 0 ? minimum.cx : 0,
                    m_maxExtent.cx > 0 ? maximum.cx : 0, true);
    else clamp(rect->right, rect->left, rect->right - rect->left, m_minExtent.cx > 0 ? minimum.cx : 0,
               m_maxExtent.cx > 0 ? maximum.cx : 0, false);
    if (top) clamp(rect->top, rect->bottom, rect->bottom - rect->top, m_minExtent.cy > 0 ? minimum.cy : 0,
                   m_maxExtent.cy > 0 ? maximum.cy : 0, true);
    else clamp(rect->bottom, rect->top, rect->bottom - rect->top, m_minExtent.cy > 0 ? minimum.cy : 0,
               m_maxExtent.cy > 0 ? maximum.cy : 0, false);
  }
  CJwUiBaseDialog::OnSizing(edge, rect);
}
