// Making dialogs from templates: font, base units, the dialog window, its
// controls and WM_INITDIALOG.
#include <string>

#include "dialog_state.h"
#include "win32/colors.h"
#include "win32/controls/edit.h"
#include "win32/dc.h"
#include "win32/gdi_objects.h"
#include "win32/gdi_text.h"
#include "win32/input.h"
#include "win32/resources.h"
#include "win32/window.h"
#include "win32/window_pos.h"

namespace vx::win32 {
namespace {

using detail::DialogUnitsToPixels;

// Null means the template names no font. Otherwise the caller owns the new font and must delete it
// or hand it on.
HFONT TemplateFont(const DialogTemplate& t) {
  if (!(t.style & DS_SETFONT)) return nullptr;
  // Points become pixels at 96 per inch: 9 points give (864 + 36) / 72 = 12. The minus sign asks
  // for character height rather than cell height.
  const int height = -static_cast<int>(DialogUnitsToPixels(t.pointSize, 96, 72));
  const int weight = t.extended && t.weight ? t.weight : FW_NORMAL;
  const DWORD charset = t.extended ? t.charset : DEFAULT_CHARSET;
  return CreateFontW(height, 0, 0, 0, weight, t.italic, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, t.typeface.c_str());
}

// Four horizontal units make one base width and eight vertical units one base height. Sizes are
// scaled apart from positions, so equal template sizes stay equal in pixels wherever they stand.
// With units.cx 6, x 7 and cx 50 give left 11, width 75 and right 86.
RECT ToPixels(short x, short y, short cx, short cy, SIZE units) {
  RECT r;
  r.left = DialogUnitsToPixels(x, units.cx, 4);
  r.top = DialogUnitsToPixels(y, units.cy, 8);
  r.right = r.left + DialogUnitsToPixels(cx, units.cx, 4);
  r.bottom = r.top + DialogUnitsToPixels(cy, units.cy, 8);
  return r;
}

// The result may point into storage, which must therefore outlive its use. An ordinal that
// DialogItemClassName does not know is passed on as a class atom.
LPCWSTR ClassArgument(const TemplateId& id, std::wstring& storage) {
  if (!id.name.empty()) {
    storage = id.name;
    return storage.c_str();
  }
  storage = DialogItemClassName(id);
  return storage.empty() ? MAKEINTATOM(id.ordinal) : storage.c_str();
}

// The window rectangle of the dialog in the coordinates CreateWindowExW
// takes.
RECT DialogWindowRect(const DialogTemplate& t, DWORD style, DWORD exStyle, HWND parent, SIZE units) {
  RECT r = ToPixels(t.x, t.y, t.cx, t.cy, units);
  // The template gives the client size, so the frame is added around it. This also moves left and
  // top outwards, which keeps the client area at the template's position.
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  const LONG width = r.right - r.left, height = r.bottom - r.top;
  if (style & DS_CENTER) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Centring replaces the template position: a 400-pixel dialog in a work area from 0 to 1920
    // starts at 760.
    r.left = work.left + (work.right - work.left - width) / 2;
    r.top = work.top + (work.bottom - work.top - height) / 2;
  } else if (!(style & WS_CHILD) && parent && !(style & DS_ABSALIGN)) {
    // A popup's template position is relative to the parent's client area, but its creation takes
    // screen coordinates. Child windows already use parent coordinates, and DS_ABSALIGN means the
    // position is a screen one.
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    r.left += origin.x;
    r.top += origin.y;
  }
  r.right = r.left + width;
  r.bottom = r.top + height;
  return r;
}

// On false, the controls already made stay in place, and the caller removes them by destroying the
// dialog.
bool CreateControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t, HFONT font, SIZE units) {
  for (const DialogItemTemplate& item : t.items) {
    std::wstring classStorage;
    const LPCWSTR className = ClassArgument(item.windowClass, classStorage);
    const RECT r = ToPixels(item.x, item.y, item.cx, item.cy, units);
    // An ordinal text names an image resource, which is not shown here.
    const std::wstring text = item.title.name;
    // WS_EX_NOPARENTNOTIFY keeps the dialog from getting WM_PARENTNOTIFY as its controls come and
    // go. The control id travels in the menu argument, as child windows require.
    HWND control = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, className, text.c_str(), item.style,
                                   r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                   item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data()));
    if (!control) {
      if (t.style & DS_NOFAILCREATE) continue;
      return false;
    }
    if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return true;
}

HWND FindDefaultButton(HWND parent) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return child;
  return nullptr;
}

}  // namespace

SIZE DialogBaseUnits(HFONT font) {
  static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  HDC dc = CreateCompatibleDC(nullptr);
  // The previous font goes back into the DC before this returns, because a caller may delete the
  // font next and a selected object must not be deleted.
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE extent{0, 0};
  GetTextExtentPoint32W(dc, kLetters, 52, &extent);
  SelectObject(dc, old);
  DeleteDC(dc);
  // The average letter width, rounded to nearest: 52 letters spanning 390 pixels give 390 / 26 =
  // 15, then (15 + 1) / 2 = 8 for an average of 7.5.
  return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

// The font serves the measurement alone, so it is deleted here. CreateDialogFromTemplate makes its
// own.
SIZE TemplateBaseUnits(const DialogTemplate& t) {
  HFONT font = TemplateFont(t);
  const SIZE units = DialogBaseUnits(font);
  if (font) DeleteObject(font);
  return units;
}

SIZE TemplateClientSize(const DialogTemplate& t) {
  const RECT r = ToPixels(0, 0, t.cx, t.cy, TemplateBaseUnits(t));
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Creates the window hidden, then the controls, then sends WM_INITDIALOG, and shows the result
// last. Messages sent on the way can run code that destroys the dialog, hence the repeated
// IsWindow tests.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC procedure,
                              LPARAM initParam) {
  DWORD style = t.style;
  DWORD exStyle = t.exStyle;
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  if (style & DS_CONTROL) {
    // A DS_CONTROL dialog is a page inside another one: it loses its caption, and
    // WS_EX_CONTROLPARENT lets tab navigation reach its controls.
    style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
    exStyle |= WS_EX_CONTROLPARENT;
  }
  HFONT font = TemplateFont(t);
  const SIZE units = DialogBaseUnits(font);
  const RECT r = DialogWindowRect(t, style, exStyle, parent, units);
  std::wstring classStorage;
  const LPCWSTR className = t.windowClass.IsOrdinal() && t.windowClass.ordinal == 0
                                ? WC_DIALOG
                                : ClassArgument(t.windowClass, classStorage);

  // Lives on this stack frame, which is enough because DefDlgProcW reads it during
  // CreateWindowExW. Its address goes both into the thread's slot and into the create parameter,
  // and the two must match there.
  detail::DialogCreation creation{procedure, font, units};
  // Creation can nest when a window procedure makes another dialog on this thread, so the outer
  // entry is saved and put back.
  detail::DialogCreation* const outer = detail::CurrentDialogCreation();
  detail::CurrentDialogCreation() = &creation;
  HWND dialog = CreateWindowExW(exStyle, className, t.title.c_str(), style & ~static_cast<DWORD>(WS_VISIBLE),
                                r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr, instance,
                                &creation);
  // DefDlgProcW clears the slot when it takes the creation over. From then on the dialog owns the
  // font.
  const bool claimed = detail::CurrentDialogCreation() == nullptr;
  detail::CurrentDialogCreation() = outer;
  if (!dialog || !claimed) {
    // A class whose procedure never reached DefDlgProcW is no dialog.
    if (dialog) DestroyWindow(dialog);
    // Once claimed, the font went with the dialog's WM_NCDESTROY.
    if (font && !claimed) DeleteObject(font);
    return nullptr;
  }

  if (font) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The dialog procedure has already seen messages by now and may have destroyed the window.
  if (!IsWindow(dialog)) return nullptr;
  if (!CreateControls(dialog, instance, t, font, units)) {
    // The dialog's WM_NCDESTROY also deletes the font, so it must not be deleted here.
    DestroyWindow(dialog);
    return nullptr;
  }
  if (HWND button = FindDefaultButton(dialog)) {
    const WORD id = static_cast<WORD>(GetDlgCtrlID(button));
    // Records the button that already looks like the default, so that DM_GETDEFID can report it
    // and SetDefaultId can later demote it.
    detail::UpdateDialogState(dialog, [id](detail::DialogState& s) {
      s.defaultId = id;
      s.hasDefaultId = true;
    });
  }

  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  const LRESULT setFocus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
  if (!IsWindow(dialog)) return nullptr;
  // A nonzero answer asks for the default focus. It is just recorded here, and RestoreFocus
  // applies it once the dialog is activated.
  if (setFocus && first) {
    const bool edit = (SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
    detail::UpdateDialogState(dialog, [first, edit](detail::DialogState& s) {
      s.focus = first;
      s.selectFocusText = edit;
    });
  }
  if (t.style & WS_VISIBLE) ShowDialog(dialog);
  return dialog;
}

void ShowDialog(HWND dialog) {
  // A child dialog is shown without taking the activation or focus from the window around it.
  if (GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD) {
    ShowWindow(dialog, SW_SHOWNA);
    return;
  }
  // A focus the dialog procedure gave while hidden is the one to keep.
  HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus))
    detail::UpdateDialogState(dialog, [focus](detail::DialogState& s) {
      // A focus already recorded after WM_INITDIALOG wins over the current one.
      if (!s.focus) s.focus = focus;
    });
  ShowWindow(dialog, SW_SHOWNORMAL);
  if (GetActiveWindow() != dialog) SetActiveWindow(dialog);
  focus = GetFocus();
  // Activation normally places the focus through WM_ACTIVATE. If the focus is still outside the
  // dialog, WM_SETFOCUS makes DefaultProcessing run RestoreFocus.
  if (!focus || !IsChild(dialog, focus)) SendMessageW(dialog, WM_SETFOCUS, 0, 0);
}

}  // namespace vx::win32

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam) {
  vx::win32::DialogTemplate parsed;
  // A template in memory comes without a length, so the limit is merely a huge number and the
  // caller must pass a complete template.
  if (!vx::win32::ReadDialogTemplate(dialogTemplate, static_cast<size_t>(-1) / 2, parsed)) return nullptr;
  return vx::win32::CreateDialogFromTemplate(instance, parsed, parent, procedure, initParam);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM initParam) {
  HRSRC resource = FindResourceW(instance, templateName, RT_DIALOG);
  if (!resource) return nullptr;
  const void* data = LockResource(LoadResource(instance, resource));
  vx::win32::DialogTemplate parsed;
  // Here the resource size bounds the reading, so a template that runs past it fails and no window
  // is made.
  if (!vx::win32::ReadDialogTemplate(data, SizeofResource(instance, resource), parsed)) return nullptr;
  return vx::win32::CreateDialogFromTemplate(instance, parsed, parent, procedure, initParam);
}

LONG GetDialogBaseUnits() {
  const SIZE units = vx::win32::DialogBaseUnits(nullptr);
  // The horizontal unit goes in the low word, the vertical one in the high word.
  return MAKELONG(units.cx, units.cy);
}
