// The "Edit" class: typing, keys, the mouse and the clipboard.
#include <algorithm>

#include "base/CaseFold.h"
#include "edit.h"
#include "win32/controls/clipboard.h"
#include "win32/input.h"

namespace vx::win32::controls {
namespace {

// Turns characters, keys, mouse messages and clipboard requests into operations on the EditText in
// `text`. Typed and pasted characters meet in Insert, which applies the styles and limits, while
// deletions end in Clear; both store the change, set `modified` and call Changed. Keys and the
// mouse otherwise just move the caret or selection, then scroll or repaint. Focus changes and
// notifications can run other code that destroys the window, so Gone is checked after them before
// the object is used again.
std::wstring ReadClipboardText(HWND owner) {
  std::wstring result;
  if (!OpenClipboard(owner)) return result;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The block need not end in a terminator, so the search for one stops at the block's size.
      // The handle still belongs to the clipboard, so it is unlocked but not freed.
      size_t max = GlobalSize(data) / sizeof(wchar_t);
      result.assign(chars, std::find(chars, chars + max, L'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return result;
}

void WriteClipboardText(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  // One extra character holds the terminator: "abc" takes four wchar_t.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (auto* chars = static_cast<wchar_t*>(GlobalLock(block))) {
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = L'\0';
    GlobalUnlock(block);
    // Once SetClipboardData succeeds the clipboard owns the block, and freeing it here would leave
    // the clipboard with a dead handle. Only a refused block is still ours to free.
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  }
  CloseClipboard();
}

}  // namespace

// Checks run from refusing to trimming: read-only and non-digits reject the whole value, while the
// limit and the width shorten it and insert the rest. With `user` false the read-only, case and
// width steps are skipped, but the limit still applies. Returns true only if the text was
// replaced.
bool Edit::Insert(std::wstring value, bool user, bool checkNumber, bool typing) {
  if (user && ReadOnly()) return false;
  DWORD style = Style();
  if (user) {
    if (style & ES_UPPERCASE)
      value = vx::ToUpperString(value);
    if (style & ES_LOWERCASE)
      value = vx::ToLowerString(value);
  }
  if (checkNumber && (style & ES_NUMBER) &&
      !std::all_of(value.begin(), value.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return false;
  bool cut = false;
  // The selection is about to be replaced, so its characters do not count against the limit. With
  // limit 10, nine characters and two of them selected, kept is 7 and room is 3, so a value of
  // five is cut to three. The comparison guards the unsigned subtraction when the text is already
  // longer than the limit.
  size_t kept = text.Size() - (text.SelEnd() - text.SelStart());
  size_t room = limit > kept ? limit - kept : 0;
  if (value.size() > room) {
    value.resize(room);
    cut = true;
  }
  // A single-line edit without ES_AUTOHSCROLL takes only what fits.
  if (user && !MultiLine() && !(style & ES_AUTOHSCROLL)) {
    RECT fr = FormatRect();
    std::wstring before = text.Text().substr(0, text.SelStart());
    std::wstring after = text.Text().substr(text.SelEnd());
    // Characters come off the end of the new value, never off the text around it. The width is
    // that of the shown text, so password characters are measured when they are what is drawn.
    while (!value.empty() && TextWidth(Shown(before + value + after)) > fr.right - fr.left) {
      value.pop_back();
      cut = true;
    }
  }
  if (cut) Command(EN_MAXTEXT);
  // The parent may destroy the edit while handling EN_MAXTEXT, so Gone comes before `text` is
  // touched. An empty value still goes on when something is selected, and then deletes it.
  if (Gone() || (value.empty() && !text.HasSelection())) return false;
  text.ReplaceSelection(value, true, typing);
  modified = true;
  Changed();
  return true;
}

void Edit::Copy() {
  // A single-line password edit does not give its text to the clipboard. With nothing selected the
  // clipboard keeps what it had.
  if ((passwordChar != 0 && !MultiLine()) || !text.HasSelection()) return;
  WriteClipboardText(Window(), text.Selected());
}

void Edit::Cut() {
  // Read-only is tested before Copy, since otherwise the clipboard would be overwritten although
  // Clear then refuses to delete.
  if (ReadOnly() || (passwordChar != 0 && !MultiLine()) || !text.HasSelection()) return;
  Copy();
  Clear();
}

void Edit::Clear() {
  if (ReadOnly() || !text.HasSelection()) return;
  // The replacement is undoable but not typing, so each deletion is its own undo step and ends a
  // run of typed characters.
  text.ReplaceSelection(L"", true);
  modified = true;
  Changed();
}

void Edit::Paste() {
  if (ReadOnly()) return;
  std::wstring value = ReadClipboardText(Window());
  // A single-line edit takes the text up to the first line break: "one\r\ntwo" pastes "one".
  // Without a break find_first_of gives npos and the whole value stays.
  if (!MultiLine()) value = value.substr(0, value.find_first_of(L"\r\n"));
  if (value.empty()) return;
  // checkNumber is false here, so ES_NUMBER filters typed characters but not pasted ones.
  Insert(value, true, false);
}

bool Edit::OnChar(wchar_t c) {
  HWND self = Window();
  switch (c) {
    case 0x01:  // Ctrl+A
      text.Select(0, text.Size());
      Invalidate();
      return true;
    // Clipboard and undo keys are sent as messages, so they take the same route through the window
    // procedure as requests from other windows.
    case 0x03: SendMessageW(self, WM_COPY, 0, 0); return true;
    case 0x16: SendMessageW(self, WM_PASTE, 0, 0); return true;
    case 0x18: SendMessageW(self, WM_CUT, 0, 0); return true;
    case 0x1A: SendMessageW(self, WM_UNDO, 0, 0); return true;
    case L'\b':
    case 0x7F:  // Ctrl+Backspace: the word before
      if (ReadOnly()) return false;
      if (!text.HasSelection()) {
        if (text.Caret() == 0) return false;
        // With nothing selected, the part to remove is selected first, so that Clear handles both
        // cases. PreviousPosition takes a whole "\r\n" in a multi-line edit.
        size_t from = c == 0x7F ? text.PreviousWord(text.Caret()) : text.PreviousPosition(text.Caret());
        text.Select(from, text.Caret());
      }
      Clear();
      return true;
    case L'\r':
    case L'\n': return MultiLine() && Insert(L"\r\n", true, false);
    case L'\t': return MultiLine() && Insert(L"\t", true, false);
  }
  if (c < 0x20) return false;
  // The only call here with `typing` set, which lets consecutive characters be undone together.
  return Insert(std::wstring(1, c), true, true, true);
}

// Movement keys only choose `target` and share the code after the switch; keys that edit return
// from their case. A false result means the key was not used.
bool Edit::OnKeyDown(int key) {
  bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
  size_t caret = text.Caret();
  size_t target = caret;
  size_t line = text.LineOf(caret);
  int page = std::max(1, (FormatRect().bottom - FormatRect().top) / std::max(1, LineHeight()));
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      if (key == VK_UP && MultiLine()) {
        target = line == 0 ? caret : text.OnLine(caret, line - 1);
      } else if (!shift && text.HasSelection()) {
        target = text.SelStart();
      } else {
        target = control ? text.PreviousWord(caret) : text.PreviousPosition(caret);
      }
      break;
    case VK_RIGHT:
    case VK_DOWN:
      if (key == VK_DOWN && MultiLine()) {
        target = line + 1 >= text.LineCount() ? caret : text.OnLine(caret, line + 1);
      } else if (!shift && text.HasSelection()) {
        target = text.SelEnd();
      } else {
        target = control ? text.NextWord(caret) : text.NextPosition(caret);
      }
      break;
    case VK_HOME: target = (control && MultiLine()) ? 0 : text.LineHome(caret); break;
    case VK_END: target = (control && MultiLine()) ? text.Size() : text.LineEnd(caret); break;
    case VK_PRIOR:
      if (!MultiLine()) return false;
      target = text.OnLine(caret, line > static_cast<size_t>(page) ? line - page : 0);
      break;
    case VK_NEXT:
      if (!MultiLine()) return false;
      target = text.OnLine(caret, std::min(line + page, text.LineCount() - 1));
      break;
    case VK_DELETE:
      if (shift) {
        SendMessageW(Window(), WM_CUT, 0, 0);
        return true;
      }
      if (ReadOnly()) return true;
      if (!text.HasSelection()) {
        if (caret >= text.Size()) return true;
        text.Select(caret, text.NextPosition(caret));
      }
      Clear();
      return true;
    case VK_INSERT:
      if (shift) SendMessageW(Window(), WM_PASTE, 0, 0);
      if (control) SendMessageW(Window(), WM_COPY, 0, 0);
      return shift || control;
    default: return false;
  }
  // With Shift the anchor stays, so the selection grows or shrinks; without it the anchor follows
  // the caret.
  text.MoveCaret(target, shift);
  ScrollCaretIntoView();
  Invalidate();
  return true;
}

void Edit::OnMouse(UINT message, WPARAM wParam, POINT client) {
  HWND self = Window();
  switch (message) {
    case WM_LBUTTONDOWN:
      if (GetFocus() != self) SetFocus(self);
      // Focus handlers run inside SetFocus and may destroy the window, so nothing of the edit is
      // used until this check.
      if (Gone()) return;
      text.MoveCaret(IndexAt(client), (wParam & MK_SHIFT) != 0);
      // Capture keeps mouse moves coming when the pointer leaves the window, so a drag can go on
      // past the edges.
      SetCapture(self);
      m_dragging = true;
      break;
    // Selects a word without starting a drag, so mouse moves that follow leave the selection
    // alone.
    case WM_LBUTTONDBLCLK: {
      size_t start = 0, end = 0;
      text.WordAt(IndexAt(client), start, end);
      text.Select(start, end);
      break;
    }
    case WM_MOUSEMOVE:
      if (!m_dragging) return;
      text.MoveCaret(IndexAt(client), true);
      ScrollCaretIntoView();
      break;
    case WM_LBUTTONUP:
      if (!m_dragging) return;
      // The flag is cleared first because ReleaseCapture sends WM_CAPTURECHANGED, and the drag is
      // then already over.
      m_dragging = false;
      if (GetCapture() == self) ReleaseCapture();
      return;
  }
  Invalidate();
}

}  // namespace vx::win32::controls
