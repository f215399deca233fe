#pragma once
// Internal focus changes shared by showing, enabling and destroying.
#include "win32/handles.h"

namespace vx::win32::detail {

// Gives the focus of the window's thread to newFocus (null clears it),
// sending WM_KILLFOCUS and WM_SETFOCUS. No lock held.
void MoveFocus(DWORD thread, HWND newFocus);
// Clears the focus of the window's thread when it lies in the window's
// subtree. No lock held.
void ClearFocusWithin(HWND window);

}  // namespace vx::win32::detail
