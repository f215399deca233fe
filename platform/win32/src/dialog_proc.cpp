// The dialog class and DefDlgProcW.
#include "dialog_state.h"
#include "win32/colors.h"
#include "win32/controls/button.h"
#include "win32/controls/edit.h"
#include "win32/cursors.h"
#include "win32/gdi_objects.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/paint.h"
#include "win32/window.h"

namespace vx::win32::detail {
namespace {

bool IsDescendantOf(HWND dialog, HWND window) { return window && (window == dialog || IsChild(dialog, window)); }

// True when the control reports at least one of the bits in code.
bool IsPushButton(HWND control, UINT code) { return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & code) != 0; }

// Replaces the type bits and keeps the rest of the low style word, such as alignment. The final
// TRUE redraws the button.
void SetButtonType(HWND button, DWORD type) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE)) & 0xFFFF;
  SendMessageW(button, BM_SETSTYLE, (style & ~static_cast<DWORD>(BS_TYPEMASK)) | type, TRUE);
}

// The first descendant answering the code, depth first.
HWND FindByCode(HWND parent, UINT code) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPushButton(child, code)) return child;
    if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
      if (HWND found = FindByCode(child, code)) return found;
  }
  return nullptr;
}

void FocusControl(HWND control, bool selectText) {
  SetFocus(control);
  // The range 0 to -1 selects the whole text. Controls that do not report DLGC_HASSETSEL never get
  // the message.
  if (selectText && (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
    SendMessageW(control, EM_SETSEL, 0, -1);
}

// Gives the focus back to the control the dialog keeps, or its first tab
// item.
void RestoreFocus(HWND dialog) {
  const std::optional<DialogState> state = GetDialogState(dialog);
  // The remembered control may have been destroyed or moved elsewhere since, so it is checked
  // before use.
  HWND target = state && IsWindow(state->focus) && IsChild(dialog, state->focus) ? state->focus : nullptr;
  const bool select = target && state->selectFocusText;
  // Cleared before the focus moves, so the initial text selection happens once and later
  // activations leave the user's selection alone.
  UpdateDialogState(dialog, [](DialogState& s) { s.selectFocusText = false; });
  if (!target) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (target && IsWindowEnabled(target)) FocusControl(target, select);
}

// Moves the default look from the old button to the new one. The id is stored even when no button
// carries it, so DM_GETDEFID still reports it.
LRESULT SetDefaultId(HWND dialog, WORD id) {
  const std::optional<DialogState> state = GetDialogState(dialog);
  if (state && state->hasDefaultId) {
    HWND old = GetDlgItem(dialog, state->defaultId);
    // Setting the same id again must not demote the button, and one that no longer looks like the
    // default needs no change.
    if (old && state->defaultId != id && IsPushButton(old, DLGC_DEFPUSHBUTTON)) SetButtonType(old, BS_PUSHBUTTON);
  }
  HWND button = GetDlgItem(dialog, id);
  if (button && IsPushButton(button, DLGC_UNDEFPUSHBUTTON)) SetButtonType(button, BS_DEFPUSHBUTTON);
  UpdateDialogState(dialog, [id](DialogState& s) {
    s.defaultId = id;
    s.hasDefaultId = true;
  });
  return TRUE;
}

// Messages whose handled result is the dialog procedure's return value.
bool ReturnsDirectly(UINT message) {
  return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
         message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM;
}

LRESULT DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCDESTROY: {
      // The copy is taken before the entry is deleted, since it holds the font to release. A font
      // set through WM_SETFONT belongs to its sender and is left alone.
      const std::optional<DialogState> state = GetDialogState(dialog);
      DeleteDialogState(dialog);
      if (state && state->ownedFont) DeleteObject(state->ownedFont);
      return DefWindowProcW(dialog, message, wParam, lParam);
    }
    case DM_GETDEFID: {
      const std::optional<DialogState> state = GetDialogState(dialog);
      // A plain 0 lacks DC_HASDEFID in the high word, which tells the caller that there is no
      // default id.
      if (!state || !state->hasDefaultId) return 0;
      return MAKELRESULT(state->defaultId, DC_HASDEFID);
    }
    case DM_SETDEFID:
      return SetDefaultId(dialog, static_cast<WORD>(wParam));
    case DM_REPOSITION:
      return 0;
    case WM_NEXTDLGCTL: {
      // The message has two forms. With a nonzero low word in lParam, wParam is the control
      // itself; otherwise wParam is a direction, where nonzero means the previous tab item.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
      if (target && IsDescendantOf(dialog, target)) FocusControl(target, true);
      return 0;
    }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // A disabled Cancel button blocks closing. Without such a button the command is still
      // posted, with a null control handle.
      if (cancel && !IsWindowEnabled(cancel)) return 0;
      // Closing becomes a Cancel command, so the dialog procedure decides whether the dialog ends;
      // nothing is destroyed here.
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_ACTIVATE:
      // Losing activation saves the focused control, and gaining it again gives the focus back
      // through RestoreFocus.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(dialog, focus)) UpdateDialogState(dialog, [focus](DialogState& s) { s.focus = focus; });
      } else {
        RestoreFocus(dialog);
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(dialog);
      return 0;
    case WM_SETFONT: {
      HFONT font = reinterpret_cast<HFONT>(wParam);
      // Changes what WM_GETFONT answers but not ownedFont, so the template's font is still deleted
      // with the dialog.
      UpdateDialogState(dialog, [font](DialogState& s) { s.font = font; });
      if (LOWORD(lParam)) InvalidateRect(dialog, nullptr, TRUE);
      return 0;
    }
    case WM_GETFONT: {
      const std::optional<DialogState> state = GetDialogState(dialog);
      return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    }
    default:
      return DefWindowProcW(dialog, message, wParam, lParam);
  }
}

void RegisterDialogClass() {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof(cls);
  cls.style = CS_DBLCLKS | CS_SAVEBITS;
  cls.lpfnWndProc = DefDlgProcW;
  // The extra window bytes hold the DWLP_ values, among them the dialog procedure and the message
  // result that DefDlgProcW uses. A class with fewer could not store them.
  cls.cbWndExtra = DLGWINDOWEXTRA;
  // A system colour stands in for a brush handle when 1 is added to its index.
  cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
  cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  cls.lpszClassName = WC_DIALOG;
  RegisterClassExW(&cls);
}

// The comma expression hands over the registration function during static initialisation; the
// value itself is always true.
const bool kDialogClassInstalled = (AddSystemClasses(&RegisterDialogClass), true);

}  // namespace
}  // namespace vx::win32::detail

using namespace vx::win32::detail;

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)kDialogClassInstalled;
  if (message == WM_NCCREATE) {
    DialogCreation*& creation = CurrentDialogCreation();
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // Other windows can be created while a creation is pending, so the create parameter must be
    // the very object in the slot before this window claims it.
    if (creation && create && create->lpCreateParams == creation) {
      DialogState state;
      state.font = creation->ownedFont;
      state.ownedFont = creation->ownedFont;
      state.baseUnits = creation->baseUnits;
      CreateDialogState(dialog, state);
      // Set before the lookup below, so the dialog procedure already receives this WM_NCCREATE.
      SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(creation->procedure));
      // Tells CreateDialogFromTemplate that the state, and with it the font, now belongs to this
      // window.
      creation = nullptr;
    }
  }
  // Read again for each message, so a procedure replaced through DWLP_DLGPROC takes effect with
  // the next one.
  const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  if (procedure) {
    // Cleared first, so a procedure that handles a message without setting a result answers 0 and
    // not a leftover value.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    const INT_PTR handled = procedure(dialog, message, wParam, lParam);
    if (handled) {
      if (ReturnsDirectly(message)) return handled;
      // The procedure may have destroyed the dialog.
      return IsWindow(dialog) ? GetWindowLongPtrW(dialog, DWLP_MSGRESULT) : 0;
    }
    // The procedure returned FALSE because it chose the focus itself. Without a procedure the
    // answer is TRUE, which asks for the default focus.
    if (message == WM_INITDIALOG) return FALSE;
  }
  if (message == WM_INITDIALOG) return TRUE;
  return DefaultProcessing(dialog, message, wParam, lParam);
}

// Marks and hides the dialog but does not destroy it. RunModalLoop picks the result up, and
// RunDialog destroys the window. Returns FALSE for a window without dialog state.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  const bool known = UpdateDialogState(dialog, [result](DialogState& s) {
    s.ended = true;
    s.result = result;
  });
  if (!known) return FALSE;
  ShowWindow(dialog, SW_HIDE);
  // Wakes a modal loop waiting for its next message.
  PostMessageW(dialog, WM_NULL, 0, 0);
  return TRUE;
}

// Converts in place with the base units measured at creation: with a width unit of 7, a right edge
// of 50 becomes (350 + 2) / 4 = 88.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  const std::optional<DialogState> state = GetDialogState(dialog);
  if (!state || !rect) return FALSE;
  const auto map = DialogUnitsToPixels;
  rect->left = map(rect->left, state->baseUnits.cx, 4);
  rect->right = map(rect->right, state->baseUnits.cx, 4);
  rect->top = map(rect->top, state->baseUnits.cy, 8);
  rect->bottom = map(rect->bottom, state->baseUnits.cy, 8);
  return TRUE;
}

namespace vx::win32 {

// The output is written when the dialog has ended and left untouched otherwise.
bool IsDialogEnded(HWND dialog, INT_PTR* result) {
  const std::optional<detail::DialogState> state = detail::GetDialogState(dialog);
  if (!state || !state->ended) return false;
  if (result) *result = state->result;
  return true;
}

}  // namespace vx::win32
