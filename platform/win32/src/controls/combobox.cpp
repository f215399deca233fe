// The "ComboBox" class: creation, layout, the CB_ messages and the text.
#include "combobox.h"

#include <algorithm>

#include "listbox.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/controls/edit.h"

namespace vx::win32::controls {
// Joins an inner edit, which the drop-down list style lacks, and a list box that stores the items
// into one control. Handle makes both through Create, forwards the item messages through
// ListMessage and answers the rest itself. The combo keeps its own selection index in step with
// the list's; Commit and ShowSelection carry a new one to the list, the edit and the screen. The
// inner windows report back through WM_COMMAND and the kList messages. Unless the combo is simple,
// its window stays at the closed height, and droppedHeight remembers the height it was asked for.
ComboBox::ComboBox(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {
  fieldHeight = FontHeight(Font()) + 2;
}

// Works in a fixed order: the field height is settled first, since the closed height is wanted
// near the end, then the edit and the list are made, and Layout comes last.
void ComboBox::Create(const CREATESTRUCTW& create) {
  HWND self = Window();
  DWORD style = create.style;
  droppedHeight = create.cy;
  if (style & (WS_VSCROLL | WS_HSCROLL)) {
    // Scroll bars asked of a combo belong to its drop-down list, not to the
    // selection field's frame.
    SetWindowLongW(self, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL)));
    // SWP_FRAMECHANGED makes the window work out its frame again without the scroll bars.
    // SWP_NOSIZE also keeps WM_WINDOWPOSCHANGING from touching droppedHeight.
    SetWindowPos(self, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  if (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
    // The selection field is measured as item -1.
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(Id());
    mis.itemID = static_cast<UINT>(-1);
    mis.itemWidth = static_cast<UINT>(create.cx);
    // The field is measured without its 2 extra pixels, which are added back below: 18 is offered
    // as 16, and an answer of 20 gives 22. A parent that leaves the value alone keeps 18.
    mis.itemHeight = static_cast<UINT>(fieldHeight - 2);
    if (NotifyWindow() != nullptr)
      SendMessageW(NotifyWindow(), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    fieldHeight = static_cast<int>(mis.itemHeight) + 2;
  }
  // The low two bits hold the kind as a number: simple is 1, drop-down 2 and drop-down list 3.
  // They have to be compared as a whole, since 3 contains the bits of the other two.
  if ((style & 3) != CBS_DROPDOWNLIST) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_LEFT | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                      ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) | ((style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
    edit = CreateWindowExW(0, WC_EDITW, L"", editStyle, 0, 0, 1, 1, self,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_COMBOEDIT)), create.hInstance, nullptr);
    if (edit != nullptr) {
      // The edit's own procedure is replaced, and the old one is kept as a property on the edit's
      // window.
      LONG_PTR original = SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
      SetPropW(edit, kOriginalEditProc, reinterpret_cast<HANDLE>(original));
    }
  }
  DWORD listStyle = WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_COMBOBOX | LBS_NOINTEGRALHEIGHT |
                    ((style & CBS_SORT) ? LBS_SORT : 0) | ((style & CBS_HASSTRINGS) ? LBS_HASSTRINGS : 0) |
                    ((style & CBS_OWNERDRAWFIXED) ? LBS_OWNERDRAWFIXED : 0) |
                    ((style & CBS_OWNERDRAWVARIABLE) ? LBS_OWNERDRAWVARIABLE : 0) |
                    ((style & CBS_DISABLENOSCROLL) ? LBS_DISABLENOSCROLL : 0);
  // Passed as the creation parameter. It may live on the stack because CreateWindowExW handles the
  // list's creation messages before it returns.
  ComboListCreate params{self, NotifyWindow()};
  // A simple combo shows its list permanently as a child. The others get a popup, which can reach
  // beyond the parent's area, with the tool window style that keeps it off the taskbar.
  if ((style & 3) == CBS_SIMPLE)
    list = CreateWindowExW(0, WC_COMBOLBOXW, L"", listStyle | WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, self, nullptr,
                           create.hInstance, &params);
  else
    list = CreateWindowExW(WS_EX_TOOLWINDOW, WC_COMBOLBOXW, L"", listStyle | WS_POPUP, 0, 0, 1, 1, self, nullptr,
                           create.hInstance, &params);
  // Created with its dropped height, the combo shows its closed one.
  if ((style & 3) != CBS_SIMPLE)
    SetWindowPos(self, nullptr, 0, 0, create.cx, ClosedHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Simple combos skip the resize above, so the layout is asked for here whatever the style.
  Layout();
}

std::wstring ComboBox::ItemText(int index) const {
  // Doubles as the range check: a bad index gives LB_ERR, so the items access below stays in
  // bounds.
  LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return L"";
  auto* state = StateOf<ListBox>(list);
  // An owner-drawn list without LBS_HASSTRINGS holds item data and no text.
  if (state == nullptr || !state->HasStrings()) return L"";
  return state->items[static_cast<size_t>(index)].text;
}

int ComboBox::Count() const { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

void ComboBox::ShowSelection() {
  if (edit != nullptr) {
    // Setting the text makes the edit send its change notifications at once, through WM_COMMAND.
    // The flag has them ignored, so that showing a selection is not mistaken for typing.
    settingText = true;
    SetWindowTextW(edit, selection >= 0 ? ItemText(selection).c_str() : L"");
    settingText = false;
    // From 0 to -1 selects the whole text.
    if (hasFocus) SendMessageW(edit, EM_SETSEL, 0, -1);
  }
  Invalidate();
}

void ComboBox::Commit(int index) {
  // An index out of range clears the selection: with 3 items, 2 is kept and 3 becomes -1. No
  // notification is sent here; callers that need one send it themselves.
  selection = index >= 0 && index < Count() ? index : -1;
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  ShowSelection();
}

// The messages that are the list's, with the combo's selection kept.
LRESULT ComboBox::ListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  static const struct {
    UINT cb, lb;
  } kMap[] = {
      {CB_ADDSTRING, LB_ADDSTRING},
      {CB_INSERTSTRING, LB_INSERTSTRING},
      {CB_DELETESTRING, LB_DELETESTRING},
      {CB_GETCOUNT, LB_GETCOUNT},
      {CB_GETLBTEXT, LB_GETTEXT},
      {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
      {CB_SETITEMDATA, LB_SETITEMDATA},
      {CB_GETITEMDATA, LB_GETITEMDATA},
      {CB_FINDSTRING, LB_FINDSTRING},
      {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
      {CB_GETTOPINDEX, LB_GETTOPINDEX},
      {CB_SETTOPINDEX, LB_SETTOPINDEX},
      {CB_INITSTORAGE, LB_INITSTORAGE},
      {CB_GETHORIZONTALEXTENT, LB_GETHORIZONTALEXTENT},
      {CB_SETHORIZONTALEXTENT, LB_SETHORIZONTALEXTENT},
      {CB_SETLOCALE, LB_SETLOCALE},
      {CB_GETLOCALE, LB_GETLOCALE},
  };
  // Stays 0 for a message that is not in the table, so a newly forwarded message needs an entry
  // there as well as a case in Handle.
  UINT lb = 0;
  for (const auto& m : kMap)
    if (m.cb == message) lb = m.lb;
  LRESULT result = SendMessageW(list, lb, wParam, lParam);
  // The list may have called out to the parent while it worked, and the combo may have been
  // destroyed by then. The result is a local, so it can still be returned.
  if (Gone()) return result;
  int index = static_cast<int>(wParam);
  switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
      // The list's selection moves with insertions; keep ours with it.
      selection = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
      break;
    case CB_DELETESTRING:
      if (result == LB_ERR) break;
      // With selection 2, deleting item 2 gives -1, deleting item 0 gives 1 and deleting item 4
      // changes nothing. The edit's text is left alone when the selected item goes.
      if (index == selection) {
        selection = -1;
        Invalidate();
      } else if (index < selection) {
        --selection;
      }
      break;
  }
  return result;
}

LRESULT ComboBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case WM_CREATE: Create(*reinterpret_cast<const CREATESTRUCTW*>(lParam)); return 0;
    case WM_DESTROY:
      // The list of a simple combo is a child and goes with its parent; the popup has to be
      // destroyed here unless it is gone already.
      if (list != nullptr && IsWindow(list) && !Simple()) DestroyWindow(list);
      return 0;
    case WM_WINDOWPOSCHANGING: {
      // The height given is the dropped height; the combo keeps its closed
      // height, as on Windows.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
      if (pos != nullptr && !(pos->flags & SWP_NOSIZE) && !Simple()) {
        // With a closed height of 20, a request for 200 is remembered and the window stays at 20.
        // A request for exactly 20 is not taken as a dropped height, so the combo's own resizes do
        // not overwrite it.
        if (pos->cy != ClosedHeight()) droppedHeight = pos->cy;
        pos->cy = ClosedHeight();
      }
      return 0;
    }
    case WM_SIZE: Layout(); return 0;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      if (edit != nullptr) SendMessageW(edit, WM_SETFONT, wParam, 0);
      SendMessageW(list, WM_SETFONT, wParam, 0);
      // Must come before the resize, which asks for the closed height. An owner-drawn field keeps
      // its measured height whatever the font.
      if (!OwnerDraw()) fieldHeight = FontHeight(Font()) + 2;
      if (!Simple()) {
        // The closed height follows the font's.
        RECT r{};
        GetWindowRect(self, &r);
        SetWindowPos(self, nullptr, 0, 0, r.right - r.left, ClosedHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      Layout();
      if (LOWORD(lParam)) Invalidate();
      return 0;

    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_GETCOUNT:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_SETITEMDATA:
    case CB_GETITEMDATA:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_GETTOPINDEX:
    case CB_SETTOPINDEX:
    case CB_INITSTORAGE:
    case CB_GETHORIZONTALEXTENT:
    case CB_SETHORIZONTALEXTENT:
    case CB_SETLOCALE:
    case CB_GETLOCALE: return ListMessage(message, wParam, lParam);
    case CB_RESETCONTENT:
      SendMessageW(list, LB_RESETCONTENT, 0, 0);
      if (Gone()) return 0;
      selection = -1;
      ShowSelection();
      return CB_OKAY;
    case CB_GETCURSEL: return selection;
    case CB_SETCURSEL: {
      int index = static_cast<int>(wParam);
      Commit(index);
      // A bad index has cleared the selection by now, so it returns CB_ERR and still changes the
      // combo. Passing -1 to clear also returns -1, the value of CB_ERR.
      return selection == index ? index : CB_ERR;
    }
    case CB_SELECTSTRING: {
      LRESULT found = SendMessageW(list, LB_FINDSTRING, wParam, lParam);
      // Without a match the current selection stays.
      if (found == LB_ERR) return CB_ERR;
      Commit(static_cast<int>(found));
      return found;
    }
    case CB_SETITEMHEIGHT:
      // Index -1 means the selection field, which takes heights from 1 to 255; other indexes are
      // the list's items.
      if (static_cast<int>(wParam) == -1) {
        int height = LOWORD(lParam);
        if (height <= 0 || height > 255) return CB_ERR;
        fieldHeight = height + 2;
        RECT r{};
        GetWindowRect(self, &r);
        if (!Simple())
          SetWindowPos(self, nullptr, 0, 0, r.right - r.left, ClosedHeight(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        Invalidate();
        return 0;
      }
      return SendMessageW(list, LB_SETITEMHEIGHT, wParam, lParam);
    case CB_GETITEMHEIGHT:
      if (static_cast<int>(wParam) == -1) return fieldHeight - 2;
      return SendMessageW(list, LB_GETITEMHEIGHT, wParam, 0);
    case CB_SHOWDROPDOWN:
      if (wParam)
        Drop();
      else
        CloseUp();
      return TRUE;
    case CB_GETDROPPEDSTATE: return dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      if (lParam == 0) return CB_ERR;
      RECT r{};
      GetWindowRect(self, &r);
      // The rectangle is never shorter than the closed combo, even if a smaller dropped height was
      // asked for.
      r.bottom = r.top + std::max(droppedHeight, ClosedHeight());
      if (droppedWidth > 0) r.right = r.left + droppedWidth;
      *reinterpret_cast<RECT*>(lParam) = r;
      return TRUE;
    }
    case CB_SETDROPPEDWIDTH: {
      RECT r{};
      GetWindowRect(self, &r);
      // Never below the window's current width. As long as no width has been set, droppedWidth is
      // 0 and the window's width is reported.
      droppedWidth = std::max(static_cast<int>(wParam), static_cast<int>(r.right - r.left));
      return droppedWidth;
    }
    case CB_GETDROPPEDWIDTH: {
      RECT r{};
      GetWindowRect(self, &r);
      return droppedWidth > 0 ? droppedWidth : r.right - r.left;
    }
    case CB_SETEXTENDEDUI: extendedUI = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return extendedUI ? TRUE : FALSE;
    case CB_LIMITTEXT:
      if (edit != nullptr) SendMessageW(edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      if (edit == nullptr) return CB_ERR;
      return SendMessageW(edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
      if (edit == nullptr) return CB_ERR;
      // Both ends are 16-bit halves of lParam. Going through short turns 0xFFFF into -1, so halves
      // of 0 and 0xFFFF select the whole text.
      SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                   static_cast<short>(HIWORD(lParam)));
      return TRUE;
    case CB_GETCOMBOBOXINFO: return GetComboBoxInfo(self, reinterpret_cast<COMBOBOXINFO*>(lParam));
    case CB_DIR: return CB_ERR;

    case WM_SETTEXT: {
      auto* text = reinterpret_cast<const wchar_t*>(lParam);
      // Copied before messages are sent, with null taken as empty text.
      std::wstring value = text != nullptr ? text : L"";
      LRESULT found =
          SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
      if (DropList()) {
        // Without an edit there is nowhere to put free text, so text that matches no item fails
        // and leaves the selection alone.
        if (found == LB_ERR) return CB_ERR;
        Commit(static_cast<int>(found));
        return TRUE;
      }
      // LB_ERR is -1, which is also the value for no selection, so the result can be stored as it
      // is.
      selection = static_cast<int>(found);
      SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
      settingText = true;
      SetWindowTextW(edit, value.c_str());
      settingText = false;
      DefWindowProcW(self, message, wParam, lParam);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      // The edit comes first because typed text need not match an item.
      std::wstring value = edit != nullptr ? WindowText(edit) : (selection >= 0 ? ItemText(selection) : L"");
      if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(value.size());
      return CopyText(value, reinterpret_cast<wchar_t*>(lParam), static_cast<int>(wParam));
    }
    case WM_COMMAND:
      // The null test matters: a WM_COMMAND from a menu has an lParam of 0, which would equal a
      // missing edit.
      if (reinterpret_cast<HWND>(lParam) == edit && edit != nullptr && !settingText) {
        switch (HIWORD(wParam)) {
          case EN_UPDATE: Command(CBN_EDITUPDATE); break;
          case EN_CHANGE: EditChanged(); break;
        }
      }
      return 0;

    case kListPicked: Pick(static_cast<int>(wParam)); return 0;
    case kListCancelled: Cancel(); return 0;
    case kListSelected: {
      // A click in the list of a simple combo.
      int index = static_cast<int>(wParam);
      if (index == selection) return 0;
      // Stored before the notifications, so a parent that asks for CB_GETCURSEL while handling
      // them gets the new index.
      selection = index;
      ShowSelection();
      Command(CBN_SELENDOK);
      // Handling CBN_SELENDOK may have destroyed the combo.
      if (!Gone()) Command(CBN_SELCHANGE);
      return 0;
    }

    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      auto* msg = reinterpret_cast<const MSG*>(lParam);
      // Enter and Escape are claimed just while the list is down; otherwise the dialog uses them
      // for its default and cancel buttons.
      if (dropped && msg != nullptr && msg->message == WM_KEYDOWN &&
          (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFOCUS:
      if (edit != nullptr) {
        SetFocus(edit);
        return 0;
      }
      FocusGained();
      return 0;
    case WM_KILLFOCUS:
      // Focus moving into the combo's own edit is not a loss for the combo as a whole.
      if (reinterpret_cast<HWND>(wParam) == edit && edit != nullptr) return 0;
      FocusLost(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT button = ButtonRect();
      if (Simple()) return 0;
      // Without an edit the entire field opens and closes the list; with one, only the button
      // does, and clicks elsewhere are ignored.
      if (DropList() || PtInRect(&button, p)) {
        SetFocus(edit != nullptr ? edit : self);
        if (Gone()) return 0;
        if (dropped)
          Cancel();
        else
          Drop();
      }
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (OnKey(static_cast<int>(wParam), message == WM_SYSKEYDOWN)) return 0;
      break;
    case WM_CHAR:
      // Picking by typed letter is for the drop-down list style.
      if (DropList()) SelectByChar(static_cast<wchar_t>(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // Takes just the direction from the wheel, one move per message however large the delta.
      if (!dropped && hasFocus) MoveBy(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? VK_UP : VK_DOWN);
      return 0;
    case WM_ENABLE:
      if (edit != nullptr) EnableWindow(edit, wParam != 0);
      Invalidate();
      return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterComboBox() { RegisterControlClass(WC_COMBOBOXW, ControlProc<ComboBox>); }

}  // namespace vx::win32::controls

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
  using namespace vx::win32::controls;
  auto* state = StateOf<ComboBox>(combo);
  // The caller must fill in cbSize beforehand; another size, a null pointer or a window without
  // combo state fails and writes nothing.
  if (state == nullptr || info == nullptr || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
  info->rcItem = state->FieldRect();
  info->rcButton = state->ButtonRect();
  info->stateButton = state->Simple() ? STATE_SYSTEM_INVISIBLE : (state->dropped ? STATE_SYSTEM_PRESSED : 0);
  info->hwndCombo = combo;
  // Without an edit, the combo's own window is reported as the item window.
  info->hwndItem = state->edit != nullptr ? state->edit : combo;
  info->hwndList = state->list;
  return TRUE;
}
