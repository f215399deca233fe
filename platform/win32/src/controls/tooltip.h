#pragma once
// The "tooltips_class32" class's state.
#include <string>
#include <vector>

#include "control_base.h"
#include "win32/controls/tooltip.h"

namespace vx::win32::controls {

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  std::wstring text;
  bool callback = false;  // LPSTR_TEXTCALLBACKW
  UINT resource = 0;      // a string resource id, with instance
  LPARAM param = 0;
  HWND Window() const { return (flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(id) : hwnd; }
};

class Tooltip : public ControlBase {
 public:
  Tooltip(HWND window, const CREATESTRUCTW& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A mouse message of a tool's window (relayed or watched).
  void Relay(const MSG& message);
  std::wstring shownText;

 private:
  int ToolAt(HWND window, POINT client) const;
  int Find(const TTTOOLINFOW& info) const;
  bool CursorOver(int index) const;
  void Fill(const Tool& tool, TTTOOLINFOW& info) const;
  void StartWaiting(int index, UINT delay);
  void Show(int index);
  void Pop();
  std::wstring TextOf(Tool& tool);
  void Paint(HDC dc) override;

  std::vector<Tool> m_tools;
  bool m_active = true;
  int m_shown = -1;
  int m_waiting = -1;
  UINT m_initial, m_autopop, m_reshow;
  COLORREF m_background = CLR_DEFAULT, m_textColor = CLR_DEFAULT;
  RECT m_margin{2, 2, 2, 2};
  int m_maxWidth = -1;
};

// TTF_SUBCLASS: the tooltip watches the tool's window (tooltip_watch.cpp).
void WatchWindow(HWND window, HWND tooltip);
void UnwatchWindow(HWND window, HWND tooltip);
void UnwatchAll(HWND tooltip);

}  // namespace vx::win32::controls
