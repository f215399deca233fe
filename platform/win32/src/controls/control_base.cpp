// The control state table, notifications, fonts and text helpers.
#include "control_base.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "win32/colors.h"
#include "win32/cursors.h"
#include "win32/input.h"

namespace vx::win32::controls {
namespace {

struct Table {
  std::mutex mutex;
  std::unordered_map<HWND, std::unique_ptr<ControlBase>> states;
  size_t pruneAt = 64;
};

Table& States() {
  static Table table;
  return table;
}

// Drops the states of windows that went away without WM_NCDESTROY. Called
// with the table's lock held; IsWindow takes only the window system's.
void Prune(Table& t) {
  if (t.states.size() < t.pruneAt) return;
  std::erase_if(t.states, [](const auto& entry) { return !IsWindow(entry.first); });
  t.pruneAt = std::max<size_t>(64, t.states.size() * 2);
}

}  // namespace

ControlBase::ControlBase(HWND window, const CREATESTRUCTW& create) : m_window(window), m_notify(create.hwndParent) {}

int ControlBase::Id() const { return GetDlgCtrlID(m_window); }
DWORD ControlBase::Style() const { return static_cast<DWORD>(GetWindowLongPtrW(m_window, GWL_STYLE)); }
DWORD ControlBase::ExStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(m_window, GWL_EXSTYLE)); }

HFONT ControlBase::Font() const { return m_font != nullptr ? m_font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

LRESULT ControlBase::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      m_font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) Invalidate();
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    case WM_ERASEBKGND: return TRUE;
    case WM_PRINTCLIENT: {
      auto dc = reinterpret_cast<HDC>(wParam);
      int saved = SaveDC(dc);
      Paint(dc);
      RestoreDC(dc, saved);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(m_window, &ps)) {
        Paint(dc);
        EndPaint(m_window, &ps);
      }
      return 0;
    }
  }
  return DefWindowProcW(m_window, message, wParam, lParam);
}

void ControlBase::Command(UINT code) {
  if (m_notify == nullptr || m_gone) return;
  SendMessageW(m_notify, WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(m_window));
}

LRESULT ControlBase::Notify(UINT code, NMHDR& header) {
  header.hwndFrom = m_window;
  header.idFrom = static_cast<UINT_PTR>(Id());
  header.code = code;
  if (m_notify == nullptr || m_gone) return 0;
  return SendMessageW(m_notify, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT ControlBase::Notify(UINT code) {
  NMHDR header{};
  return Notify(code, header);
}

void ControlBase::Invalidate() {
  if (!m_gone) InvalidateRect(m_window, nullptr, TRUE);
}

void Adopt(HWND window, std::unique_ptr<ControlBase> state) {
  SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(state.get()));
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  Prune(t);
  t.states[window] = std::move(state);
}

void Release(HWND window, ControlBase* state) {
  std::unique_ptr<ControlBase> doomed;
  {
    Table& t = States();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.states.find(window);
    if (it == t.states.end() || it->second.get() != state) return;
    doomed = std::move(it->second);
    t.states.erase(it);
  }
  if (IsWindow(window)) SetWindowLongPtrW(window, 0, 0);
}

ControlBase* StateOfWindow(HWND window) {
  if (window == nullptr) return nullptr;
  auto* state = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(window, 0));
  if (state == nullptr) return nullptr;
  // The word may belong to a class of someone else's that shares nothing
  // with ours: only pointers the table knows count.
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.states.find(window);
  return it != t.states.end() && it->second.get() == state ? state : nullptr;
}

void RegisterControlClass(const wchar_t* name, WNDPROC procedure, UINT style, LPCWSTR cursor) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = sizeof(void*);
  wc.hCursor = LoadCursorW(nullptr, cursor != nullptr ? cursor : IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

std::wstring WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return text;
}

SIZE TextSize(HFONT font, const std::wstring& text) {
  SIZE size{0, FontHeight(font)};
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return size;
  HGDIOBJ old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return size;
}

int FontHeight(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return 13;
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm{};
  int height = GetTextMetricsW(dc, &tm) ? static_cast<int>(tm.tmHeight) : 13;
  SelectObject(dc, old);
  DeleteDC(dc);
  return height;
}

std::vector<int> PrefixWidths(HFONT font, const std::wstring& text) {
  std::vector<int> widths(text.size() + 1, 0);
  if (text.empty()) return widths;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return widths;
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, widths.data() + 1, &size);
  SelectObject(dc, old);
  DeleteDC(dc);
  return widths;
}

int CopyText(const std::wstring& text, LPWSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  int count = std::min(static_cast<int>(text.size()), size - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = L'\0';
  return count;
}

HBRUSH ControlColor(HWND control, HWND parent, UINT message, HDC dc, HBRUSH fallback) {
  if (parent == nullptr) return fallback;
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  return brush != nullptr ? brush : fallback;
}

RECT ClientRect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

bool KeyDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

void CommonFocus(ControlBase& control, bool& focused, bool gained) {
  focused = gained;
  control.Invalidate();
  control.Notify(gained ? NM_SETFOCUS : NM_KILLFOCUS);
}

}  // namespace vx::win32::controls
