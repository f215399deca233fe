// The "Edit" class: creation, text, and the EM_ messages.
#include "edit.h"

#include <algorithm>

#include "registration.h"
#include "scroll_data.h"
#include "win32/controls/scrollbar.h"
#include "win32/cursors.h"
#include "win32/input.h"

namespace vx::win32::controls {

Edit::Edit(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {
  text.SetMultiLine((create.style & ES_MULTILINE) != 0);
  if (create.style & ES_PASSWORD) passwordChar = L'*';
  m_hasScrollBar = (create.style & ES_MULTILINE) && (create.style & WS_VSCROLL);
  if (create.lpszName != nullptr && !IS_INTRESOURCE(create.lpszName)) text.SetAll(create.lpszName);
}

std::wstring Edit::Shown(const std::wstring& value) const {
  if (passwordChar == 0 || MultiLine()) return value;
  return std::wstring(value.size(), passwordChar);
}

void Edit::SyncWindowText() {
  // The window system keeps a copy of the text for descriptions and
  // searches by text.
  DefWindowProcW(Window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.Text().c_str()));
}

void Edit::Changed() {
  SyncWindowText();
  ScrollCaretIntoView();
  Command(EN_UPDATE);
  if (Gone()) return;
  Invalidate();
  Command(EN_CHANGE);
}

void Edit::SetText(const std::wstring& value) {
  text.SetAll(value);
  modified = false;
  scrollX = 0;
  topLine = 0;
  if (MultiLine()) {
    // No notification for a multi-line edit, as documented.
    SyncWindowText();
    UpdateScrollBar();
    Invalidate();
    return;
  }
  Changed();
}

LRESULT Edit::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (message) {
    case EM_GETSEL: {
      auto start = static_cast<DWORD>(text.SelStart()), end = static_cast<DWORD>(text.SelEnd());
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
      return (start > 0xFFFF || end > 0xFFFF) ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL: {
      auto start = static_cast<int>(wParam), end = static_cast<int>(lParam);
      if (start == -1) {
        text.MoveCaret(text.Caret(), false);
      } else {
        size_t s = static_cast<size_t>(std::max(start, 0));
        size_t e = end < 0 ? text.Size() : static_cast<size_t>(end);
        text.Select(s, e);
      }
      Invalidate();
      return 0;
    }
    case EM_REPLACESEL:
      Insert(lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L"", false, false);
      if (!wParam) text.EmptyUndo();
      return 0;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(text.LineCount());
    case EM_LINEINDEX: {
      auto line = static_cast<int>(wParam);
      size_t l = line < 0 ? text.LineOf(text.Caret()) : static_cast<size_t>(line);
      if (l >= text.LineCount()) return -1;
      return static_cast<LRESULT>(text.LineStart(l));
    }
    case EM_LINELENGTH: {
      auto index = static_cast<int>(wParam);
      if (!MultiLine()) return static_cast<LRESULT>(text.Size());
      if (index < 0) {
        // The unselected characters on the lines that hold the selection.
        size_t first = text.LineHome(text.SelStart()), last = text.LineEnd(text.SelEnd());
        return static_cast<LRESULT>((text.SelStart() - first) + (last - text.SelEnd()));
      }
      if (static_cast<size_t>(index) > text.Size()) return 0;
      return static_cast<LRESULT>(text.LineLength(text.LineOf(static_cast<size_t>(index))));
    }
    case EM_LINEFROMCHAR: {
      auto index = static_cast<int>(wParam);
      return static_cast<LRESULT>(text.LineOf(index < 0 ? text.SelStart() : static_cast<size_t>(index)));
    }
    case EM_GETLINE: {
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      if (buffer == nullptr) return 0;
      // The first WORD of the buffer holds its size in characters.
      WORD size = *reinterpret_cast<WORD*>(buffer);
      size_t line = MultiLine() ? static_cast<size_t>(wParam) : 0;
      if (line >= text.LineCount()) return 0;
      std::wstring value = text.Line(line);
      size_t count = std::min<size_t>(value.size(), size);
      std::copy_n(value.begin(), count, buffer);
      return static_cast<LRESULT>(count);
    }
    case EM_LIMITTEXT:
      limit = wParam != 0 ? static_cast<size_t>(wParam) : (MultiLine() ? 0xFFFFFFFFu : 0x7FFFFFFEu);
      return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(limit);
    case EM_GETMODIFY: return modified ? TRUE : FALSE;
    case EM_SETMODIFY: modified = wParam != 0; return 0;
    case EM_SETREADONLY: {
      LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
      SetWindowLongPtrW(Window(), GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      Invalidate();
      return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
      passwordChar = static_cast<wchar_t>(wParam);
      LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
      SetWindowLongPtrW(Window(), GWL_STYLE, passwordChar ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD));
      Invalidate();
      return 0;
    }
    case EM_GETPASSWORDCHAR: return passwordChar;
    case EM_CANUNDO: return text.CanUndo() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      if (ReadOnly() || !text.Undo()) return FALSE;
      modified = true;
      Changed();
      return TRUE;
    case EM_EMPTYUNDOBUFFER: text.EmptyUndo(); return 0;
    case EM_SCROLLCARET:
      ScrollCaretIntoView();
      Invalidate();
      return TRUE;
    case EM_GETFIRSTVISIBLELINE:
      if (MultiLine()) return static_cast<LRESULT>(topLine);
      return static_cast<LRESULT>(IndexAt(POINT{FormatRect().left, FormatRect().top}));
    case EM_LINESCROLL:
      if (!MultiLine()) return FALSE;
      topLine = static_cast<size_t>(std::clamp<long long>(static_cast<long long>(topLine) + static_cast<int>(lParam), 0,
                                                          static_cast<long long>(text.LineCount()) - 1));
      scrollX = std::max(0, scrollX + static_cast<int>(wParam) * TextWidth(L"x"));
      UpdateScrollBar();
      Invalidate();
      return TRUE;
    case EM_SETMARGINS:
      if (wParam & EC_LEFTMARGIN) leftMargin = LOWORD(lParam) == EC_USEFONTINFO ? 2 : LOWORD(lParam);
      if (wParam & EC_RIGHTMARGIN) rightMargin = HIWORD(lParam) == EC_USEFONTINFO ? 2 : HIWORD(lParam);
      Invalidate();
      return 0;
    case EM_GETMARGINS: return MAKELRESULT(leftMargin, rightMargin);
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = FormatRect();
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      hasRect = lParam != 0;
      if (hasRect) formatRect = *reinterpret_cast<const RECT*>(lParam);
      Invalidate();
      return 0;
    case EM_POSFROMCHAR: {
      if (wParam > text.Size()) return -1;
      POINT p = PositionOf(static_cast<size_t>(wParam));
      return MAKELRESULT(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      size_t index = IndexAt(p);
      return MAKELRESULT(index, text.LineOf(index));
    }
    case EM_SETTABSTOPS: return TRUE;
    case EM_FMTLINES: return FALSE;
  }
  handled = false;
  return 0;
}

LRESULT Edit::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  LRESULT result = OnEditMessage(message, wParam, lParam, handled);
  if (handled) return result;
  HWND self = Window();
  if (MultiLine() && HandleScrollBarFrame(self, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETTEXT: SetText(lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L""); return TRUE;
    case WM_GETTEXT: return CopyText(text.Text(), reinterpret_cast<wchar_t*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text.Size());
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (!MultiLine()) return code;
      auto* msg = reinterpret_cast<const MSG*>(lParam);
      if (msg != nullptr && msg->message == WM_KEYDOWN) {
        bool wantReturn = (Style() & ES_WANTRETURN) != 0;
        if (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE || (msg->wParam == VK_RETURN && !wantReturn)) return code;
      }
      return code | DLGC_WANTALLKEYS;
    }
    case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(static_cast<int>(wParam))) return 0;
      break;
    case WM_CUT: Cut(); return 0;
    case WM_COPY: Copy(); return 0;
    case WM_PASTE: Paste(); return 0;
    case WM_CLEAR: Clear(); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: OnMouse(message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_CAPTURECHANGED: m_dragging = false; return 0;
    case WM_SETFOCUS:
      focused = true;
      Invalidate();
      Command(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      m_dragging = false;
      Invalidate();
      Command(EN_KILLFOCUS);
      return 0;
    case WM_VSCROLL:
      if (MultiLine()) {
        int delta = 0;
        switch (LOWORD(wParam)) {
          case SB_LINEUP: delta = -1; break;
          case SB_LINEDOWN: delta = 1; break;
          case SB_PAGEUP: delta = -std::max(1, (FormatRect().bottom - FormatRect().top) / LineHeight()); break;
          case SB_PAGEDOWN: delta = std::max(1, (FormatRect().bottom - FormatRect().top) / LineHeight()); break;
        }
        SendMessageW(self, EM_LINESCROLL, 0, delta);
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (MultiLine()) SendMessageW(self, EM_LINESCROLL, 0, -3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
      return 0;
    case WM_CONTEXTMENU: return 0;
    case WM_CREATE: UpdateScrollBar(); return 0;
    case WM_ENABLE:
    case WM_SIZE:
      UpdateScrollBar();
      Invalidate();
      return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterEdit() { RegisterControlClass(WC_EDITW, ControlProc<Edit>, CS_DBLCLKS, IDC_IBEAM); }

}  // namespace vx::win32::controls
