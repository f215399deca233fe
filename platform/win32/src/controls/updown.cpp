// The "msctls_updown32" class.
#include "win32/controls/updown.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "control_base.h"
#include "paint_util.h"
#include "person.h"
#include "registration.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

// Names of window properties on the buddy: one holds the up-down's window, the other the window
// procedure that BuddyProc replaced.
constexpr const wchar_t* kBuddyOf = L"VxUpDownOfBuddy";
constexpr const wchar_t* kBuddyProc = L"VxUpDownBuddyProc";

// Declared ahead because SetBuddy() needs its address, while its body needs the complete UpDown
// class.
LRESULT CALLBACK BuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam);

class UpDown : public ControlBase {
 public:
  UpDown(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  // One press of an arrow (up: towards the upper end).
  void Step(bool up);

 private:
  bool Horizontal() const { return (Style() & UDS_HORZ) != 0; }
  // The range may run either way, so limits are taken through Low() and High(). std::clamp
  // requires them in ascending order.
  int Low() const { return std::min(m_lower, m_upper); }
  int High() const { return std::max(m_lower, m_upper); }
  HWND SetBuddy(HWND buddy);
  void WriteBuddy();
  bool ReadBuddy(int& value) const;
  // Only the first acceleration entry counts for a step; without entries the step is 1.
  int Increment() const { return m_accel.empty() ? 1 : static_cast<int>(m_accel[0].nInc); }
  void Paint(HDC dc) override;

  int m_lower = 100, m_upper = 0, m_pos = 0;  // Windows' default range runs downwards
  int m_base = 10;
  HWND m_buddy = nullptr;
  std::vector<UDACCEL> m_accel;
  int m_pressed = 0;  // +1 up arrow held, -1 down arrow
};

// Base 16 pads to four digits, so 255 becomes 0x00FF, and negative values appear as their unsigned
// 32-bit pattern. In base 10 the value is widened before negation, since the lowest int has no
// positive counterpart.
std::wstring Format(int value, int base, bool thousands) {
  if (base == 16) {
    wchar_t buffer[16];
    swprintf(buffer, 16, L"0x%04X", static_cast<unsigned>(value));
    return buffer;
  }
  std::wstring digits = std::to_wstring(value < 0 ? -static_cast<long long>(value) : value);
  if (thousands)
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), L",");
  return (value < 0 ? L"-" : L"") + digits;
}

HWND UpDown::SetBuddy(HWND buddy) {
  HWND old = m_buddy;
  // The old buddy is restored only while its property still names this window. One that is
  // destroyed or has since been given to another up-down is left alone.
  if (old != nullptr && IsWindow(old) && GetPropW(old, kBuddyOf) == Window()) {
    SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(old, kBuddyProc)));
    RemovePropW(old, kBuddyOf);
    RemovePropW(old, kBuddyProc);
  }
  m_buddy = buddy;
  if (buddy == nullptr) return old;
  if (Style() & UDS_ARROWKEYS) {
    // SetWindowLongPtrW returns the procedure it replaces, and that is what the second property
    // keeps for BuddyProc to forward to.
    SetPropW(buddy, kBuddyOf, Window());
    SetPropW(buddy, kBuddyProc,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProc))));
  }
  DWORD align = Style() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT);
  if (align != 0) {
    // Against the buddy's edge, which gives up the room taken.
    RECT b{}, self{};
    GetWindowRect(buddy, &b);
    GetWindowRect(Window(), &self);
    HWND parent = GetParent(buddy);
    // GetWindowRect gives screen coordinates, while SetWindowPos takes a child's position relative
    // to its parent.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
    int width = self.right - self.left, overlap = 2;
    // The pair keeps the buddy's former outline, with a 2-pixel overlap hiding the seam. For a
    // buddy 100 wide and a control 16 wide, the buddy shrinks to 86. Right-aligned, the control
    // starts at 84 and ends at 100; left-aligned, the buddy starts at 14 and also ends at 100.
    int buddyWidth = std::max<LONG>(0, b.right - b.left - width + overlap);
    int x;
    if (align & UDS_ALIGNRIGHT) {
      SetWindowPos(buddy, nullptr, b.left, b.top, buddyWidth, b.bottom - b.top, SWP_NOZORDER | SWP_NOACTIVATE);
      x = b.left + buddyWidth - overlap;
    } else {
      SetWindowPos(buddy, nullptr, b.left + width - overlap, b.top, buddyWidth, b.bottom - b.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      x = b.left;
    }
    MapWindowPoints(parent, GetParent(Window()), reinterpret_cast<POINT*>(&b), 2);
    SetWindowPos(Window(), nullptr, x, b.top, width, b.bottom - b.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A new buddy shows the current position at once.
  WriteBuddy();
  return old;
}

void UpDown::WriteBuddy() {
  if (m_buddy == nullptr || !(Style() & UDS_SETBUDDYINT)) return;
  SetWindowTextW(m_buddy, Format(m_pos, m_base, !(Style() & UDS_NOTHOUSANDS)).c_str());
}

// Undoes Format(): separators are dropped, so "1,234" reads as 1234, and base 16 accepts the 0x
// prefix. Empty text, trailing characters or a number outside the range give false and leave value
// as it was. Callers check first that there is a buddy.
bool UpDown::ReadBuddy(int& value) const {
  std::wstring text = WindowText(m_buddy);
  std::erase(text, L',');
  std::erase(text, L' ');
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  long long parsed = std::wcstoll(text.c_str(), &end, m_base == 16 ? 16 : 10);
  if (end == nullptr || *end != L'\0' || parsed < Low() || parsed > High()) return false;
  // The range test has already bounded the number, so the narrowing loses nothing.
  value = static_cast<int>(parsed);
  return true;
}

// Starts from what the user typed into the buddy, if it reads as a valid number, and otherwise
// from m_pos. The parent hears of the step before it happens.
void UpDown::Step(bool up) {
  int delta = (up ? 1 : -1) * Increment();
  NMUPDOWN nm{};
  int current = m_pos;
  if (m_buddy != nullptr && (Style() & UDS_SETBUDDYINT)) ReadBuddy(current);
  m_pos = current;
  nm.iPos = current;
  nm.iDelta = delta;
  // A nonzero answer cancels the step. The parent may also change iDelta, which is why it is read
  // back below instead of delta.
  if (Notify(UDN_DELTAPOS, nm.hdr) || Gone()) return;
  // The arrows move towards the upper or the lower end of the range.
  long long next = static_cast<long long>(current) + (m_upper >= m_lower ? nm.iDelta : -nm.iDelta);
  // In a range of 0 to 10, a step up from 10 gives 11, which becomes 0 with UDS_WRAP and 10
  // without. The sum is kept in a long long so that it cannot overflow near the int limits. In the
  // default range of 100 down to 0, an up step subtracts.
  if (next > High()) next = (Style() & UDS_WRAP) ? Low() : High();
  if (next < Low()) next = (Style() & UDS_WRAP) ? High() : Low();
  if (next == m_pos) return;
  m_pos = static_cast<int>(next);
  WriteBuddy();
  // Writing the buddy's text can run the parent's handlers, so Gone() is tested again before the
  // scroll message. That message carries just 16 bits of the position.
  if (NotifyWindow() != nullptr && !Gone())
    SendMessageW(NotifyWindow(), Horizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_pos),
                 reinterpret_cast<LPARAM>(Window()));
}

void UpDown::Paint(HDC dc) {
  RECT r = ClientRect(Window());
  RECT first = r, second = r;
  // The halves meet at the midpoint that WM_LBUTTONDOWN tests.
  if (Horizontal()) {
    first.right = second.left = r.right / 2;
  } else {
    first.bottom = second.top = r.bottom / 2;
  }
  for (int i = 0; i < 2; ++i) {
    RECT part = i == 0 ? first : second;
    FillRect(dc, &part, GetSysColorBrush(COLOR_BTNFACE));
    bool pressed = (i == 0 && m_pressed > 0) || (i == 1 && m_pressed < 0);
    RECT edge = part;
    DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    Arrow way = Horizontal() ? (i == 0 ? Arrow::Left : Arrow::Right) : (i == 0 ? Arrow::Up : Arrow::Down);
    DrawArrow(dc, part, way, IsWindowEnabled(Window()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  }
}

LRESULT UpDown::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case WM_CREATE:
      // The automatic buddy is the sibling just before this window in the Z order, so it must
      // exist already.
      if (Style() & UDS_AUTOBUDDY) SetBuddy(GetWindow(self, GW_HWNDPREV));
      return 0;
    // Hands the buddy its own window procedure back before this control's state goes away.
    case WM_DESTROY: SetBuddy(nullptr); return 0;
    case UDM_SETRANGE:
      // The low word is the upper end and the high word the lower. The casts to short keep
      // negative limits: 0xFFFF is -1, not 65535.
      m_upper = static_cast<short>(LOWORD(lParam));
      m_lower = static_cast<short>(HIWORD(lParam));
      m_pos = std::clamp(m_pos, Low(), High());
      return 0;
    case UDM_GETRANGE: return MAKELRESULT(m_upper, m_lower);
    case UDM_SETRANGE32:
      m_lower = static_cast<int>(wParam);
      m_upper = static_cast<int>(lParam);
      m_pos = std::clamp(m_pos, Low(), High());
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = m_lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = m_upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = m_pos;
      // UDM_SETPOS carries a signed 16-bit position, UDM_SETPOS32 a full int. Both clamp it and
      // return the previous position.
      int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
      m_pos = std::clamp(wanted, Low(), High());
      WriteBuddy();
      return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
      bool error = false;
      // A number typed into the buddy becomes the position here. Text that cannot be used leaves
      // m_pos alone and raises the error mark, in the high word for UDM_GETPOS and through lParam
      // for UDM_GETPOS32.
      if (m_buddy != nullptr && (Style() & UDS_SETBUDDYINT)) {
        int value = m_pos;
        if (ReadBuddy(value))
          m_pos = value;
        else
          error = true;
      }
      if (message == UDM_GETPOS) return MAKELRESULT(m_pos, error ? 1 : 0);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
      return m_pos;
    }
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(m_buddy);
    case UDM_SETBASE: {
      // Any other base is refused with 0, which cannot be mistaken for a previous base.
      if (wParam != 10 && wParam != 16) return 0;
      int old = m_base;
      m_base = static_cast<int>(wParam);
      WriteBuddy();
      return old;
    }
    case UDM_GETBASE: return m_base;
    case UDM_SETACCEL: {
      auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
      if (accel == nullptr || wParam == 0) return FALSE;
      m_accel.assign(accel, accel + wParam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* out = reinterpret_cast<UDACCEL*>(lParam);
      // Copies no more than the caller's array holds, but the result reports how many entries are
      // stored.
      size_t n = std::min<size_t>(wParam, m_accel.size());
      if (out != nullptr) std::copy_n(m_accel.begin(), n, out);
      return static_cast<LRESULT>(m_accel.empty() ? 1 : m_accel.size());
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      RECT r = ClientRect(self);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      bool up = Horizontal() ? p.x >= r.right / 2 : p.y < r.bottom / 2;
      m_pressed = up ? 1 : -1;
      // With the capture, the release arrives here even when the pointer has left the control.
      SetCapture(self);
      Invalidate();
      Step(up);
      return 0;
    }
    case WM_LBUTTONUP:
      if (m_pressed != 0) {
        // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED,
        // which would otherwise handle the same press.
        m_pressed = 0;
        if (GetCapture() == self) ReleaseCapture();
        Invalidate();
        if (NotifyWindow() != nullptr)
          SendMessageW(NotifyWindow(), Horizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, m_pos),
                       reinterpret_cast<LPARAM>(self));
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window lets the arrow up without an SB_ENDSCROLL message.
      if (m_pressed != 0) {
        m_pressed = 0;
        Invalidate();
      }
      return 0;
    case WM_KEYDOWN:
      if (Style() & UDS_ARROWKEYS) {
        if (wParam == VK_UP || wParam == VK_RIGHT) Step(true);
        if (wParam == VK_DOWN || wParam == VK_LEFT) Step(false);
      }
      return 0;
    // Without this a dialog would use the arrow keys to move the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

// Up and Down in the buddy step the control (UDS_ARROWKEYS).
LRESULT CALLBACK BuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read up front, as the WM_NCDESTROY branch removes the property and still has to forward the
  // message.
  auto original = reinterpret_cast<WNDPROC>(GetPropW(buddy, kBuddyProc));
  auto* owner = StateOf<UpDown>(static_cast<HWND>(GetPropW(buddy, kBuddyOf)));
  // Up and Down are swallowed here; Left and Right go on to the buddy, where they can move a
  // caret.
  if (owner != nullptr && message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
    owner->Step(wParam == VK_UP);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    RemovePropW(buddy, kBuddyOf);
    RemovePropW(buddy, kBuddyProc);
    SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  }
  return original != nullptr ? CallWindowProcW(original, buddy, message, wParam, lParam) : 0;
}

}  // namespace

void RegisterUpDown() { RegisterControlClass(UPDOWN_CLASSW, ControlProc<UpDown>); }

}  // namespace vx::win32::controls

namespace vx::win32 {

// Clicks the centre of the wanted half: in a horizontal control 40 wide, x is 30 for up and 10 for
// down. Stops at the first click that fails; a count of zero or less succeeds without clicking.
bool ClickUpDown(HWND upDown, bool up, int times) {
  RECT r{};
  GetClientRect(upDown, &r);
  bool horizontal = (GetWindowLongPtrW(upDown, GWL_STYLE) & UDS_HORZ) != 0;
  POINT at = horizontal ? POINT{up ? r.right * 3 / 4 : r.right / 4, r.bottom / 2}
                        : POINT{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4};
  for (int i = 0; i < times; ++i)
    if (!controls::ClickAt(upDown, at)) return false;
  return true;
}

}  // namespace vx::win32
