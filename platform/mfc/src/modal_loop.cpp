// CWnd's modal loop, as a frame's print preview runs it.
#include <iostream>

#include "mfc/user_hooks.h"
#include "mfc/wnd.h"
#include "win32/message_queue.h"
#include "win32/window.h"

int CWnd::RunModalLoop(DWORD flags) {
  if (!m_hWnd) return -1;
  m_nFlags |= WF_CONTINUEMODAL;
  m_bLoopEnded = false;
  // Stays the answer unless EndModalLoop supplies another.
  m_nLoopResult = -1;
  if (flags & MLF_SHOWONIDLE) ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
  // Kept apart from m_hWnd, which may change if the window is destroyed while messages are
  // handled.
  const HWND window = m_hWnd;
  if (vx::mfc::HasModalRunner()) {
    const INT_PTR answer = vx::mfc::RunModalWindow(window);
    // If the window has gone or no longer belongs to this object, the object itself may be gone,
    // so return without touching a member.
    if (!::IsWindow(window) || FromHandlePermanent(window) != this) return static_cast<int>(answer);
    if (!m_bLoopEnded) std::cerr << "The modal loop was left open by the user: it ends with -1." << std::endl;
  } else {
    int steps = 0;
    while (ContinueModal() && ::IsWindow(window)) {
      MSG message{};
      if (!::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Nobody is at the keyboard: nothing more can come to end the loop.
        std::cerr << "The modal loop has no more messages to handle: it ends with -1." << std::endl;
        break;
      }
      // The quit message is posted again so that the loop outside this one sees it too.
      if (message.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      vx::win32::ProcessMessage(message);
      if (++steps >= kMaxModalLoopSteps) {
        std::cerr << "The modal loop did not end after " << steps << " messages: it ends with -1." << std::endl;
        break;
      }
    }
  }
  m_nFlags &= ~WF_CONTINUEMODAL;
  return m_bLoopEnded ? m_nLoopResult : -1;
}

void CWnd::EndModalLoop(int result) {
  // Result and flag are stored whether or not a loop is running; only the wake-up depends on
  // WF_CONTINUEMODAL.
  m_nLoopResult = result;
  m_bLoopEnded = true;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    // Wakes a loop waiting for its next message.
    if (m_hWnd) ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
  }
}

// Leaves the caller's result alone until EndModalLoop has been called.
bool CWnd::ModalLoopEnded(INT_PTR* result) const {
  if (!m_bLoopEnded) return false;
  if (result) *result = m_nLoopResult;
  return true;
}
