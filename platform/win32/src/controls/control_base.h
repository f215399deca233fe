#pragma once
// What every control of this library shares: its state object tied to the
// window, the procedure that dispatches to it, notifications to the parent,
// the font, text measurement and comparison.
//
// A control's state lives from WM_NCCREATE to WM_NCDESTROY. A notification
// may make the parent destroy the control while the control is still
// handling a message; the state object then stays alive until the outermost
// message returns, and `Gone()` tells the handler to stop.
#include <memory>
#include <string>
#include <vector>

#include "base/CaseFold.h"
#include "win32/controls/common.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/paint.h"
#include "win32/timers.h"

namespace vx::win32::controls {

class ControlBase {
 public:
  ControlBase(HWND window, const CREATESTRUCTW& create);
  virtual ~ControlBase() = default;
  ControlBase(const ControlBase&) = delete;
  ControlBase& operator=(const ControlBase&) = delete;

  // The control's own messages; the default handles WM_SETFONT /
  // WM_GETFONT, paints through Paint() for WM_PAINT and WM_PRINTCLIENT
  // (the control draws its whole area, so WM_ERASEBKGND does nothing), and
  // passes everything else to DefWindowProcW.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void Paint(HDC dc) = 0;

  HWND Window() const { return m_window; }
  // The window notifications go to: the parent at creation.
  HWND NotifyWindow() const { return m_notify; }
  void SetNotifyWindow(HWND window) { m_notify = window; }
  int Id() const;
  DWORD Style() const;
  DWORD ExStyle() const;
  bool Gone() const { return m_gone; }

  // The font set with WM_SETFONT, or the system font.
  HFONT Font() const;
  HFONT SetFont(HFONT font) {
    HFONT old = m_font;
    m_font = font;
    return old;
  }
  HFONT FontSet() const { return m_font; }

  // WM_COMMAND(MAKEWPARAM(id, code), window) to the notify window.
  void Command(UINT code);
  // WM_NOTIFY: fills the header and sends it; returns the parent's answer.
  LRESULT Notify(UINT code, NMHDR& header);
  LRESULT Notify(UINT code);

  void Invalidate();

  // Used by the procedure only.
  int m_depth = 0;
  bool m_gone = false;

 private:
  HWND m_window;
  HWND m_notify;
  HFONT m_font = nullptr;
};

// Ties state objects to windows. The window's first extra word holds the
// pointer; a table keeps ownership, so that windows the window system drops
// without messages (ResetWindowSystem) do not leak their state.
void Adopt(HWND window, std::unique_ptr<ControlBase> state);
void Release(HWND window, ControlBase* state);
ControlBase* StateOfWindow(HWND window);

template <class T>
T* StateOf(HWND window) {
  return dynamic_cast<T*>(StateOfWindow(window));
}

template <class T>
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlBase* state = StateOfWindow(window);
  if (message == WM_NCCREATE && state == nullptr) {
    auto made = std::make_unique<T>(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    state = made.get();
    Adopt(window, std::move(made));
  }
  if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  ++state->m_depth;
  LRESULT result = state->Handle(message, wParam, lParam);
  --state->m_depth;
  if (message == WM_NCDESTROY) state->m_gone = true;
  if (state->m_gone && state->m_depth == 0) Release(window, state);
  return result;
}

// Registers a system control class: the procedure, one pointer of window
// extra bytes, the arrow cursor (or the one given) and no background brush.
void RegisterControlClass(const wchar_t* name, WNDPROC procedure, UINT style = CS_DBLCLKS, LPCWSTR cursor = nullptr);

// Text of a window as a string (WM_GETTEXT).
std::wstring WindowText(HWND window);

// Measurement with a font, by the GDI's fixed metrics.
SIZE TextSize(HFONT font, const std::wstring& text);
int FontHeight(HFONT font);
// The width of each prefix: [i] is the width of the first i characters
// (so [0] is 0 and the last is the whole text's width).
std::vector<int> PrefixWidths(HFONT font, const std::wstring& text);

// Comparison without regard to case, as the list controls do: the
// platform's one case folding.
using vx::CompareNoCase;
using vx::StartsWithNoCase;

// Copies text into a caller's buffer of `size` characters (cut and ended
// with 0); returns the characters copied. A null buffer or size 0 copies
// nothing.
int CopyText(const std::wstring& text, LPWSTR buffer, int size);

// The background brush the parent gives for a WM_CTLCOLOR* message, or the
// default when it gives none.
HBRUSH ControlColor(HWND control, HWND parent, UINT message, HDC dc, HBRUSH fallback);

// The client rectangle.
RECT ClientRect(HWND window);

// Whether the key is down on the simulated keyboard.
bool KeyDown(int virtualKey);

// The common controls' focus: the flag kept, a repaint, and NM_SETFOCUS /
// NM_KILLFOCUS to the parent.
void CommonFocus(ControlBase& control, bool& focused, bool gained);

}  // namespace vx::win32::controls
