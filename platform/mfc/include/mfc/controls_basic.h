/*
 * Turns typed method calls into window messages and casts the answers back to handles, counts or
 * flags. The classes declare no fields of their own: the state lives in the window behind the
 * inherited m_hWnd, so a window has to be created or attached before the wrappers are useful.
 * Calls go through SendMessage and finish before they return. Drawing runs the other way: a
 * parent's notification comes in through OnChildNotify, and the virtual DrawItem is the place
 * where a derived class paints.
 */
#pragma once
// CStatic, CButton, CEdit and CScrollBar: typed wrappers over the control
// messages. Owner-drawn statics and buttons get the WM_DRAWITEM their parent
// receives about them in DrawItem (reflection).
#include "mfc/wnd.h"
#include "win32/controls/button.h"
#include "win32/controls/edit.h"
#include "win32/controls/scrollbar.h"
#include "win32/controls/static.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  // The default id 0xFFFF is -1 as a 16-bit value, the usual id for statics that nobody looks up;
  // pass a distinct id if the control must be found by it.
  virtual BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
  HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
  // Returns the bitmap that was set before, or null. The caller remains responsible for the
  // handles, so dropping the result can leak the old bitmap.
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
  // Owner-drawn statics draw here.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  virtual BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
  // A bit mask rather than a plain check value: pushed and focus bits are mixed in with the check
  // bits, so use GetCheck to compare against BST_CHECKED.
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  // Changes the pushed look alone; the check mark is left as it was and no click is reported.
  void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
  // The low word holds the BS_ bits and the high word the general WS_ bits. A style of 0x50010003
  // therefore gives 0x0003, BS_AUTOCHECKBOX.
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
  }
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
  HICON SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
  }
  // The parent's BN_CLICKED handler runs inside this call, so a handler that destroys the button
  // does so before Click returns.
  void Click() { SendMessage(BM_CLICK); }
  // Owner-drawn buttons draw here.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  // Takes the packed form that the DWORD GetSel returns: 0x00050002 selects from 2 up to 5. Each
  // half is 16 bits, so use the int overload for positions above 65535.
  void SetSel(DWORD selection, BOOL noScroll = FALSE) { SetSel(LOWORD(selection), HIWORD(selection), noScroll); }
  void GetSel(int& start, int& end) const;
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
  void SetLimitText(UINT limit) { SendMessage(EM_SETLIMITTEXT, limit); }
  // Limits what the user can type or paste, not text set by the program. Zero selects the
  // control's maximum, not an empty field.
  void LimitText(int limit = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit)); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
  void SetPasswordChar(wchar_t ch) { SendMessage(EM_SETPASSWORDCHAR, ch); }
  wchar_t GetPasswordChar() const { return static_cast<wchar_t>(SendMessage(EM_GETPASSWORDCHAR)); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  // Gives the character index at which a line starts; -1 means the line with the caret, and a line
  // past the end yields -1.
  int LineIndex(int line = -1) const { return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line))); }
  // Expects a character index, not a line number: the length of the third line is
  // LineLength(LineIndex(2)). With -1 it counts the unselected characters on the lines the
  // selection touches.
  int LineLength(int index = -1) const { return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(index))); }
  int LineFromChar(int index = -1) const {
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(index)));
  }
  // The first word of the buffer holds its size in characters, as for
  // EM_GETLINE.
  int GetLine(int line, LPWSTR buffer) const {
    // The control writes no terminator, so the returned count is what marks the end of the text.
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
  }
  int GetLine(int line, LPWSTR buffer, int maxLength) const;
  BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  // The message takes the horizontal amount first, hence the swapped order: LineScroll(3) sends 0
  // characters and 3 lines.
  void LineScroll(int lines, int chars = 0) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), lines); }
  int GetFirstVisibleLine() const { return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE)); }
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetScrollPos() const { return static_cast<int>(SendMessage(SBM_GETPOS)); }
  int SetScrollPos(int position, BOOL redraw = TRUE) {
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(position), redraw));
  }
  void GetScrollRange(LPINT minPos, LPINT maxPos) const {
    SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
  }
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
    SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
  }
  // The caller fills in cbSize and fMask here, unlike in GetScrollInfo. The message answers with
  // the scroll box position, so a result of 0 need not mean failure.
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) {
    return static_cast<BOOL>(SendMessage(SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  }
  // Overwrites cbSize and fMask in the caller's structure; the fields that mask leaves out are not
  // to be relied on afterwards.
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) {
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return static_cast<BOOL>(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  }
  // The leading :: is needed, since the method's own name would otherwise hide the Windows
  // function. SB_CTL says that m_hWnd is itself the scroll bar.
  void ShowScrollBar(BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }
  // The ESB_ flags name the arrows to disable, so the default of ESB_ENABLE_BOTH turns both on.
  BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH) { return static_cast<BOOL>(SendMessage(SBM_ENABLE_ARROWS, arrows)); }
};
