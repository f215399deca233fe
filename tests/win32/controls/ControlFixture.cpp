/*
 * Runs each control test against a live parent window, logs what the controls send to it and turns
 * the log into readable names. SetUp publishes the running test in a static pointer before it
 * creates the parent, because the window procedure is a plain callback with no object. Messages
 * then pass through ParentProc, which appends to notes_ and afterwards lets answer_ reply in place
 * of DefWindowProcW. Codes filters that log by sender and names each entry through
 * NotificationName, which asks the sender's window for its class.
 */
#include "ControlFixture.h"

namespace vx::test {

// Null outside a running test, in which case ParentProc falls back to default handling. One
// pointer means one fixture can record at a time.
ControlTest* ControlTest::current_ = nullptr;

void ControlTest::SetUp() {
  vx::win32::ResetWindowSystem();
  vx::win32::ResetControls();
  // Must precede CreateWindowExW, which already sends messages to ParentProc.
  current_ = this;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &ControlTest::ParentProc;
  // Win32 takes a system colour index plus one as a class brush, so that colour 0 differs from a
  // null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"VxControlParent";
  RegisterClassExW(&wc);
  // WS_POPUP without a border puts the client origin at screen (100, 100), so a control at (10,
  // 10) sits at screen (110, 110).
  parent_ = CreateWindowExW(0, L"VxControlParent", L"parent", WS_POPUP | WS_VISIBLE, 100, 100, 640, 480, nullptr,
                            nullptr, nullptr, nullptr);
  // A fatal failure here makes gtest skip the test body but still run TearDown, whose IsWindow
  // check copes with the null parent.
  ASSERT_NE(parent_, nullptr);
  SetActiveWindow(parent_);
}

void ControlTest::TearDown() {
  // The test's answer may refer to what the test body held.
  answer_ = nullptr;
  // Destroying the parent destroys its children too. Their last messages still reach ParentProc,
  // so current_ is cleared only afterwards.
  if (IsWindow(parent_)) DestroyWindow(parent_);
  current_ = nullptr;
  vx::win32::ResetControls();
}

// Takes edges, not a size: {10, 10, 210, 34} becomes a 200 by 24 window in the parent's client
// coordinates. WS_CHILD is added here, which makes the HMENU argument carry the id, but WS_VISIBLE
// is left to the caller.
HWND ControlTest::Create(const wchar_t* className, DWORD style, RECT r, int id, const wchar_t* text, DWORD exStyle,
                         HWND parent) {
  HWND window = CreateWindowExW(exStyle, className, text, style | WS_CHILD, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent != nullptr ? parent : parent_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  // Does not stop the test, so the caller may go on with a null handle.
  EXPECT_NE(window, nullptr) << "creating a " << std::string(className, className + wcslen(className));
  return window;
}

LRESULT CALLBACK ControlTest::ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlTest* test = current_;
  if (test != nullptr) {
    switch (message) {
      case WM_COMMAND:
        // A zero lParam marks a menu or accelerator command, which has no sending control.
        if (lParam != 0)
          test->notes_.push_back(Note{message, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        break;
      case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        test->notes_.push_back(Note{message, static_cast<int>(header->idFrom), header->code, header->hwndFrom});
        break;
      }
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
      case WM_DELETEITEM:
      case WM_COMPAREITEM:
      case WM_HSCROLL:
      // No sender is stored, so Codes(window) leaves these out and only Codes() lists them. For
      // the scroll messages the id is the packed wParam, not a control id.
      case WM_VSCROLL: test->notes_.push_back(Note{message, static_cast<int>(wParam), 0, nullptr}); break;
    }
    if (test->answer_) {
      // Any value, even 0, is the final reply, while nullopt falls through to the default. The
      // sender is still waiting, so the answer may write into the structure behind lParam.
      if (std::optional<LRESULT> result = test->answer_(message, wParam, lParam)) return *result;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Names are worked out now, not when recorded, so call this before destroying the control.
std::vector<std::string> ControlTest::Codes(HWND from) const {
  std::vector<std::string> names;
  for (const Note& n : notes_) {
    if (from != nullptr && n.from != from) continue;
    // Painting asks on its own schedule; tests of custom draw record it.
    if (n.message == WM_NOTIFY && n.code == NM_CUSTOMDRAW) continue;
    names.push_back(NotificationName(n.message, n.code, n.from));
  }
  return names;
}

namespace {

// Gives an empty string for a null or destroyed window, as the buffer starts zeroed.
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  if (window != nullptr) GetClassNameW(window, name, 64);
  return name;
}

}  // namespace

// WM_COMMAND codes overlap between classes: 1 is LBN_SELCHANGE, CBN_SELCHANGE and STN_DBLCLK. The
// class must therefore be known first, while the WM_NOTIFY codes below are distinct without it.
std::string NotificationName(UINT message, UINT code, HWND from) {
  switch (message) {
    case WM_DRAWITEM: return "WM_DRAWITEM";
    case WM_MEASUREITEM: return "WM_MEASUREITEM";
    case WM_DELETEITEM: return "WM_DELETEITEM";
    case WM_COMPAREITEM: return "WM_COMPAREITEM";
    case WM_HSCROLL: return "WM_HSCROLL";
    case WM_VSCROLL: return "WM_VSCROLL";
  }
  std::wstring cls = ClassOf(from);
  if (message == WM_COMMAND) {
    if (cls == WC_BUTTONW) {
      switch (code) {
        case BN_CLICKED: return "BN_CLICKED";
        case BN_DOUBLECLICKED: return "BN_DOUBLECLICKED";
        case BN_SETFOCUS: return "BN_SETFOCUS";
        case BN_KILLFOCUS: return "BN_KILLFOCUS";
      }
    } else if (cls == WC_EDITW) {
      switch (code) {
        case EN_SETFOCUS: return "EN_SETFOCUS";
        case EN_KILLFOCUS: return "EN_KILLFOCUS";
        case EN_CHANGE: return "EN_CHANGE";
        case EN_UPDATE: return "EN_UPDATE";
        case EN_MAXTEXT: return "EN_MAXTEXT";
      }
    } else if (cls == WC_STATICW) {
      switch (code) {
        case STN_CLICKED: return "STN_CLICKED";
        case STN_DBLCLK: return "STN_DBLCLK";
        case STN_ENABLE: return "STN_ENABLE";
        case STN_DISABLE: return "STN_DISABLE";
      }
    } else if (cls == WC_LISTBOXW) {
      switch (code) {
        case LBN_SELCHANGE: return "LBN_SELCHANGE";
        case LBN_DBLCLK: return "LBN_DBLCLK";
        case LBN_SETFOCUS: return "LBN_SETFOCUS";
        case LBN_KILLFOCUS: return "LBN_KILLFOCUS";
      }
    } else if (cls == WC_COMBOBOXW) {
      switch (code) {
        case CBN_SELCHANGE: return "CBN_SELCHANGE";
        case CBN_SETFOCUS: return "CBN_SETFOCUS";
        case CBN_KILLFOCUS: return "CBN_KILLFOCUS";
        case CBN_EDITCHANGE: return "CBN_EDITCHANGE";
        case CBN_EDITUPDATE: return "CBN_EDITUPDATE";
        case CBN_DROPDOWN: return "CBN_DROPDOWN";
        case CBN_CLOSEUP: return "CBN_CLOSEUP";
        case CBN_SELENDOK: return "CBN_SELENDOK";
        case CBN_SELENDCANCEL: return "CBN_SELENDCANCEL";
        case CBN_DBLCLK: return "CBN_DBLCLK";
      }
    }
    // Reached for an unlisted code, another class or a sender already destroyed.
    return "WM_COMMAND " + std::to_string(code);
  }
  switch (code) {
    case NM_CLICK: return "NM_CLICK";
    case NM_DBLCLK: return "NM_DBLCLK";
    case NM_RCLICK: return "NM_RCLICK";
    case NM_RDBLCLK: return "NM_RDBLCLK";
    case NM_SETFOCUS: return "NM_SETFOCUS";
    case NM_KILLFOCUS: return "NM_KILLFOCUS";
    case NM_CUSTOMDRAW: return "NM_CUSTOMDRAW";
    case LVN_ITEMCHANGING: return "LVN_ITEMCHANGING";
    case LVN_ITEMCHANGED: return "LVN_ITEMCHANGED";
    case LVN_INSERTITEM: return "LVN_INSERTITEM";
    case LVN_DELETEITEM: return "LVN_DELETEITEM";
    case LVN_DELETEALLITEMS: return "LVN_DELETEALLITEMS";
    case LVN_COLUMNCLICK: return "LVN_COLUMNCLICK";
    case LVN_KEYDOWN: return "LVN_KEYDOWN";
    case LVN_ITEMACTIVATE: return "LVN_ITEMACTIVATE";
    case LVN_BEGINLABELEDIT: return "LVN_BEGINLABELEDIT";
    case LVN_ENDLABELEDIT: return "LVN_ENDLABELEDIT";
    case LVN_BEGINSCROLL: return "LVN_BEGINSCROLL";
    case LVN_ENDSCROLL: return "LVN_ENDSCROLL";
    case HDN_ITEMCLICK: return "HDN_ITEMCLICK";
    case HDN_BEGINTRACK: return "HDN_BEGINTRACK";
    case HDN_ENDTRACK: return "HDN_ENDTRACK";
    case HDN_ITEMCHANGING: return "HDN_ITEMCHANGING";
    case HDN_ITEMCHANGED: return "HDN_ITEMCHANGED";
    case TVN_SELCHANGING: return "TVN_SELCHANGING";
    case TVN_SELCHANGED: return "TVN_SELCHANGED";
    case TVN_ITEMEXPANDING: return "TVN_ITEMEXPANDING";
    case TVN_ITEMEXPANDED: return "TVN_ITEMEXPANDED";
    case TVN_DELETEITEM: return "TVN_DELETEITEM";
    case TVN_KEYDOWN: return "TVN_KEYDOWN";
    case TCN_SELCHANGING: return "TCN_SELCHANGING";
    case TCN_SELCHANGE: return "TCN_SELCHANGE";
    case TCN_KEYDOWN: return "TCN_KEYDOWN";
    case UDN_DELTAPOS: return "UDN_DELTAPOS";
    case TTN_GETDISPINFOW: return "TTN_GETDISPINFO";
    case TTN_SHOW: return "TTN_SHOW";
    case TTN_POP: return "TTN_POP";
  }
  // The codes are negative numbers held in a UINT. The cast prints NM_RETURN as -4 rather than
  // 4294967292.
  return "WM_NOTIFY " + std::to_string(static_cast<int>(code));
}

}  // namespace vx::test
