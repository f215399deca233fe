#include "user/dialog_printout.h"

#include "base/Utf.h"
#include "win32/controls/button.h"

namespace vx::user {

namespace {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

bool IsSelected(const ControlState& state, int index) {
  for (int selected : state.selected)
    if (selected == index) return true;
  return false;
}

std::wstring Items(const ControlState& state) {
  std::wstring text = L"{";
  for (size_t i = 0; i < state.items.size(); ++i) {
    if (i) text += L" | ";
    if (i < state.itemChecks.size()) text += state.itemChecks[i] ? L"[x] " : L"[ ] ";
    if (IsSelected(state, static_cast<int>(i))) text += L"*";
    text += state.items[i];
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
  return !noId && IsTextStatic(state.window);
}

std::wstring DescribeControl(const ControlState& state) {
  std::wstring line = std::to_wstring(state.id) + L" " + vx::Utf8ToWide(KindName(state.kind));
  if (!state.label.empty()) line += L" " + Quoted(state.label);
  const std::wstring value = Value(state);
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
    text += std::wstring(id.size() < 6 ? 6 - id.size() : 0, L' ') + DescribeControl(state) + L"\n";
  }
  return text;
}

}  // namespace vx::user
