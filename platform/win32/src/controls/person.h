#pragma once
// How the robot's action functions act as a person: through the simulated
// mouse and keyboard of the window system only.
#include <functional>

#include "win32/input.h"
#include "win32/window_pos.h"

namespace vx::win32::controls {

struct Modifiers {
  bool shift = false;
  bool control = false;
};

// The window a person would hit at a client point of `window`: true when
// it is `window` itself (not covered, visible, enabled).
bool Reachable(HWND window, POINT client);
// A click (or double click) at a screen point. A person's separate clicks
// are further apart than the double-click time, so on the test clock the
// clock moves on by that much first.
void ClickScreen(POINT screen, MouseButton button = MouseButton::Left, bool doubleClick = false);
// A click (or double click) at a client point, with modifier keys held.
// False, with nothing done, when the point is not reachable.
bool ClickAt(HWND window, POINT client, MouseButton button = MouseButton::Left, bool doubleClick = false,
             Modifiers modifiers = {});
// The centre of the client area, in client coordinates.
POINT ClientCentre(HWND window);
// Clicks the arrows of a window's own scroll bar (SB_VERT or SB_HORZ) until
// `direction` answers 0: it answers -1 while the window must scroll up
// (left), +1 while it must scroll down (right). False when the bar is
// missing or a click moves nothing.
bool ScrollUntil(HWND window, int bar, const std::function<int()>& direction);
// Presses and releases a key, with modifier keys held.
void PressKey(int virtualKey, Modifiers modifiers = {});
// Whether the window is inside a dialog ("#32770") ancestor.
HWND DialogOf(HWND window);

}  // namespace vx::win32::controls
