#pragma once
// How the robot's action functions act as a person: through the simulated
// mouse and keyboard of the window system only.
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
// A click (or double click) at a client point, with modifier keys held.
// False, with nothing done, when the point is not reachable.
bool ClickAt(HWND window, POINT client, MouseButton button = MouseButton::Left, bool doubleClick = false,
             Modifiers modifiers = {});
// The centre of the client area, in client coordinates.
POINT ClientCentre(HWND window);
// Presses and releases a key, with modifier keys held.
void PressKey(int virtualKey, Modifiers modifiers = {});
// Whether the window is inside a dialog ("#32770") ancestor.
HWND DialogOf(HWND window);

}  // namespace vx::win32::controls
