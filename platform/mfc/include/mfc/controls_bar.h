/*
 * Wraps spin button, slider, progress bar and tooltip controls so that callers use typed methods
 * instead of raw messages. Most methods send one message to the control's window and cast the
 * reply, and the state stays in the control, not in these classes. The window therefore has to
 * exist before they are of use. Several ranges and positions come in a packed 16-bit form and a
 * full 32-bit form.
 */
#pragma once
// CSpinButtonCtrl, CSliderCtrl, CProgressCtrl and CToolTipCtrl: typed
// wrappers over the messages of those controls.
#include "mfc/wnd.h"
#include "win32/controls/progress.h"
#include "win32/controls/tooltip.h"
#include "win32/controls/trackbar.h"
#include "win32/controls/updown.h"

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // UDM_SETRANGE wants the upper limit in the low word, the reverse of the slider and progress
  // messages, so 0 to 100 is sent as MAKELPARAM(100, 0).
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  // The reply is packed the same way, with the upper limit in the low word and the lower one in
  // the high word. The overload with two references avoids the unpacking.
  DWORD GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }
  void GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
  // Only 16 bits of the position are sent: 70000 would arrive as 4464. Use SetPos32 beyond the
  // range of a short. The reply is the previous position.
  int SetPos(int position) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(position, 0))); }
  // The position is in the low word of the reply, and a nonzero high word reports an error; both
  // are returned here unseparated.
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
  int SetPos32(int position) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, position)); }
  // error, when given, is set to nonzero if the control could not read a valid position.
  int GetPos32(BOOL* error = nullptr) const {
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
  }
  // Returns the previous buddy. A null buddy is sent as a null handle.
  CWnd* SetBuddy(CWnd* buddy) {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
  }
  CWnd* GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
  int SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
  // accel must point to at least count entries, since the control reads that many.
  BOOL SetAccel(int count, UDACCEL* accel) {
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accel)));
  }
};

class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Both limits are packed into 16 bits each, so a maximum of 100000 would arrive as 34464.
  // SetRangeMin and SetRangeMax send the full value.
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGE, redraw, MAKELPARAM(minimum, maximum)); }
  void SetRangeMin(int minimum, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMIN, redraw, minimum); }
  void SetRangeMax(int maximum, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMAX, redraw, maximum); }
  int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
  void GetRange(int& minimum, int& maximum) const { minimum = GetRangeMin(), maximum = GetRangeMax(); }
  int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
  // TRUE asks for a redraw, so that the thumb moves to the new position at once.
  void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
  // Takes effect only on a slider created with TBS_AUTOTICKS.
  void SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(frequency)); }
  BOOL SetTic(int position) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, position)); }
  void ClearTics(BOOL redraw = FALSE) { SendMessage(TBM_CLEARTICS, redraw); }
  int SetPageSize(int size) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, size)); }
  int GetPageSize() const { return static_cast<int>(SendMessage(TBM_GETPAGESIZE)); }
  int SetLineSize(int size) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, size)); }
  int GetLineSize() const { return static_cast<int>(SendMessage(TBM_GETLINESIZE)); }
};

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Here the lower limit goes into the low word, unlike in the spin button's SetRange.
  void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  void GetRange(int& lower, int& upper) const;
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
  int SetPos(int position) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position))); }
  // Returns the position before the change, as SetPos and StepIt do.
  int OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta))); }
  int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
  // Advances by the amount given to SetStep, and starts again from the minimum once the maximum is
  // passed.
  int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
  COLORREF SetBarColor(COLORREF color) { return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(color))); }
  COLORREF SetBkColor(COLORREF color) { return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(color))); }
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  // A popup tip window owned by parent (TTS_ALWAYSTIP, TTS_NOPREFIX...).
  virtual BOOL Create(CWnd* parent, DWORD style = 0);
  // A tool for window (its whole area unless rect is given, then with the
  // id as tool id). A null window is a tool of the parent.
  BOOL AddTool(CWnd* window, LPCWSTR text = LPSTR_TEXTCALLBACKW, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  BOOL AddTool(CWnd* window, UINT textId, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  // A tool is identified by window and toolId together, so pass the same pair that was given to
  // AddTool.
  void DelTool(CWnd* window, UINT_PTR toolId = 0);
  void UpdateTipText(LPCWSTR text, CWnd* window, UINT_PTR toolId = 0);
  void GetText(CString& text, CWnd* window, UINT_PTR toolId = 0) const;
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
  // Switching off keeps the tools registered, so switching on again needs no new AddTool calls.
  void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
  // The control needs to see mouse messages meant for its tools; CJwUiDialog::PreTranslateMessage
  // passes them in here.
  void RelayEvent(LPMSG message) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message)); }
  // TTDT_AUTOMATIC derives all three times from one value: 500 gives an initial delay of 500 ms, a
  // display time of 5000 ms and a reshow delay of 100 ms.
  void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(delay)); }
  void SetDelayTime(DWORD kind, int delay) { SendMessage(TTM_SETDELAYTIME, kind, delay); }
  int GetDelayTime(DWORD kind) const { return static_cast<int>(SendMessage(TTM_GETDELAYTIME, kind)); }
  // Setting a width also lets the tip break its text into several lines; -1 removes the limit.
  // Returns the previous width.
  int SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
  void SetTipBkColor(COLORREF color) { SendMessage(TTM_SETTIPBKCOLOR, color); }
  void SetTipTextColor(COLORREF color) { SendMessage(TTM_SETTIPTEXTCOLOR, color); }
  void SetMargin(LPRECT rect) { SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(rect)); }
  void Pop() { SendMessage(TTM_POP); }
  void Update() { SendMessage(TTM_UPDATE); }

 private:
  void FillInfo(TTTOOLINFOW& info, CWnd* window, UINT_PTR toolId) const;
};
