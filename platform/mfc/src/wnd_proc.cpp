// Message routing of attached windows: AfxWndProc, the map lookup, command
// and notification routing, and reflection to child controls.
#include "mfc/wnd.h"
#include "wnd_internal.h"

// These entries are the parent's side of reflection: each handler offers the message to the child
// control's object first and falls back to Default.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_DELETEITEM()
  ON_WM_COMPAREITEM()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace vx::mfc::detail {

MSG& CurrentMessage() {
  thread_local MSG message{};
  return message;
}

HWND& LockoutNotifyWindow() {
  thread_local HWND window = nullptr;
  return window;
}

}  // namespace vx::mfc::detail

using vx::mfc::detail::CurrentMessage;

LRESULT AfxCallWndProc(CWnd* wnd, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG& current = CurrentMessage();
  // Handlers often send further messages, which overwrite this slot. Saving it on the stack lets a
  // WM_HSCROLL handler set some text, which runs a nested WM_SETTEXT, and still have Default pass
  // on WM_HSCROLL.
  const MSG saved = current;
  current = MSG{window, message, wParam, lParam, 0, {0, 0}};
  const LRESULT result = wnd->WindowProc(message, wParam, lParam);
  // The object may be gone by now; it is only touched while still attached.
  if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(window) == wnd) wnd->FinishNcDestroy();
  current = saved;
  return result;
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(window);
  if (!wnd) {
    CWnd*& pending = vx::mfc::detail::PendingWindow();
    // Adopts the window that CreateEx is making on this thread. The check of m_hWnd keeps an
    // object that already has a window from being given a second one.
    if (pending && !pending->m_hWnd && pending->Attach(window)) {
      wnd = pending;
      // Tells CreateEx that the object is taken, and keeps any window created during these first
      // messages from claiming it too.
      pending = nullptr;
    }
  }
  // Reached, for example, when a window of an MFC class lives on after its object was detached.
  if (!wnd) return DefWindowProcW(window, message, wParam, lParam);
  return AfxCallWndProc(wnd, window, message, wParam, lParam);
}

// Points at the thread's live slot, so the contents change with the next message; copy what must
// be kept.
const MSG* PASCAL CWnd::GetCurrentMessage() { return &CurrentMessage(); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A message that nothing in the routing handled goes on to the window's former procedure or to
  // the system default.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT value = 0;
  if (message == WM_COMMAND) {
    // FALSE here sends the command on to DefWindowProc, through WindowProc.
    if (!OnCommand(wParam, lParam)) return FALSE;
    value = 1;
  } else if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // A notification without a header or sender is refused first, because OnNotify reads the
    // header without checking it.
    if (!header || !header->hwndFrom || !OnNotify(wParam, lParam, &value)) return FALSE;
  } else {
    // Numbers from 0xC000 up come from RegisterWindowMessage and are known only at run time, so
    // they are looked up under a signature of their own.
    const UINT signature = message >= 0xC000 ? AfxSig_registered : AfxSig_message;
    if (!DispatchMapMessage(message, wParam, lParam, value, signature)) return FALSE;
  }
  if (result) *result = value;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A subclassed window keeps its original behaviour this way. CallWindowProcW is needed because a
  // stored procedure value may be a handle rather than a plain address.
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  const MSG& current = CurrentMessage();
  // Passes on the message as it arrived, not the values a handler may have changed, and makes
  // sense only while a message is being handled.
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::PreTranslateInput(MSG* message) {
  const bool key = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
  const bool mouse = message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST;
  // IsDialogMessage is consulted for keyboard and mouse input only.
  if (!key && !mouse) return FALSE;
  return IsDialogMessage(message);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A wParam of 0x00010065 with no control is an accelerator for command 101: the low word is the
  // id, and the high word 1 is replaced by CN_COMMAND below.
  const UINT id = LOWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  int code = HIWORD(wParam);
  if (!control) {
    // Menus (0) and accelerators (1) are both commands.
    code = CN_COMMAND;
  } else {
    // TRUE ends the routing here. Menu and accelerator commands have no control and are not held
    // back.
    if (vx::mfc::detail::LockoutNotifyWindow() == m_hWnd) return TRUE;  // UpdateData is running
    // The control's own object gets the first chance, and the parent's map is tried only if it
    // declines.
    if (ReflectTo(control, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    if (id == 0) return FALSE;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (vx::mfc::detail::LockoutNotifyWindow() == m_hWnd) return TRUE;  // UpdateData is running
  if (ReflectTo(header->hwndFrom, WM_NOTIFY, header->idFrom, lParam, result)) return TRUE;
  // The handler writes its answer straight into the caller's result through this structure.
  AFX_NOTIFY notify{result, header};
  // The low word carries the notification code and the high word WM_NOTIFY, which keeps these
  // codes apart from WM_COMMAND ones. NM_CLICK, -2, becomes 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                  nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ReflectChildNotify(message, wParam, lParam, result);
}

// Runs on the child's object, reached from the parent through ReflectTo and OnChildNotify. Adding
// WM_REFLECT_BASE keeps these lookups apart from the handlers the control has for its own
// children. FALSE means the parent should deal with the message itself.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT value = 0;
  switch (message) {
    case WM_COMMAND: {
      const int code = HIWORD(wParam);
      // The id is 0 because the control is looking in its own map and needs no telling apart.
      if (!OnCmdMsg(0, static_cast<int>(MAKELONG(code, WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr)) return FALSE;
      value = 1;
      break;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // The handler fills the local value, so the caller's result changes only on success.
      AFX_NOTIFY notify{&value, header};
      if (!OnCmdMsg(0, static_cast<int>(MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr))
        return FALSE;
      break;
    }
    // The separate colour messages share one handler, which gets the kind as an offset from
    // WM_CTLCOLORMSGBOX: WM_CTLCOLORSTATIC, 0x138, gives 0x138 - 0x132 = 6. OnCtlColor does the
    // reverse sum.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // A null brush from CtlColor leaves the parent to answer.
      if (!DispatchMapMessage(WM_REFLECT_BASE + WM_CTLCOLOR, wParam,
                              static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX), value) ||
          value == 0)
        return FALSE;
      break;
    // Unlike a null brush, a value of 0 is a full answer for these messages, so only the lookup
    // decides.
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      if (!DispatchMapMessage(WM_REFLECT_BASE + message, wParam, lParam, value)) return FALSE;
      break;
    default:
      return FALSE;
  }
  if (result) *result = value;
  return TRUE;
}

BOOL CWnd::ReflectTo(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only a permanent object can have handlers of its own, so a control without one leaves the
  // message to the parent.
  CWnd* control = FromHandlePermanent(child);
  if (!control) return FALSE;
  // A local value keeps the caller's result untouched when the control declines.
  LRESULT value = 0;
  if (!control->OnChildNotify(message, wParam, lParam, &value)) return FALSE;
  if (result) *result = value;
  return TRUE;
}

// Offers the message now being handled to a child, with its original parameters.
BOOL PASCAL CWnd::ReflectLastMsg(HWND child, LRESULT* result) {
  const MSG& current = CurrentMessage();
  return ReflectTo(child, current.message, current.wParam, current.lParam, result);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
  LRESULT brush = 0;
  // The message is rebuilt from the unpacked arguments, since the control's side expects raw
  // handles and the specific colour message.
  if (control && ReflectTo(control->m_hWnd, WM_CTLCOLORMSGBOX + ctlColor, reinterpret_cast<WPARAM>(dc ? dc->m_hDC : nullptr),
                           reinterpret_cast<LPARAM>(control->m_hWnd), &brush))
    return reinterpret_cast<HBRUSH>(brush);
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) {
  // For a menu, hwndItem holds a menu handle instead of a window, so there is no control to ask.
  if (drawItem->CtlType != ODT_MENU &&
      ReflectTo(drawItem->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(drawItem), nullptr))
    return;
  Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT measureItem) {
  if (measureItem->CtlType != ODT_MENU) {
    // MEASUREITEMSTRUCT carries no window handle, so the control is found by its id.
    HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(measureItem->CtlID));
    if (control && ReflectTo(control, WM_MEASUREITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(measureItem),
                             nullptr))
      return;
  }
  Default();
}

void CWnd::OnDeleteItem(int id, LPDELETEITEMSTRUCT deleteItem) {
  if (ReflectTo(deleteItem->hwndItem, WM_DELETEITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(deleteItem),
                nullptr))
    return;
  Default();
}

int CWnd::OnCompareItem(int id, LPCOMPAREITEMSTRUCT compareItem) {
  LRESULT order = 0;
  // An order of 0 means the items are equal, so the BOOL and not the value shows whether the
  // control answered.
  if (ReflectTo(compareItem->hwndItem, WM_COMPAREITEM, static_cast<WPARAM>(id),
                reinterpret_cast<LPARAM>(compareItem), &order))
    return static_cast<int>(order);
  return static_cast<int>(Default());
}

void CWnd::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  // The window's own scroll bars come without an object; there is no control to reflect to, and
  // Default handles them.
  HWND bar = scrollBar ? reinterpret_cast<CWnd*>(scrollBar)->m_hWnd : nullptr;
  if (bar && ReflectTo(bar, WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar), nullptr)) return;
  Default();
}

void CWnd::OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  HWND bar = scrollBar ? reinterpret_cast<CWnd*>(scrollBar)->m_hWnd : nullptr;
  if (bar && ReflectTo(bar, WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar), nullptr)) return;
  Default();
}
