/*
 * Operates a dialog through its controls and answers each action with a result that is either done
 * or a refusal with a readable reason. Actions on a control go through reach or reachAny, which
 * turn away missing, hidden and disabled controls, then check the index where one is given, act
 * through vx::win32 and pump messages so that the dialog has reacted before the caller goes on.
 * Overloads that take text find the index and hand it to the overload that takes an index. An
 * action can end the dialog, so callers ask closed afterwards instead of reading that from the
 * result.
 */
#include "user/dialog_robot.h"

#include "mfc/property_sheet.h"
#include "mfc/user_hooks.h"
#include "win32/dialog.h"
#include "win32/windows.h"

namespace vx::user {

namespace {

std::wstring Id(int id) { return std::to_wstring(id); }

// Widens char by char without decoding, which holds only for ASCII text; the action names passed
// in are such literals.
std::wstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// "a combo box", "a list box or a list view".
std::wstring Kinds(std::initializer_list<ControlKind> kinds) {
  std::wstring text;
  size_t n = 0;
  for (ControlKind kind : kinds) {
    // The test sees the old n and the comparison the new one. Of three kinds, the second gets ", "
    // (2 is not 3) and the third gets " or " (3 is 3); a single kind gets no separator.
    if (n++) text += n == kinds.size() ? L" or " : L", ";
    text += Wide(KindPhrase(kind));
  }
  return text;
}

// "control 1101 has no item 5 (it has 3)".
RobotResult OutOfRange(int id, const wchar_t* noun, int index, int count) {
  return RobotResult::Refused(L"control " + Id(id) + L" has no " + noun + L" " + std::to_wstring(index) + L" (it has " +
                              std::to_wstring(count) + L")");
}

// Lets the dialog handle what the action left in the queue (posted
// commands, WM_CLOSE's IDCANCEL).
RobotResult Settled(RobotResult result) {
  // The result was settled before this pump, so what the handlers do here no longer changes it,
  // and the window may be gone afterwards.
  vx::win32::PumpMessages();
  return result;
}

// The action runs while the arguments are evaluated, so the pump comes after it, also when it
// failed halfway and left input in the queue.
RobotResult Settled(bool acted, const std::wstring& failure) {
  return Settled(acted ? RobotResult::Done() : RobotResult::Refused(failure));
}

const wchar_t* CheckWord(int check) {
  switch (check) {
    case BST_CHECKED: return L"checked";
    case BST_INDETERMINATE: return L"indeterminate";
    default: return L"unchecked";
  }
}

bool HasEdit(HWND combo) {
  // The low two style bits are the kind of combo.
  const LONG_PTR type = GetWindowLongPtrW(combo, GWL_STYLE) & CBS_DROPDOWNLIST;
  // CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST 3, so the last serves as the mask above.
  // A drop-down list yields 3 and fails both comparisons, having no edit to type into.
  return type == CBS_DROPDOWN || type == CBS_SIMPLE;
}

}  // namespace

std::wstring DialogRobot::caption() const {
  // Holds 511 characters and the terminator; a longer caption is cut. The zero fill turns a failed
  // read, as on a destroyed window, into an empty caption.
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

ControlState DialogRobot::state(int id) const {
  HWND found = control(id);
  if (found) return ReadControl(found);
  // A missing control is answered with a disabled, invisible state that carries the id asked for,
  // so callers get no null to handle but cannot tell it from a hidden control by those two flags.
  ControlState none;
  none.id = id;
  none.enabled = none.visible = false;
  return none;
}

std::vector<ControlState> DialogRobot::controls() const {
  std::vector<ControlState> states;
  for (HWND control : DialogControls(window)) states.push_back(ReadControl(control));
  return states;
}

int DialogRobot::selection(int id) const {
  const ControlState s = state(id);
  // Where several items are selected, only the first one counts; -1 means that none is.
  return s.selected.empty() ? -1 : s.selected.front();
}

// Writes refusal only when it returns null. The order of the checks decides which reason is given:
// existence, kind, visibility, then enabling, so a control both hidden and disabled is called
// hidden. Picking in a list box with id 7 gives "control 7 is a list box: pick needs a combo box".
HWND DialogRobot::reach(int id, std::initializer_list<ControlKind> kinds, const char* action,
                        RobotResult& refusal) const {
  HWND found = control(id);
  if (!found) {
    refusal = RobotResult::Refused(L"there is no control " + Id(id));
    return nullptr;
  }
  const ControlKind kind = KindOf(found);
  bool fits = false;
  for (ControlKind k : kinds) fits = fits || k == kind;
  if (!fits) {
    refusal = RobotResult::Refused(L"control " + Id(id) + L" is " + Wide(KindPhrase(kind)) + L": " + Wide(action) +
                                   L" needs " + Kinds(kinds));
    return nullptr;
  }
  const ControlState s = ReadControl(found);
  if (!s.visible) {
    refusal = RobotResult::Refused(L"control " + Id(id) + L" is hidden");
    return nullptr;
  }
  if (!s.enabled) {
    refusal = RobotResult::Refused(L"control " + Id(id) + L" is disabled");
    return nullptr;
  }
  return found;
}

RobotResult DialogRobot::byText(int id, const std::wstring& text, std::initializer_list<ControlKind> kinds,
                                const char* action, const wchar_t* noun, ByIndex byIndex) {
  RobotResult refusal;
  HWND target = reach(id, kinds, action, refusal);
  if (!target) return refusal;
  const int index = FindItem(ReadControl(target).items, text);
  if (index < 0) return RobotResult::Refused(L"control " + Id(id) + L" has no " + noun + L" \"" + text + L"\"");
  // ByIndex selects the overload that takes an int. That one runs reach and the range check again,
  // so the index found here gets the same tests as one given by a caller.
  return (this->*byIndex)(id, index);
}

RobotResult DialogRobot::pick(int id, const std::wstring& item) {
  return byText(id, item, {ControlKind::Combo}, "pick", L"item", &DialogRobot::pick);
}

RobotResult DialogRobot::pick(int id, int index) {
  RobotResult refusal;
  HWND combo = reach(id, {ControlKind::Combo}, "pick", refusal);
  if (!combo) return refusal;
  return pickIndex(combo, id, index);
}

// Expects a combo that has already passed reach. It is separate from pick so that select can share
// it without a second lookup.
RobotResult DialogRobot::pickIndex(HWND combo, int id, int index) {
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  // CB_GETCOUNT answers CB_ERR, which is -1, on failure; then every index is refused. With 3
  // items, 0 to 2 pass.
  if (index < 0 || index >= count) return OutOfRange(id, L"item", index, count);
  return Settled(vx::win32::PickComboItem(combo, index), L"the list of control " + Id(id) + L" did not take the pick");
}

RobotResult DialogRobot::type(int id, const std::wstring& text) {
  RobotResult refusal;
  HWND target = reach(id, {ControlKind::Edit, ControlKind::Combo}, "type", refusal);
  if (!target) return refusal;
  if (KindOf(target) == ControlKind::Combo) {
    if (!HasEdit(target)) return RobotResult::Refused(L"control " + Id(id) + L" is a drop-down list: use pick");
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless cbSize is set first. The hwndItem it fills in is the combo's
    // edit child, the window that LeaveEdit needs, not the combo itself.
    info.cbSize = sizeof(info);
    GetComboBoxInfo(target, &info);
    // Leaving the edit is tried only once the typing has succeeded; either failure leads to the
    // same refusal.
    const bool typed = vx::win32::TypeIntoCombo(target, text) && vx::win32::LeaveEdit(info.hwndItem);
    return Settled(typed, L"control " + Id(id) + L" did not take the typing");
  }
  // This test has to stay behind the combo branch: style bits mean different things per class, and
  // 0x0800 is ES_READONLY for an edit but CBS_DISABLENOSCROLL for a combo.
  if (GetWindowLongPtrW(target, GWL_STYLE) & ES_READONLY)
    return RobotResult::Refused(L"control " + Id(id) + L" is read-only");
  const bool typed = vx::win32::TypeIntoEdit(target, text) && vx::win32::LeaveEdit(target);
  return Settled(typed, L"control " + Id(id) + L" did not take the typing");
}

RobotResult DialogRobot::click(int id) {
  RobotResult refusal;
  HWND target = reach(id, {ControlKind::Button, ControlKind::Check, ControlKind::Radio, ControlKind::Static}, "click",
                      refusal);
  if (!target) return refusal;
  // The result tells only whether the click could be made. Unlike check, this does not look at the
  // state of a box afterwards, so clicking a check box twice toggles it twice.
  const bool clicked = KindOf(target) == ControlKind::Static ? vx::win32::ClickStatic(target)
                                                             : vx::win32::ClickButton(target);
  return Settled(clicked, L"control " + Id(id) + L" cannot be reached with the mouse");
}

RobotResult DialogRobot::check(int id, bool checked) {
  RobotResult refusal;
  HWND target = reach(id, {ControlKind::Check, ControlKind::Radio}, checked ? "check" : "uncheck", refusal);
  if (!target) return refusal;
  const int wanted = checked ? BST_CHECKED : BST_UNCHECKED;
  // Clicking a radio button cannot clear it. The refusal comes before the state is read, so it is
  // given even for a button that is already unchecked.
  if (KindOf(target) == ControlKind::Radio && !checked)
    return RobotResult::Refused(L"control " + Id(id) + L" is a radio button: choose another one of its group");
  // A three-state box may need two clicks; a box that does not follow its
  // clicks says so.
  for (int clicks = 0; clicks < 3; ++clicks) {
    // Reading before clicking means that a box already in the wanted state is never clicked.
    // Unchecking an automatic three-state box that is checked goes checked, click, indeterminate,
    // click, unchecked, and the third pass returns here.
    if (static_cast<int>(SendMessageW(target, BM_GETCHECK, 0, 0)) == wanted) return Settled(RobotResult::Done());
    if (!vx::win32::ClickButton(target))
      return Settled(RobotResult::Refused(L"control " + Id(id) + L" cannot be reached with the mouse"));
    // The dialog may set the check mark in its own handler, so the handlers must run before the
    // next read.
    vx::win32::PumpMessages();
    // The click may have closed the dialog. A message to a dead window answers 0, which would read
    // as BST_UNCHECKED, so the loop stops here.
    if (!IsWindow(target)) return RobotResult::Done();
  }
  // Reached after three clicks; the state after the third one has not been read yet.
  const int now = static_cast<int>(SendMessageW(target, BM_GETCHECK, 0, 0));
  if (now == wanted) return Settled(RobotResult::Done());
  return Settled(RobotResult::Refused(L"control " + Id(id) + L" stayed " + CheckWord(now)));
}

RobotResult DialogRobot::select(int id, const std::wstring& item) {
  return byText(id, item, {ControlKind::List, ControlKind::ListView, ControlKind::Combo, ControlKind::Tab}, "select",
                L"item", &DialogRobot::select);
}

RobotResult DialogRobot::select(int id, int index) {
  RobotResult refusal;
  HWND target = reach(id, {ControlKind::List, ControlKind::ListView, ControlKind::Combo, ControlKind::Tab}, "select",
                      refusal);
  if (!target) return refusal;
  switch (KindOf(target)) {
    // Combos and tabs have index checks and refusals of their own, so they leave here; what
    // remains is a list box or a list view.
    case ControlKind::Combo: return pickIndex(target, id, index);
    case ControlKind::Tab: return tab(id, index);
    default: break;
  }
  // Counts the same items that byText searches, so an index found by text and one given directly
  // mean the same entry.
  const int count = static_cast<int>(ReadControl(target).items.size());
  if (index < 0 || index >= count) return OutOfRange(id, L"item", index, count);
  const bool selected = KindOf(target) == ControlKind::List ? vx::win32::SelectListItem(target, index)
                                                            : vx::win32::SelectListViewItem(target, index);
  return Settled(selected, L"item " + std::to_wstring(index) + L" of control " + Id(id) + L" cannot be reached");
}

RobotResult DialogRobot::selectAlso(int id, const std::wstring& item) {
  return byText(id, item, {ControlKind::ListView}, "select", L"item", &DialogRobot::selectAlso);
}

RobotResult DialogRobot::selectAlso(int id, int index) {
  return onListViewItem(id, index, "select", [](HWND view, int item) {
    // The lambda captures nothing and therefore converts to the plain function pointer
    // onListViewItem takes. The extra true is what sets this call apart from the one in select.
    return vx::win32::SelectListViewItem(view, item, true);
  });
}

RobotResult DialogRobot::doubleClick(int id, const std::wstring& item) {
  return byText(id, item, {ControlKind::ListView}, "double-click", L"item", &DialogRobot::doubleClick);
}

RobotResult DialogRobot::doubleClick(int id, int index) {
  return onListViewItem(id, index, "double-click", &vx::win32::DoubleClickListViewItem);
}

// The common path of the list view actions that need one item: act runs only with a visible,
// enabled view and an index in range. action merely words the refusal.
RobotResult DialogRobot::onListViewItem(int id, int index, const char* action, bool (*act)(HWND view, int item)) {
  RobotResult refusal;
  HWND view = reach(id, {ControlKind::ListView}, action, refusal);
  if (!view) return refusal;
  const int count = ListView_GetItemCount(view);
  if (index < 0 || index >= count) return OutOfRange(id, L"item", index, count);
  return Settled(act(view, index), L"item " + std::to_wstring(index) + L" of control " + Id(id) + L" cannot be reached");
}

RobotResult DialogRobot::clickColumn(int id, int column) {
  RobotResult refusal;
  HWND view = reach(id, {ControlKind::ListView}, "click a column of", refusal);
  if (!view) return refusal;
  // The column has no range check here; a false from ClickListViewColumn becomes the refusal.
  return Settled(vx::win32::ClickListViewColumn(view, column),
                 L"column " + std::to_wstring(column) + L" of control " + Id(id) + L" cannot be reached");
}

RobotResult DialogRobot::checkItem(int id, int item, bool checked) {
  RobotResult refusal;
  HWND view = reach(id, {ControlKind::ListView}, checked ? "check" : "uncheck", refusal);
  if (!view) return refusal;
  const ControlState s = ReadControl(view);
  if (s.itemChecks.empty()) return RobotResult::Refused(L"control " + Id(id) + L" has no check boxes");
  if (item < 0 || item >= static_cast<int>(s.items.size()))
    return RobotResult::Refused(L"control " + Id(id) + L" has no item " + std::to_wstring(item));
  if (!vx::win32::CheckListViewItem(view, item, checked))
    return Settled(RobotResult::Refused(L"the check box of item " + std::to_wstring(item) + L" cannot be reached"));
  vx::win32::PumpMessages();
  // The list view's owner can veto or undo the change, so a click that was made proves nothing;
  // the state is read back once the handlers have run.
  if ((ListView_GetCheckState(view, item) > 0) != checked)
    return RobotResult::Refused(L"item " + std::to_wstring(item) + L" of control " + Id(id) + L" stayed " +
                                (checked ? L"unchecked" : L"checked"));
  return RobotResult::Done();
}

RobotResult DialogRobot::editLabel(int id, int item, const std::wstring& text, bool accept) {
  RobotResult refusal;
  HWND view = reach(id, {ControlKind::ListView}, "edit a label of", refusal);
  if (!view) return refusal;
  // A list view without this style opens no label edit, so the reason is given here before any
  // input is made.
  if (!(GetWindowLongPtrW(view, GWL_STYLE) & LVS_EDITLABELS))
    return RobotResult::Refused(L"control " + Id(id) + L" does not let labels be edited");
  if (item < 0 || item >= ListView_GetItemCount(view))
    return RobotResult::Refused(L"control " + Id(id) + L" has no item " + std::to_wstring(item));
  // Success means that the edit was carried out, not that the label now reads text: the dialog may
  // still reject the new label when the edit ends, and it is not read back here.
  return Settled(vx::win32::EditListViewLabel(view, item, text, accept),
                 L"the label of item " + std::to_wstring(item) + L" could not be edited");
}

RobotResult DialogRobot::tab(int id, int index) {
  RobotResult refusal;
  HWND target = reach(id, {ControlKind::Tab}, "tab", refusal);
  if (!target) return refusal;
  const int count = TabCtrl_GetItemCount(target);
  if (index < 0 || index >= count) return OutOfRange(id, L"tab", index, count);
  if (!vx::win32::SelectTab(target, index))
    return Settled(RobotResult::Refused(L"tab " + std::to_wstring(index) + L" cannot be reached"));
  vx::win32::PumpMessages();
  // A dialog can hold on to its page by refusing TCN_SELCHANGING, hence the read back. If the
  // switch destroyed the window there is nothing to compare, and the action counts as done.
  if (IsWindow(target) && TabCtrl_GetCurSel(target) != index)
    return RobotResult::Refused(L"control " + Id(id) + L" stayed on tab " + std::to_wstring(TabCtrl_GetCurSel(target)));
  return RobotResult::Done();
}

RobotResult DialogRobot::tab(int id, const std::wstring& name) {
  return byText(id, name, {ControlKind::Tab}, "tab", L"tab", &DialogRobot::tab);
}

RobotResult DialogRobot::wizardButton(int id, const wchar_t* name) {
  // GetDlgItem searches direct children only, which is where a property sheet keeps its wizard
  // buttons. A sheet hides the buttons a page does not use, so hidden and absent get different
  // reasons.
  HWND button = GetDlgItem(window, id);
  if (!button) return RobotResult::Refused(std::wstring(L"this dialog has no ") + name + L" button (not a wizard)");
  if (!IsWindowVisible(button)) return RobotResult::Refused(std::wstring(L"the ") + name + L" button is not shown");
  if (!IsWindowEnabled(button)) return RobotResult::Refused(std::wstring(L"the ") + name + L" button is disabled");
  return Settled(vx::win32::ClickButton(button), std::wstring(L"the ") + name + L" button cannot be reached");
}

RobotResult DialogRobot::next() { return wizardButton(ID_WIZNEXT, L"Next"); }
RobotResult DialogRobot::back() { return wizardButton(ID_WIZBACK, L"Back"); }
RobotResult DialogRobot::finish() { return wizardButton(ID_WIZFINISH, L"Finish"); }

// The key replaces a button only when there is none. A button that exists but is hidden or
// disabled is refused, because pressing the key could end a dialog that its button would not.
RobotResult DialogRobot::endButton(int id, int key, const wchar_t* name) {
  HWND button = FindControl(window, id);
  if (!button) {
    // No such button: the key does what the dialog manager makes of it.
    vx::win32::KeyPress(key);
    // Done even if the key had no effect; only closed tells whether the dialog ended.
    return Settled(RobotResult::Done());
  }
  if (!IsWindowVisible(button)) return RobotResult::Refused(std::wstring(L"the ") + name + L" button is hidden");
  if (!IsWindowEnabled(button)) return RobotResult::Refused(std::wstring(L"the ") + name + L" button is disabled");
  return Settled(vx::win32::ClickButton(button), std::wstring(L"the ") + name + L" button cannot be reached");
}

// The OK button is IDOK, or else the dialog's default button: Enter would
// press whichever push button has the focus, and a person who says OK means
// the OK button.
HWND DialogRobot::reachAny(int id, RobotResult& refusal) const {
  // Goes through the checks of reach in the same order but without the one for kind, so that drag
  // and wheel also work on custom controls.
  HWND found = control(id);
  if (!found) {
    refusal = RobotResult::Refused(L"there is no control " + Id(id));
    return nullptr;
  }
  if (!IsWindowVisible(found)) {
    refusal = RobotResult::Refused(L"control " + Id(id) + L" is hidden");
    return nullptr;
  }
  if (!IsWindowEnabled(found)) {
    refusal = RobotResult::Refused(L"control " + Id(id) + L" is disabled");
    return nullptr;
  }
  return found;
}

RobotResult DialogRobot::drag(int id, POINT from, POINT to, bool middleButton) {
  RobotResult refusal;
  HWND target = reachAny(id, refusal);
  if (!target) return refusal;
  const auto button = middleButton ? vx::win32::MouseButton::Middle : vx::win32::MouseButton::Left;
  // The points come in client coordinates of the control, while the mouse calls take screen
  // coordinates. Both are copies, so the caller's points stay as they were.
  ClientToScreen(target, &from);
  ClientToScreen(target, &to);
  vx::win32::MouseDown(button, from);
  // The control must handle the button press, and perhaps capture the mouse, before the first move
  // arrives. The pumps after the moves let it follow each one, since waiting mouse moves can be
  // merged into one.
  vx::win32::PumpMessages();
  // Through the half-way point, as a hand moves.
  vx::win32::MouseMove(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  vx::win32::PumpMessages();
  vx::win32::MouseMove(to);
  vx::win32::PumpMessages();
  vx::win32::MouseUp(button, to);
  return Settled(RobotResult::Done());
}

RobotResult DialogRobot::wheel(int id, int notches) {
  RobotResult refusal;
  HWND target = reachAny(id, refusal);
  if (!target) return refusal;
  const POINT centre = vx::win32::ClientCenter(target);
  // The pointer is put over the control first, so that handlers asking for its position find it
  // there.
  vx::win32::MouseMove(centre);
  vx::win32::PumpMessages();
  // One message per notch, as a wheel sends them.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
    // The sign of notches gives the direction: -3 sends three messages of -WHEEL_DELTA each, and 0
    // only moves the pointer.
    vx::win32::MouseWheel(notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA, centre);
    vx::win32::PumpMessages();
  }
  return Settled(RobotResult::Done());
}

RobotResult DialogRobot::ok() {
  int id = IDOK;
  if (!FindControl(window, IDOK)) {
    const LRESULT defaultId = SendMessageW(window, DM_GETDEFID, 0, 0);
    // DM_GETDEFID puts DC_HASDEFID in the high word only if there is a default button, whose id is
    // then the low word. Without one, id stays IDOK, endButton finds no such control and presses
    // Enter instead.
    if (HIWORD(defaultId) == DC_HASDEFID) id = LOWORD(defaultId);
  }
  return endButton(id, VK_RETURN, L"OK");
}
RobotResult DialogRobot::cancel() { return endButton(IDCANCEL, VK_ESCAPE, L"Cancel"); }

RobotResult DialogRobot::close() {
  if (!IsWindow(window)) return RobotResult::Refused(L"the dialog is gone");
  // Takes the route of the close box: default handling turns SC_CLOSE into WM_CLOSE. Being posted,
  // it is handled in the pump of Settled, and a dialog that declines to close still gives Done.
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  return Settled(RobotResult::Done());
}

bool DialogRobot::closed(INT_PTR* result) const {
  // This has to come first, because the calls below need a live window. A destroyed window can no
  // longer be asked for its result, so -1 is reported; result may be null.
  if (!IsWindow(window)) {
    if (result) *result = -1;
    return true;
  }
  return vx::win32::IsDialogEnded(window, result) || vx::mfc::IsModalLoopEnded(window, result);
}

}  // namespace vx::user
