// Tab and group order, and IsDialogMessageW.
#include "win32/dialog_nav.h"

#include "win32/input.h"
#include "win32/message_queue.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace {

// Messages of the controls this file drives; the controls define them too.
constexpr UINT kSetSelection = 0x00B1;  // EM_SETSEL
constexpr UINT kClick = 0x00F5;         // BM_CLICK
// Goes into the high word of the WM_COMMAND wParam, next to the control id in the low word.
constexpr WORD kClicked = 0;            // BN_CLICKED

struct Control {
  HWND hwnd;
  DWORD style;
  bool usable;  // visible and enabled
};

// The dialog's controls in order, descending into WS_EX_CONTROLPARENT
// children. Needs the lock.
void Collect(const Window* parent, bool usableParent, std::vector<Control>& out) {
  // A WS_EX_CONTROLPARENT child is not listed itself; its children take its place in the order.
  // Usability is passed down, so the controls on a hidden or disabled page are listed but marked
  // unusable.
  for (HWND h : parent->children) {
    const Window* w = Find(h);
    if (w == nullptr) continue;
    bool usable = usableParent && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
    if (w->exStyle & WS_EX_CONTROLPARENT) {
      Collect(w, usable, out);
      continue;
    }
    out.push_back(Control{h, w->style, usable});
  }
}

// Returns a copy, so callers can send messages without holding the lock. An unknown dialog gives
// an empty list.
std::vector<Control> Controls(HWND dialog) {
  Lock lock(St().mutex);
  std::vector<Control> out;
  if (const Window* d = Find(dialog)) Collect(d, true, out);
  return out;
}

int IndexOf(const std::vector<Control>& list, HWND control) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].hwnd == control) return static_cast<int>(i);
  return -1;
}

// The index of the control itself or, for a window inside a control (the
// edit of a drop-down combo), of the control that holds it.
int IndexOfControl(const std::vector<Control>& list, HWND window) {
  // Climbs one parent at a time until a listed control is found. It stops after a window without
  // WS_CHILD, because GetParent would then give an owner, which is outside this control tree.
  for (HWND w = window; w != nullptr; w = GetParent(w)) {
    const int at = IndexOf(list, w);
    if (at >= 0) return at;
    if (!(GetWindowLongW(w, GWL_STYLE) & WS_CHILD)) break;
  }
  return -1;
}

HWND FindControl(HWND dialog, int id) {
  // A direct child wins over a control with the same id nested in a container; only then is the
  // flattened list searched.
  if (HWND direct = GetDlgItem(dialog, id)) return direct;
  for (const Control& c : Controls(dialog))
    if (GetDlgCtrlID(c.hwnd) == id) return c.hwnd;
  return nullptr;
}

void MoveTo(HWND control) {
  SetFocus(control);
  // Controls that report DLGC_HASSETSEL get their whole text selected, 0 to -1, so typing after a
  // Tab replaces it.
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, kSetSelection, 0, -1);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<Control> list = Controls(dialog);
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  int start = control != nullptr ? IndexOfControl(list, control) : -1;
  int step = previous ? -1 : 1;
  // Without a known start, the search begins at the first control, or at the last when going
  // backwards. Adding n keeps the remainder from going negative: with 5 controls, stepping back
  // from 0 gives (0 - 1 + 5) % 5 = 4.
  int i = start < 0 ? (previous ? n - 1 : 0) : (start + step + n) % n;
  // Runs n times, so the starting control is tried last and is returned when it is the only usable
  // tab stop.
  for (int k = 0; k < n; ++k, i = (i + step + n) % n) {
    const Control& c = list[static_cast<size_t>(i)];
    if (c.usable && (c.style & WS_TABSTOP)) return c.hwnd;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<Control> list = Controls(dialog);
  int n = static_cast<int>(list.size());
  int at = IndexOfControl(list, control);
  // A control outside the dialog's list has no group, so the first or last tab stop is used.
  if (at < 0) return GetNextDlgTabItem(dialog, nullptr, previous);
  // A group starts at the nearest WS_GROUP control at or before this one and ends just before the
  // next. With WS_GROUP on 2 and 5, control 4 belongs to 2 through 4.
  int first = at;
  while (first > 0 && !(list[static_cast<size_t>(first)].style & WS_GROUP)) --first;
  int last = at + 1;
  while (last < n && !(list[static_cast<size_t>(last)].style & WS_GROUP)) ++last;
  int size = last - first;
  for (int k = 1; k < size; ++k) {
    // Wraps inside the group. For first 2, size 3 and control 4, one step forward gives 2 + (2 + 1
    // + 3) % 3 = 2, and one step back gives 2 + (2 - 1 + 3) % 3 = 3.
    int i = first + ((at - first) + (previous ? -k : k) + size * k) % size;
    if (list[static_cast<size_t>(i)].usable) return list[static_cast<size_t>(i)].hwnd;
  }
  return control;
}

// TRUE means the message has been dealt with, including the dispatch at the end, so the caller
// must not dispatch it again. FALSE leaves the message to the caller.
BOOL IsDialogMessageW(HWND dialog, LPMSG message) {
  if (message == nullptr || !IsWindow(dialog)) return FALSE;
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  if (message->message == WM_KEYDOWN) {
    // The control sees the actual key message and can claim it with DLGC_WANTMESSAGE; the key then
    // goes through normal dispatch.
    LRESULT code = SendMessageW(message->hwnd, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message));
    if (!(code & DLGC_WANTMESSAGE)) {
      HWND focus = GetFocus();
      if (focus == nullptr || (focus != dialog && !IsChild(dialog, focus))) focus = message->hwnd;
      switch (message->wParam) {
        case VK_TAB:
          // Leaves the switch, not the function, so the key still reaches the control through the
          // dispatch below.
          if (code & DLGC_WANTTAB) break;
          // With the focus on the dialog itself there is no control to step from, so null starts
          // the search at an end of the order.
          if (HWND next = GetNextDlgTabItem(dialog, focus == dialog ? nullptr : focus, GetKeyState(VK_SHIFT) < 0))
            MoveTo(next);
          return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          bool previous = message->wParam == VK_LEFT || message->wParam == VK_UP;
          HWND next = GetNextDlgGroupItem(dialog, focus, previous);
          if (next != nullptr && next != focus) {
            SetFocus(next);
            // Arrow keys select radio buttons as they move: the newly focused one is also clicked.
            // Other controls only get the focus.
            if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(next, kClick, 0, 0);
          }
          return TRUE;
        }
        case VK_RETURN: {
          int id;
          HWND button;
          LRESULT focusCode = focus == message->hwnd ? code : SendMessageW(focus, WM_GETDLGCODE, 0, 0);
          // A focused push button takes Enter itself; otherwise the dialog's default button does,
          // or IDOK when the dialog names none.
          if (focus != dialog && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            id = GetDlgCtrlID(focus);
            button = focus;
          } else {
            LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
            id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
            button = FindControl(dialog, id);
          }
          // A disabled button swallows the key. With no such button at all, the command is still
          // sent, with a null handle.
          if (button != nullptr && !IsWindowEnabled(button)) return TRUE;
          SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, kClicked), reinterpret_cast<LPARAM>(button));
          return TRUE;
        }
        case VK_ESCAPE: {
          // Escape sends IDCANCEL even when the dialog has no control with that id.
          HWND cancel = FindControl(dialog, IDCANCEL);
          if (cancel != nullptr && !IsWindowEnabled(cancel)) return TRUE;
          SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, kClicked), reinterpret_cast<LPARAM>(cancel));
          return TRUE;
        }
      }
    }
  }
  TranslateMessage(message);
  DispatchMessageW(message);
  return TRUE;
}
