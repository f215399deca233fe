// The simulated keyboard and mouse, and the input a person gives.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "win32/colors.h"
#include "win32/error.h"
#include "win32/input.h"
#include "win32/threads.h"
#include "win32/timers.h"
#include "win32/ui_errors.h"
#include "win32/window_pos.h"
#include "window_queue.h"
#include "window_state.h"

using namespace vx::win32;
using namespace vx::win32::detail;

namespace {

bool Down(BYTE state) { return (state & 0x80) != 0; }

// Bit 0x80 of a key's byte means held and bit 1 is the toggle that Caps Lock reads. The toggle
// flips just on a change from up to down, so a repeated press while held leaves it alone. Two
// presses of one key run 0x00, 0x81, 0x01, 0x80, 0x00.
void SetKey(InputState& in, int vk, bool down) {
  BYTE& k = in.keys[vk & 0xFF];
  if (down && !Down(k)) k ^= 1;
  k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
  // The side-neutral modifiers follow either side.
  auto pair = [&](int neutral, int left, int right) {
    // A neutral code is booked on the left key and clears the right one, so that the side keys and
    // the neutral key agree afterwards.
    if (vk == neutral) {
      in.keys[left] = static_cast<BYTE>(down ? (in.keys[left] | 0x80) : (in.keys[left] & ~0x80));
      in.keys[right] &= static_cast<BYTE>(~0x80);
    }
    if (vk == neutral || vk == left || vk == right) {
      // The neutral key is worked out from both sides. With both Shift keys held, releasing
      // VK_LSHIFT leaves VK_SHIFT down until VK_RSHIFT is released too.
      bool any = Down(in.keys[left]) || Down(in.keys[right]);
      in.keys[neutral] = static_cast<BYTE>(any ? (in.keys[neutral] | 0x80) : (in.keys[neutral] & ~0x80));
    }
  };
  pair(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  pair(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  pair(VK_MENU, VK_LMENU, VK_RMENU);
}

int ButtonKey(MouseButton b) { return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON; }

UINT ButtonMessage(MouseButton b, bool down) {
  UINT base = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  // Win32 numbers each button's UP message directly after its DOWN: WM_LBUTTONDOWN is 0x0201 and
  // WM_LBUTTONUP is 0x0202.
  return down ? base : base + 1;
}

// True when `window` itself is the window at the point and the point lies in its client area. A
// point over a child counts for the child, not for the parent, and the right and bottom edges are
// outside, as PtInRect excludes them.
bool OverClient(HWND window, POINT screen) {
  if (WindowFromPoint(screen) != window) return false;
  RECT r;
  GetClientRect(window, &r);
  POINT p = screen;
  ScreenToClient(window, &p);
  return PtInRect(&r, p);
}

// Input posted to the calling thread's own queue is pumped at once, so the window has reacted by
// the time a simulated click or key returns. For another thread, or for 0, nothing is pumped.
// Callers unlock first, because the handlers that run here call back into functions that take the
// same mutex.
void Handle(DWORD thread) {
  if (thread != 0 && thread == GetCurrentThreadId()) PumpMessages();
}

// Leave and hover bookkeeping for a move of the cursor to `screen`.
void TrackMove(POINT screen) {
  std::vector<HWND> left;
  {
    Lock lock(St().mutex);
    // A hover survives small movements. Once the cursor is more than half the hover box away from
    // the anchor on either axis, the wait starts afresh from the new point.
    for (Tracking& t : St().input.tracking)
      if (t.hover && (std::abs(screen.x - t.hoverPoint.x) > GetSystemMetrics(SM_CXMOUSEHOVER) / 2 ||
                      std::abs(screen.y - t.hoverPoint.y) > GetSystemMetrics(SM_CYMOUSEHOVER) / 2)) {
        t.hoverPoint = screen;
        t.hoverStart = GetTickCount64();
      }
    for (const Tracking& t : St().input.tracking)
      if (t.leave) left.push_back(t.hwnd);
  }
  // The loop walks a copy of the handles, because Handle can run window code that calls
  // TrackMouseEvent and changes the tracking list.
  for (HWND h : left) {
    if (OverClient(h, screen)) continue;
    Lock lock(St().mutex);
    // Leave tracking is one-shot. It is disarmed before the message is posted, so a handler of
    // WM_MOUSELEAVE that asks for tracking again is not undone here.
    for (Tracking& t : St().input.tracking)
      if (t.hwnd == h) t.leave = false;
    DWORD thread = PostInput(h, WM_MOUSELEAVE, 0, 0);
    lock.unlock();
    Handle(thread);
  }
  Lock lock(St().mutex);
  std::erase_if(St().input.tracking, [](const Tracking& t) { return !t.leave && !t.hover; });
}

// Finds the window for a mouse message, turns the message into its double-click or non-client form
// where needed, and posts it. With a capture there is no hit test and no WM_SETCURSOR: `hit` stays
// HTCLIENT, so the capturing window gets client coordinates, which may be negative or beyond its
// size.
void Deliver(POINT screen, UINT message) {
  HWND target;
  LRESULT hit = HTCLIENT;
  {
    Lock lock(St().mutex);
    target = St().capture;
  }
  if (target == nullptr) {
    // A window that answers HTTRANSPARENT passes the hit to the window
    // beneath it: a later sibling under the point, else its parent.
    std::vector<HWND> transparent;
    target = WindowFromPointSkipping(screen, transparent);
    for (;;) {
      if (target == nullptr || target == GetDesktopWindow()) return;
      // Sent without the lock, since the window procedure may call any function that takes it.
      hit = SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
      if (hit != HTTRANSPARENT) break;
      transparent.push_back(target);
      target = WindowFromPointSkipping(screen, transparent);
      // Getting back a window that has already answered HTTRANSPARENT means there is nothing new
      // to try. Without this test the loop would not end.
      if (std::find(transparent.begin(), transparent.end(), target) != transparent.end()) return;
    }
    {
      Lock lock(St().mutex);
      // A window that fails the enabled test gets neither WM_SETCURSOR nor the mouse message.
      if (!EnabledChain(Find(target))) return;
    }
    SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, message));
  }
  WPARAM wParam;
  LPARAM lParam;
  Lock lock(St().mutex);
  // Looked up afresh, because the handlers of WM_NCHITTEST and WM_SETCURSOR may have destroyed the
  // window.
  Window* w = Find(target);
  if (w == nullptr) return;
  InputState& in = St().input;
  bool client = hit == HTCLIENT;
  bool isDown = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  if (isDown) {
    ULONGLONG now = GetTickCount64();
    // A press is a double-click if it repeats the last one: same window, same button, close enough
    // in time and place. In the client area the class must also have CS_DBLCLKS; outside it the
    // style doesn't matter.
    bool dbl = in.lastClickValid && in.lastClickWindow == target && in.lastClickMessage == message &&
               now - in.lastClickTime <= GetDoubleClickTime() &&
               std::abs(screen.x - in.lastClickPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(screen.y - in.lastClickPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
               (!client || (w->cls->style & CS_DBLCLKS));
    if (dbl) {
      // Forgetting the click makes a third quick press a plain one instead of a second
      // double-click.
      in.lastClickValid = false;
      // The double-click message lies two above the press: WM_LBUTTONDOWN 0x0201 becomes
      // WM_LBUTTONDBLCLK 0x0203.
      message += 2;
    } else {
      in.lastClickValid = true;
      in.lastClickWindow = target;
      // The plain press message is stored here, so the next press can be compared with it.
      in.lastClickMessage = message;
      in.lastClickTime = now;
      in.lastClickPoint = screen;
    }
  }
  if (client) {
    POINT o = ClientOriginOnScreen(w);
    wParam = MouseKeyState();
    lParam = MAKELPARAM(screen.x - o.x, screen.y - o.y);
  } else {
    // Non-client messages run parallel to the client ones at a fixed distance, 0x0200 - 0x00A0 =
    // 0x0160. So 0x0201 becomes WM_NCLBUTTONDOWN 0x00A1, and a double-click 0x0203 becomes 0x00A3.
    // These carry the hit code in wParam and keep screen coordinates.
    message -= WM_MOUSEMOVE - WM_NCMOUSEMOVE;
    wParam = static_cast<WPARAM>(hit);
    lParam = MAKELPARAM(screen.x, screen.y);
  }
  DWORD thread = PostInput(target, message, wParam, lParam);
  lock.unlock();
  Handle(thread);
}

// The thread whose focus takes keys: the foreground window's, else ours.
DWORD KeyboardThread() {
  Lock lock(St().mutex);
  if (Window* w = Find(St().foreground)) return w->thread;
  return GetCurrentThreadId();
}

// Records the key and posts its message to the focus window of the keyboard thread. The key state
// changes even if there is no queue or window to receive the message. `extra` is merged into
// lParam; TypeText uses it for the character of a VK_PACKET.
void SendKey(int vk, bool down, LPARAM extra) {
  DWORD thread = KeyboardThread();
  Lock lock(St().mutex);
  InputState& in = St().input;
  // Must be read before SetKey overwrites it, as it decides the previous-state bit below.
  bool wasDown = Down(in.keys[vk & 0xFF]);
  if (vk != VK_PACKET) SetKey(in, vk, down);
  ThreadQueue* q = QueueOf(thread);
  if (q == nullptr) return;
  HWND target = q->focus;
  bool alt = Down(in.keys[VK_MENU]), ctrl = Down(in.keys[VK_CONTROL]);
  // Alt without Ctrl makes a system key. VK_MENU is tested by itself because on its release SetKey
  // has already cleared the Alt state.
  bool sys = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU;
  // With no focus window the active window gets the key, always as a system key.
  if (target == nullptr) {
    target = q->active;
    sys = true;
  }
  if (target == nullptr) return;
  // Repeat count 1 sits in the low word, and the scan code field holds the virtual key itself.
  // Releasing 'A' gives 0xC0410001: count 1, 0x41 in bits 16 to 23, and bits 30 and 31 set.
  LPARAM lParam = 1 | (static_cast<LPARAM>(vk & 0xFF) << 16) | extra;
  if (alt) lParam |= 1L << 29;
  // Bit 30 says the key was down before. It is set for every release and for a press that repeats
  // a held key.
  if (!down || wasDown) lParam |= 1L << 30;
  if (!down) lParam |= static_cast<LPARAM>(1u) << 31;
  UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  DWORD owner = PostInput(target, message, static_cast<WPARAM>(vk), lParam);
  lock.unlock();
  Handle(owner);
}

// The US-keyboard key (and whether Shift) that types a character.
bool KeyForChar(wchar_t c, int& vk, bool& shift) {
  shift = false;
  if (c >= L'a' && c <= L'z') {
    vk = 'A' + (c - L'a');
    return true;
  }
  if (c >= L'A' && c <= L'Z') {
    vk = c;
    shift = true;
    return true;
  }
  if (c >= L'0' && c <= L'9') {
    vk = c;
    return true;
  }
  // The position in the string is the digit: '@' is at index 2, so it is typed as Shift with the
  // key '2'.
  static const wchar_t* shiftedDigits = L")!@#$%^&*(";
  for (int i = 0; i < 10; ++i)
    if (c == shiftedDigits[i]) {
      vk = '0' + i;
      shift = true;
      return true;
    }
  struct Oem {
    wchar_t plain, shifted;
    int vk;
  };
  static const Oem oem[] = {{L';', L':', VK_OEM_1},  {L'=', L'+', VK_OEM_PLUS},   {L',', L'<', VK_OEM_COMMA},
                            {L'-', L'_', VK_OEM_MINUS}, {L'.', L'>', VK_OEM_PERIOD}, {L'/', L'?', VK_OEM_2},
                            {L'`', L'~', VK_OEM_3},  {L'[', L'{', VK_OEM_4},     {L'\\', L'|', VK_OEM_5},
                            {L']', L'}', VK_OEM_6},  {L'\'', L'"', VK_OEM_7}};
  for (const Oem& o : oem) {
    if (c == o.plain || c == o.shifted) {
      vk = o.vk;
      shift = c == o.shifted;
      return true;
    }
  }
  switch (c) {
    case L' ': vk = VK_SPACE; return true;
    case L'\r':
    // Both line characters press Enter, so a text with "\r\n" presses it twice.
    case L'\n': vk = VK_RETURN; return true;
    case L'\t': vk = VK_TAB; return true;
    case L'\b': vk = VK_BACK; return true;
  }
  return false;
}

}  // namespace

namespace vx::win32::detail {

// Takes no lock itself. Deliver and MouseWheel hold the state mutex while they call it.
WPARAM MouseKeyState() {
  const BYTE* k = St().input.keys;
  WPARAM mk = 0;
  if (Down(k[VK_LBUTTON])) mk |= MK_LBUTTON;
  if (Down(k[VK_RBUTTON])) mk |= MK_RBUTTON;
  if (Down(k[VK_MBUTTON])) mk |= MK_MBUTTON;
  if (Down(k[VK_SHIFT])) mk |= MK_SHIFT;
  if (Down(k[VK_CONTROL])) mk |= MK_CONTROL;
  return mk;
}

// The reverse of KeyForChar: gives the character a key types with the modifiers held now, or false
// if it types none. It reads the shared key table without locking.
bool CharForKey(UINT vk, LPARAM lParam, wchar_t& ch) {
  if (vk == VK_PACKET) {
    // SendKey was given the character in the upper half of lParam, so the shift brings it back
    // unchanged. A zero character counts as none.
    ch = static_cast<wchar_t>(static_cast<ULONG_PTR>(lParam) >> 32);
    return ch != 0;
  }
  const BYTE* k = St().input.keys;
  bool shift = Down(k[VK_SHIFT]), ctrl = Down(k[VK_CONTROL]), alt = Down(k[VK_MENU]);
  bool caps = (k[VK_CAPITAL] & 1) != 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl with a letter gives a control code, so Ctrl+C is 'C' - 'A' + 1 = 3. With Alt held as
    // well, the letter is typed normally.
    if (ctrl && !alt) {
      ch = static_cast<wchar_t>(vk - 'A' + 1);
      return true;
    }
    // Shift and Caps Lock cancel each other: either one gives a capital, both together a small
    // letter.
    ch = static_cast<wchar_t>((shift != caps) ? vk : vk - 'A' + 'a');
    return true;
  }
  if (ctrl && !alt) {
    if (vk == VK_RETURN) {
      ch = L'\n';
      return true;
    }
    if (vk == VK_BACK) {
      ch = 0x7F;
      return true;
    }
  }
  if (vk >= '0' && vk <= '9') {
    ch = shift ? L")!@#$%^&*("[vk - '0'] : static_cast<wchar_t>(vk);
    return true;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    ch = static_cast<wchar_t>(L'0' + (vk - VK_NUMPAD0));
    return true;
  }
  switch (vk) {
    case VK_SPACE: ch = L' '; return true;
    case VK_RETURN: ch = L'\r'; return true;
    case VK_ESCAPE: ch = 0x1B; return true;
    case VK_BACK: ch = 0x08; return true;
    case VK_TAB: ch = L'\t'; return true;
    case VK_MULTIPLY: ch = L'*'; return true;
    case VK_ADD: ch = L'+'; return true;
    case VK_SUBTRACT: ch = L'-'; return true;
    case VK_DECIMAL: ch = L'.'; return true;
    case VK_DIVIDE: ch = L'/'; return true;
    case VK_OEM_1: ch = shift ? L':' : L';'; return true;
    case VK_OEM_PLUS: ch = shift ? L'+' : L'='; return true;
    case VK_OEM_COMMA: ch = shift ? L'<' : L','; return true;
    case VK_OEM_MINUS: ch = shift ? L'_' : L'-'; return true;
    case VK_OEM_PERIOD: ch = shift ? L'>' : L'.'; return true;
    case VK_OEM_2: ch = shift ? L'?' : L'/'; return true;
    case VK_OEM_3: ch = shift ? L'~' : L'`'; return true;
    case VK_OEM_4: ch = shift ? L'{' : L'['; return true;
    case VK_OEM_5: ch = shift ? L'|' : L'\\'; return true;
    case VK_OEM_6: ch = shift ? L'}' : L']'; return true;
    case VK_OEM_7: ch = shift ? L'"' : L'\''; return true;
  }
  return false;
}

}  // namespace vx::win32::detail

SHORT GetKeyState(int virtualKey) {
  Lock lock(St().mutex);
  BYTE k = St().input.keys[virtualKey & 0xFF];
  return static_cast<SHORT>((Down(k) ? 0x8000 : 0) | (k & 1));
}

// Reports just whether the key is held; unlike GetKeyState it leaves the toggle out.
SHORT GetAsyncKeyState(int virtualKey) {
  Lock lock(St().mutex);
  return static_cast<SHORT>(Down(St().input.keys[virtualKey & 0xFF]) ? 0x8000 : 0);
}

BOOL GetKeyboardState(PBYTE keyState) {
  if (keyState == nullptr) return FALSE;
  Lock lock(St().mutex);
  std::copy(std::begin(St().input.keys), std::end(St().input.keys), keyState);
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  Lock lock(St().mutex);
  *point = St().input.cursor;
  return TRUE;
}

// Stores the position without posting a move or checking leave and hover tracking. A MouseMove to
// the same point afterwards finds the cursor already there and does nothing.
BOOL SetCursorPos(int x, int y) {
  Lock lock(St().mutex);
  St().input.cursor = POINT{x, y};
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (track->dwFlags & TME_QUERY) {
    Lock lock(St().mutex);
    DWORD size = track->cbSize;
    *track = TRACKMOUSEEVENT{size, 0, nullptr, 0};
    // Reports the first tracking entry. If there is none, the structure stays zero apart from its
    // size.
    for (const Tracking& t : St().input.tracking) {
      track->hwndTrack = t.hwnd;
      track->dwFlags = (t.leave ? TME_LEAVE : 0) | (t.hover ? TME_HOVER : 0);
      track->dwHoverTime = t.hoverTime;
      break;
    }
    return TRUE;
  }
  if (!IsWindow(track->hwndTrack)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  POINT cursor;
  GetCursorPos(&cursor);
  // Worked out before the lock is taken, as OverClient goes through public window functions.
  bool over = OverClient(track->hwndTrack, cursor);
  Lock lock(St().mutex);
  auto& list = St().input.tracking;
  auto it = std::find_if(list.begin(), list.end(), [&](const Tracking& t) { return t.hwnd == track->hwndTrack; });
  // Cancelling clears just the kinds named in the flags; the entry goes when neither kind is left.
  if (track->dwFlags & TME_CANCEL) {
    if (it != list.end()) {
      if (track->dwFlags & TME_LEAVE) it->leave = false;
      if (track->dwFlags & TME_HOVER) it->hover = false;
      if (!it->leave && !it->hover) list.erase(it);
    }
    return TRUE;
  }
  if (it == list.end()) {
    list.push_back(Tracking{});
    // The push may have moved the list's storage, so the iterator is taken anew.
    it = list.end() - 1;
    it->hwnd = track->hwndTrack;
  }
  if (track->dwFlags & TME_HOVER) {
    it->hover = true;
    it->hoverTime = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
    it->hoverStart = GetTickCount64();
    it->hoverPoint = cursor;
    WakeAll();
  }
  DWORD thread = 0;
  if (track->dwFlags & TME_LEAVE) {
    if (over) {
      it->leave = true;
    } else {
      // The cursor is already outside, so no later move would count as leaving. The message is
      // posted right away and nothing is armed for it.
      thread = PostInput(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
    }
  }
  // Removes an entry that ended up with nothing to track, such as one added above for a leave that
  // was posted at once.
  if (!it->leave && !it->hover) list.erase(it);
  lock.unlock();
  Handle(thread);
  return TRUE;
}

namespace vx::win32 {

void MouseMove(POINT screen) {
  {
    Lock lock(St().mutex);
    POINT& cursor = St().input.cursor;
    // A move to the current position posts nothing, so the second half of a Click adds no extra
    // WM_MOUSEMOVE.
    if (cursor.x == screen.x && cursor.y == screen.y) return;
    cursor = screen;
  }
  TrackMove(screen);
  Deliver(screen, WM_MOUSEMOVE);
}

void MouseDown(MouseButton button, POINT screen) {
  MouseMove(screen);
  {
    Lock lock(St().mutex);
    // The button is recorded before delivery, so that the MK_ flags of the press include it.
    // MouseUp clears it first in the same way, and its message comes without the flag.
    SetKey(St().input, ButtonKey(button), true);
  }
  Deliver(screen, ButtonMessage(button, true));
}

void MouseUp(MouseButton button, POINT screen) {
  MouseMove(screen);
  {
    Lock lock(St().mutex);
    SetKey(St().input, ButtonKey(button), false);
  }
  Deliver(screen, ButtonMessage(button, false));
}

void Click(MouseButton button, POINT screen) {
  MouseDown(button, screen);
  MouseUp(button, screen);
}

// The second press becomes a double-click message in Deliver if the window qualifies. A matching
// click just before this call would pair with the first press instead, leaving the second a plain
// one.
void DoubleClick(MouseButton button, POINT screen) {
  Click(button, screen);
  Click(button, screen);
}

POINT ClientCenter(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(window, &p);
  return p;
}

// The wheel goes to the keyboard focus, whatever is under the cursor; the window at the point is
// used just when there is no focus. The position stays in screen coordinates.
void MouseWheel(int delta, POINT screen) {
  MouseMove(screen);
  DWORD thread = KeyboardThread();
  HWND target = nullptr;
  {
    Lock lock(St().mutex);
    if (ThreadQueue* q = QueueOf(thread)) target = q->focus;
  }
  if (target == nullptr) target = WindowFromPoint(screen);
  if (target == nullptr || target == GetDesktopWindow()) return;
  Lock lock(St().mutex);
  // The SHORT cast keeps the sign in the high word: -120 is stored as 0xFF88.
  DWORD owner = PostInput(target, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyState(), static_cast<SHORT>(delta)),
                          MAKELPARAM(screen.x, screen.y));
  lock.unlock();
  Handle(owner);
}

void KeyDown(int virtualKey) { SendKey(virtualKey, true, 0); }

void KeyUp(int virtualKey) { SendKey(virtualKey, false, 0); }

// Modifiers go down first and come up in reverse order around the key. One that the caller already
// held is released too, so it should not be asked for again.
void KeyPress(int virtualKey, bool shift, bool control, bool alt) {
  if (shift) KeyDown(VK_SHIFT);
  if (control) KeyDown(VK_CONTROL);
  if (alt) KeyDown(VK_MENU);
  KeyDown(virtualKey);
  KeyUp(virtualKey);
  if (alt) KeyUp(VK_MENU);
  if (control) KeyUp(VK_CONTROL);
  if (shift) KeyUp(VK_SHIFT);
}

void TypeText(const std::wstring& text) {
  for (wchar_t c : text) {
    int vk;
    bool shift;
    if (KeyForChar(c, vk, shift)) {
      bool held;
      {
        Lock lock(St().mutex);
        // If Shift is already held, KeyPress must not press it, because it would also release it
        // and end the caller's hold.
        held = Down(St().input.keys[VK_SHIFT]);
      }
      KeyPress(vk, shift && !held);
    } else {
      // A character without a key travels in the upper 32 bits of lParam, clear of the count and
      // flag bits that SendKey sets below. CharForKey takes it out again.
      LPARAM packet = static_cast<LPARAM>(static_cast<ULONG_PTR>(static_cast<DWORD>(c)) << 32);
      SendKey(VK_PACKET, true, packet);
      SendKey(VK_PACKET, false, packet);
    }
  }
}

// Resets keys, cursor, click history and tracking together, and drops the capture. Focus, active
// window and messages already posted are left as they are.
void ResetInput() {
  Lock lock(St().mutex);
  St().input = InputState{};
  St().capture = nullptr;
}

}  // namespace vx::win32
