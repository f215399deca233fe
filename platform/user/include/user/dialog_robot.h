#pragma once
// The dialog robot: acts on a live dialog only as a person would, through the
// simulated mouse and keyboard (the "as a person would" functions of the
// standard controls), so every notification reaches the dialog in the order
// Windows sends it and the dialog's own handlers answer. It never calls a
// handler and never sets a control's state by message.
//
// Controls are named by id among the dialog's controls, including those of
// the page a property sheet shows (user/control_state.h). Before acting, an
// action checks what a person would see: the control exists, is of a kind
// that takes the action, is visible and enabled, and the item exists. A
// refused action changes nothing and says why. After acting, the robot
// handles the messages the action left in the queue.
//
// What each action sends (the controls' own order):
//   pick      a combo's list opened with the mouse and the item clicked:
//             CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE (only
//             for a new selection)
//   type      a click into the edit, its text selected, the text typed,
//             then Tab: EN_SETFOCUS, EN_UPDATE/EN_CHANGE per character,
//             EN_KILLFOCUS (for a combo's edit CBN_EDITUPDATE/CBN_EDITCHANGE
//             and CBN_KILLFOCUS)
//   click     a left click at the centre: BN_CLICKED
//   check     clicks on a check box until it shows the state (BN_CLICKED
//             each), one click on an unchecked radio button
//   select    a click on a list box item (LBN_SELCHANGE with LBS_NOTIFY) or
//             a list-view item (LVN_ITEMCHANGING/CHANGED, NM_CLICK)
//   selectAlso the same click on a list-view item with Ctrl held
//   doubleClick a double click on a list-view item (NM_CLICK, NM_DBLCLK)
//   clickColumn a click on a list view's column header (HDN_ITEMCLICK,
//             LVN_COLUMNCLICK)
//   checkItem a click on a list-view item's check box
//   editLabel F2 on a selected list-view item, the text typed, Enter or Esc
//             (LVN_BEGINLABELEDIT, LVN_ENDLABELEDIT)
//   tab       a click on a tab: TCN_SELCHANGING, TCN_SELCHANGE
//   next/back/finish  a click on the wizard's button
//   ok/cancel a click on the IDOK / IDCANCEL button; without an IDOK button
//             a click on the dialog's default button (DM_GETDEFID); without
//             either, Enter / Esc
//   close     the close box (WM_SYSCOMMAND SC_CLOSE: WM_CLOSE, IDCANCEL)
//   drag      a button pressed at one point of a control, the mouse moved
//             to another and released there: WM_xBUTTONDOWN, WM_MOUSEMOVE,
//             WM_xBUTTONUP
//   wheel     wheel notches with the mouse over the control's centre:
//             WM_MOUSEWHEEL for each notch
#include <string>
#include <vector>

#include "user/control_state.h"
#include "win32/geometry.h"
#include "win32/types.h"

namespace vx::user {

// Whether an action was done, and why not.
struct RobotResult {
  bool ok = true;
  std::wstring message;  // set when !ok

  explicit operator bool() const { return ok; }
  static RobotResult Done() { return {}; }
  static RobotResult Refused(std::wstring why) { return {false, std::move(why)}; }
};

class DialogRobot {
 public:
  explicit DialogRobot(HWND dialog) : window(dialog) {}

  HWND dialog() const { return window; }
  std::wstring caption() const;
  // Null when the dialog has no control of that id.
  HWND control(int id) const { return FindControl(window, id); }
  // The control's state; a state with a null window when there is none.
  ControlState state(int id) const;
  std::vector<ControlState> controls() const;
  // Shorthands for assertions.
  std::wstring text(int id) const { return state(id).text; }
  int checked(int id) const { return state(id).check; }
  bool enabled(int id) const { return state(id).enabled; }
  bool visible(int id) const { return state(id).visible; }
  // The first selected item's index, -1 when none.
  int selection(int id) const;
  std::vector<std::wstring> items(int id) const { return state(id).items; }

  // Combo boxes: by the item's whole text (without regard to case; digits
  // that name no item are taken as an index) or by index.
  RobotResult pick(int id, const std::wstring& item);
  RobotResult pick(int id, int index);
  // Edits and the edit of a drop-down combo: types the text in place of
  // what is there and leaves the control.
  RobotResult type(int id, const std::wstring& text);
  RobotResult click(int id);
  // Check boxes; radio buttons take only checked == true.
  RobotResult check(int id, bool checked = true);
  // List boxes and list views (combos: pick; tab controls: tab).
  RobotResult select(int id, const std::wstring& item);
  RobotResult select(int id, int index);
  // List views: a click with Ctrl held (the item joins the selection, or
  // leaves it), a double click on an item, a click on a column's header.
  RobotResult selectAlso(int id, const std::wstring& item);
  RobotResult selectAlso(int id, int index);
  RobotResult doubleClick(int id, const std::wstring& item);
  RobotResult doubleClick(int id, int index);
  RobotResult clickColumn(int id, int column);
  RobotResult checkItem(int id, int item, bool checked = true);
  RobotResult editLabel(int id, int item, const std::wstring& text, bool accept = true);
  RobotResult tab(int id, int index);
  // By the tab's text (or digits as an index, as for items).
  RobotResult tab(int id, const std::wstring& tab);
  // Wizard buttons of a property sheet.
  RobotResult next();
  RobotResult back();
  RobotResult finish();
  // Points in the control's client coordinates.
  RobotResult drag(int id, POINT from, POINT to, bool middleButton = false);
  // Positive notches turn the wheel away from the user.
  RobotResult wheel(int id, int notches);
  RobotResult ok();
  RobotResult cancel();
  RobotResult close();

  // True once the dialog was ended (EndDialog) or destroyed; `result` gets
  // the end code (-1 for a dialog destroyed without one).
  bool closed(INT_PTR* result = nullptr) const;

 private:
  // The control when a person could act on it as one of `kinds`; otherwise
  // null and `refusal` says why.
  HWND reach(int id, std::initializer_list<ControlKind> kinds, const char* action, RobotResult& refusal) const;
  using ByIndex = RobotResult (DialogRobot::*)(int id, int index);
  // The action by an item's text: the control reached, the item found, then
  // the action by index.
  RobotResult byText(int id, const std::wstring& text, std::initializer_list<ControlKind> kinds, const char* action,
                     const wchar_t* noun, ByIndex byIndex);
  RobotResult pickIndex(HWND combo, int id, int index);
  // A list view's item reached, then the person's action on it.
  RobotResult onListViewItem(int id, int index, const char* action, bool (*act)(HWND view, int item));
  RobotResult wizardButton(int id, const wchar_t* name);
  RobotResult endButton(int id, int key, const wchar_t* name);
  // A visible, enabled control of any kind, for the mouse.
  HWND reachAny(int id, RobotResult& refusal) const;

  HWND window;
};

}  // namespace vx::user
