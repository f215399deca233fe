/*
 * Turns a dialog into text, one line per control that has something to say. DescribeDialog walks
 * the controls, has each read into a ControlState, drops those ShownAsLine rejects and lets
 * DescribeControl put the line together. Most of a line comes from that state, but separators in
 * owner-drawn combos and the type of a static are asked of the live window, so the window must
 * still exist while its state is described.
 */
#include "user/dialog_printout.h"

#include "base/Utf.h"
#include "win32/controls/button.h"
#include "win32/controls/combobox.h"
#include "win32/dc.h"
#include "win32/raster.h"
#include "win32/windows.h"

namespace vx::user {

namespace {

constexpr const wchar_t* kSeparatorShown = L"────────";

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

bool IsSelected(const ControlState& state, int index) {
  for (int selected : state.selected)
    if (selected == index) return true;
  return false;
}

// Whether the owner of an owner-drawn combo draws the item as a line and no
// text: a separator, which a person sees as a line, whatever its text.
bool DrawnAsSeparator(HWND combo, int item) {
  HWND owner = GetParent(combo);
  if (!owner) return false;
  // A scratch context: the owner draws the item into it as it would on screen, and the recorded
  // calls are then searched for text and lines.
  HDC dc = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (!dc) return false;
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_COMBOBOX;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
  dis.itemID = static_cast<UINT>(item);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hwndItem = combo;
  dis.hDC = dc;
  dis.rcItem = RECT{0, 0, 200, 16};
  dis.itemData = static_cast<ULONG_PTR>(SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(item), 0));
  // SendMessageW returns once the owner has handled the message, so the records are complete when
  // the loop below reads them. The owner's handler really runs here, once per item for each
  // printing.
  SendMessageW(owner, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  bool text = false;
  bool line = false;
  for (const vx::win32::DcRecord& record : vx::win32::DcRecords(dc)) {
    text = text || record.call == "DrawTextW" || record.call == "TextOutW" || record.call == "ExtTextOutW";
    line = line || record.call == "LineTo" || record.call == "Polyline" || record.call == "PolylineTo";
  }
  DeleteDC(dc);
  // An item drawn with both text and a line, such as an underlined entry, keeps its text; so does
  // one for which nothing was drawn.
  return line && !text;
}

bool OwnerDrawnCombo(const ControlState& state) {
  return state.kind == ControlKind::Combo && state.window &&
         (GetWindowLongPtrW(state.window, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// A combo with Green chosen gives "{Red | *Green | Blue}"; in a list view with check boxes the box
// comes before the star, as in "{[x] *A | [ ] B}".
std::wstring Items(const ControlState& state) {
  const bool ownerDrawn = OwnerDrawnCombo(state);
  std::wstring text = L"{";
  for (size_t i = 0; i < state.items.size(); ++i) {
    if (i) text += L" | ";
    if (i < state.itemChecks.size()) text += state.itemChecks[i] ? L"[x] " : L"[ ] ";
    if (IsSelected(state, static_cast<int>(i))) text += L"*";
    // Only owner-drawn combos are put to the drawing test. A separator still takes its place among
    // the items, so counting them from 0 gives the right index.
    text += ownerDrawn && DrawnAsSeparator(state.window, static_cast<int>(i)) ? kSeparatorShown : state.items[i];
  }
  return text + L"}";
}

std::wstring CheckMark(const ControlState& state) {
  if (state.kind == ControlKind::Radio) return state.check == BST_CHECKED ? L"(o)" : L"( )";
  if (state.check == BST_INDETERMINATE) return L"[-]";
  return state.check == BST_CHECKED ? L"[x]" : L"[ ]";
}

// What follows " = ", empty for kinds that show no value.
std::wstring Value(const ControlState& state) {
  switch (state.kind) {
    case ControlKind::Check:
    case ControlKind::Radio: return CheckMark(state);
    case ControlKind::Edit:
    case ControlKind::Combo:
    case ControlKind::Static:
    case ControlKind::Spin:
    case ControlKind::Slider:
    case ControlKind::Progress:
    case ControlKind::Window: return Quoted(state.text);
    // Buttons and groups say it all with their label; lists, list views, trees and tabs mark the
    // selection with a star among their items.
    default: return {};
  }
}

bool HasItems(ControlKind kind) {
  return kind == ControlKind::Combo || kind == ControlKind::List || kind == ControlKind::ListView ||
         kind == ControlKind::Tree || kind == ControlKind::Tab;
}

}  // namespace

bool ShownAsLine(const ControlState& state) {
  if (state.kind != ControlKind::Static) return true;
  // Statics without an id are labels (they name the next control); lines,
  // frames and pictures say nothing.
  const bool noId = state.id == -1 || state.id == 0xFFFF;
  // -1 and 0xFFFF are the same "no id" value in full and in 16-bit width. A text static with a
  // real id is shown, since the program can address it and change its text.
  return !noId && IsTextStatic(state.window);
}

// Builds for example: 101 edit "Name" = "Bob" (read-only). The id comes first because action lines
// name controls by it.
std::wstring DescribeControl(const ControlState& state) {
  std::wstring line = std::to_wstring(state.id) + L" " + vx::Utf8ToWide(KindName(state.kind));
  if (!state.label.empty()) line += L" " + Quoted(state.label);
  const std::wstring value = Value(state);
  // Empty here means a kind without a value. An empty edit yields a pair of quotes, so it still
  // prints = "" and can be told from a button.
  if (!value.empty()) line += L" = " + value;
  if (HasItems(state.kind)) line += L" " + Items(state);
  if (state.readOnly) line += L" (read-only)";
  if (!state.enabled) line += L" (disabled)";
  if (!state.visible) line += L" (hidden)";
  return line;
}

std::wstring DescribeDialog(const DialogQuestion& question) {
  const std::wstring origin = DialogOrigin(question);
  std::wstring text = L"Dialog " + Quoted(question.caption) + (origin.empty() ? L"" : L" (" + origin + L")") + L"\n";
  for (HWND control : DialogControls(question.window)) {
    const ControlState state = ReadControl(control);
    if (!ShownAsLine(state)) continue;
    std::wstring id = std::to_wstring(state.id);
    // Right-aligns ids in six columns: "101" gets three blanks in front. The size test keeps the
    // unsigned subtraction from wrapping for longer ids. DescribeControl writes the id itself, so
    // only blanks are added here.
    text += std::wstring(id.size() < 6 ? 6 - id.size() : 0, L' ') + DescribeControl(state) + L"\n";
  }
  return text;
}

}  // namespace vx::user
