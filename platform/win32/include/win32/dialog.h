#pragma once
// The dialog manager: dialogs made from templates (win32/dialog_template.h),
// the dialog class WC_DIALOG ("#32770") with DefDlgProcW, modal dialogs and
// EndDialog. Keyboard navigation (IsDialogMessageW, the tab and group order)
// is in win32/dialog_nav.h.
//
// Creating a dialog (CreateDialog*, DialogBox*):
// - The template's font (DS_SETFONT: point size at 96 dpi, weight, italic,
//   charset, face) is created and owned by the dialog (deleted with it);
//   without one the dialog uses SYSTEM_FONT. The base units are measured
//   with GDI as Windows does: the average width of "a".."z" "A".."Z" and
//   the font's tmHeight. Dialog units convert as x * cx / 4, y * cy / 8,
//   rounded to the nearest pixel (MapDialogRect).
// - The template rectangle is the client area; the window rectangle adds
//   the frame the style asks for. A popup is placed relative to the owner's
//   client area (the screen with DS_ABSALIGN, the work area's centre with
//   DS_CENTER); a WS_CHILD dialog relative to its parent. DS_MODALFRAME adds
//   WS_EX_DLGMODALFRAME; DS_CONTROL drops the caption and system menu and
//   adds WS_EX_CONTROLPARENT.
// - The dialog window is made hidden; the dialog procedure is in place from
//   WM_NCCREATE on (a subclasser may replace the window procedure there).
//   Then WM_SETFONT (when the template has a font), the controls in
//   template order (ids, texts, styles, WS_EX_NOPARENTNOTIFY, each given
//   WM_SETFONT), and WM_INITDIALOG (wParam the first WS_TABSTOP control).
//   A TRUE answer gives that control the focus when the dialog is shown (an
//   edit gets its text selected). A control that cannot be made fails the
//   dialog (null) unless DS_NOFAILCREATE. Template menus are not loaded.
// - WS_VISIBLE in the template shows a modeless dialog at once.
//
// DefDlgProcW first calls the dialog procedure (DWLP_DLGPROC): when that
// returns TRUE the message is handled and the result is DWLP_MSGRESULT (the
// return value itself for WM_INITDIALOG, WM_CTLCOLOR*, WM_COMPAREITEM,
// WM_VKEYTOITEM and WM_CHARTOITEM). Otherwise:
// - DM_GETDEFID: MAKELONG(id, DC_HASDEFID) of the default push button (the
//   template's BS_DEFPUSHBUTTON, or what DM_SETDEFID set), 0 without one.
//   DM_SETDEFID: the old default button gets BS_PUSHBUTTON and the new one
//   BS_DEFPUSHBUTTON (BM_SETSTYLE).
// - WM_NEXTDLGCTL: wParam a control (LOWORD(lParam) != 0), or the next
//   (wParam 0) / previous tab item after the focus; it gets the focus, an
//   edit its text selected.
// - WM_CLOSE posts WM_COMMAND(IDCANCEL, BN_CLICKED) unless the IDCANCEL
//   control exists and is disabled.
// - WM_ACTIVATE keeps the focus control while inactive and gives it back
//   on activation (the first tab item when there is none); WM_SETFOCUS on
//   the dialog itself passes the focus on the same way.
// - WM_SETFONT / WM_GETFONT keep the dialog's font.
// - Everything else goes to DefWindowProcW (the dialog class brush is
//   COLOR_3DFACE).
#include "win32/dialog_nav.h"
#include "win32/dialog_template.h"
#include "win32/handles.h"
#include "win32/messages.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// Window words of dialogs.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC (DWLP_MSGRESULT + (int)sizeof(LRESULT))
#define DWLP_USER (DWLP_DLGPROC + (int)sizeof(DLGPROC))
#define DLGWINDOWEXTRA 30

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam);
// The template is the RT_DIALOG resource of the module; null (with
// ERROR_RESOURCE_NAME_NOT_FOUND or ERROR_RESOURCE_TYPE_NOT_FOUND) when it
// has none.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM initParam);
#define CreateDialogW(i, t, p, f) CreateDialogParamW(i, t, p, f, 0)
#define CreateDialogIndirectW(i, t, p, f) CreateDialogIndirectParamW(i, t, p, f, 0)

// Modal: the owner (its top-level window) is disabled, the dialog shown and
// its messages run (vx::win32::RunModalLoop) until EndDialog; then the
// owner is enabled again and the dialog destroyed. Returns the EndDialog
// value, or -1 when the dialog could not be made.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM initParam);
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam);
#define DialogBoxW(i, t, o, f) DialogBoxParamW(i, t, o, f, 0)
#define DialogBoxIndirectW(i, t, o, f) DialogBoxIndirectParamW(i, t, o, f, 0)

// Marks the dialog ended with the result and hides it; the modal loop then
// returns. FALSE for a window that is not a dialog.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog units of the dialog to pixels. FALSE for a window that is not a
// dialog.
BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The base units of the system font: MAKELONG(cx, cy).
LONG GetDialogBaseUnits();

namespace vx::win32 {

// Base units of a font (null: SYSTEM_FONT), measured as described above.
SIZE DialogBaseUnits(HFONT font);
// The base units of a template's font (SYSTEM_FONT without DS_SETFONT).
SIZE TemplateBaseUnits(const DialogTemplate& dialogTemplate);
// The client size in pixels a template asks for.
SIZE TemplateClientSize(const DialogTemplate& dialogTemplate);
// A dialog from a parsed template (what the functions above do after
// reading one).
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND parent,
                              DLGPROC procedure, LPARAM initParam);
// Shows a dialog made hidden: a popup is activated and its focus control
// (or first tab item) focused; a child dialog is only shown.
void ShowDialog(HWND dialog);
// TRUE once EndDialog was called for the dialog; result gets its value.
bool IsDialogEnded(HWND dialog, INT_PTR* result);
// Shows the dialog and handles the thread's messages (through
// ProcessMessage, so the process's message filter sees them) until
// EndDialog or the dialog's destruction. Returns the EndDialog value, -1
// when the dialog was destroyed without it; a WM_QUIT ends the loop and is
// posted again (result -1).
INT_PTR RunModalLoop(HWND dialog);

}  // namespace vx::win32
