// CWnd's wrappers that do more than forward one call.
#include <vector>

#include <algorithm>

#include "mfc/ddx.h"
#include "mfc/menu.h"
#include "mfc/user_hooks.h"
#include "mfc/wnd.h"
#include "win32/colors.h"
#include "wnd_internal.h"
#include "win32/controls/button.h"

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

CString CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthW(m_hWnd);
  // The extra element holds the terminator, so a window without text still gets a valid buffer.
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
  // The copied count is used because the length reported beforehand may be larger than the text
  // really is.
  return CString(buffer.data(), copied);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND control = ::GetDlgItem(m_hWnd, id);
  // Emptied first, so a missing control leaves no old text behind the returned 0.
  text.Empty();
  if (!control) return 0;
  FromHandle(control)->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

// A RECT is laid out as two POINTs, so one call converts both corners; the null window stands for
// the screen.
void CWnd::ScreenToClient(LPRECT rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2); }
void CWnd::ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2); }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A null insertAfter means the top of the order, not "leave it". Pass SWP_NOZORDER to keep the
  // order, as CenterWindow does.
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }

// Climbs to the first window that is not a child. A window that is not a child itself gets null,
// since the climb never left it.
CWnd* CWnd::GetParentOwner() const {
  HWND window = m_hWnd;
  while (window && (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) window = ::GetParent(window);
  return FromHandle(window == m_hWnd ? nullptr : window);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  CRect window;
  GetWindowRect(&window);
  const bool child = (GetStyle() & WS_CHILD) != 0;
  // The alternate window comes first, then the parent for a child or the owner for a top-level
  // window.
  HWND center = alternateOwner ? alternateOwner->m_hWnd : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // This stays the area for a top-level window whose owner is absent, hidden or minimized.
  CRect area = work;
  // A child is positioned in its parent's client coordinates, so the client rectangle is the one
  // to centre in.
  if (child) {
    ::GetClientRect(center, &area);
  } else if (center && ::IsWindowVisible(center) && !::IsIconic(center)) {
    ::GetWindowRect(center, &area);
  }
  // In an area from 100 to 900, a window 300 wide starts at 100 + (800 - 300) / 2 = 350.
  CPoint corner(area.left + (area.Width() - window.Width()) / 2, area.top + (area.Height() - window.Height()) / 2);
  if (!child) {
    // Kept within the work area.
    corner.x = std::max<LONG>(work.left, std::min<LONG>(corner.x, work.right - window.Width()));
    // The lower bound is applied last, so a window too big for the work area keeps its top edge
    // visible. With a work area from 0 to 700 and a height of 900, the limit of -200 is raised to
    // 0.
    corner.y = std::max<LONG>(work.top, std::min<LONG>(corner.y, work.bottom - window.Height()));
  }
  // SWP_NOSIZE makes the -1 sizes irrelevant.
  SetWindowPos(nullptr, corner.x, corner.y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// Removes then adds bits of one style word; FALSE when it did not change.
BOOL ChangeStyle(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, index));
  // Adding comes after removing, so a bit named in both ends up set. Style 6 with remove 3 and add
  // 1 becomes 4, then 5.
  const DWORD changed = (style & ~remove) | add;
  // An unchanged style also skips SetWindowPos, even when flags were passed.
  if (changed == style) return FALSE;
  ::SetWindowLongW(window, index, static_cast<LONG>(changed));
  // The caller's flags are added to ones that keep size, place, order and activation, so a call
  // with SWP_FRAMECHANGED only redraws the frame.
  if (flags) ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

}  // namespace

BOOL PASCAL CWnd::ModifyStyle(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ChangeStyle(window, GWL_STYLE, remove, add, flags);
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND window, DWORD remove, DWORD add, UINT flags) {
  return ChangeStyle(window, GWL_EXSTYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) { return ModifyStyle(m_hWnd, remove, add, flags); }
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) { return ModifyStyleEx(m_hWnd, remove, add, flags); }

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }

int CWnd::GetCheckedRadioButton(int first, int last) const {
  // Gaps in the id range are skipped, and 0 means that no button is checked.
  for (int id = first; id <= last; ++id) {
    HWND button = ::GetDlgItem(m_hWnd, id);
    if (button && ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) return id;
  }
  return 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    // The child gets the message before its own children do. FromHandle supplies a temporary where
    // there is no permanent object, so the descent does not stop at such windows.
    if (deep && ::GetWindow(child, GW_CHILD)) FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler) {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const int id = ::GetDlgCtrlID(child);
    // Controls with ids outside 1 to 0xEFFF take no part in command updates.
    if (id <= 0 || id >= 0xF000) continue;
    CCmdUI state;
    state.m_nID = static_cast<UINT>(id);
    // Filling m_pOther makes Enable, SetCheck and SetText act on the control instead of a menu
    // item.
    state.m_pOther = FromHandle(child);
    state.DoUpdate(target, disableIfNoHandler);
  }
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  // What the exchange sets in the controls must not come back as the
  // user's edits.
  HWND& lockout = vx::mfc::detail::LockoutNotifyWindow();
  // Kept so that a nested UpdateData on another window gives the lockout back to the outer one.
  const HWND previous = lockout;
  lockout = m_hWnd;
  BOOL ok = FALSE;
  try {
    DoDataExchange(&dx);
    // Reached only if no field threw. CUserException has to be caught ahead of its base
    // CException, or the user would be told of the refusal twice.
    ok = TRUE;
  } catch (CUserException* e) {
    e->Delete();  // the refusal has told the user already
  } catch (CException* e) {
    e->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
    e->Delete();
  }
  lockout = previous;
  return ok;
}

// With nothing to exchange, UpdateData succeeds.
void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  return vx::mfc::AskMessageBox(m_hWnd, text, caption, type);
}

void CCmdUI::Enable(BOOL on) {
  // Tells DoUpdate that the handler has settled the state, so it does not apply its own default.
  m_bEnableChanged = TRUE;
  if (m_pMenu) {
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  } else if (m_pOther) {
    // The focus leaves a control that becomes disabled.
    if (!on && ::GetFocus() == m_pOther->m_hWnd) {
      // Done before disabling, because a disabled window that kept the focus would swallow the
      // keyboard input.
      if (CWnd* parent = m_pOther->GetParent()) parent->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
    }
    m_pOther->EnableWindow(on);
  }
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu) {
    // A menu item knows only two states, so an indeterminate 2 shows as checked here, while a
    // button below receives the 2 itself.
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
    // Sent only to controls that report themselves as buttons, since the message has no such
    // meaning for other classes.
    m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
  }
}

void CCmdUI::SetText(LPCWSTR text) {
  if (m_pMenu) {
    // ModifyMenu replaces the item's flags as well as its text, so the present gray, check and
    // disabled bits are read first and passed back.
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED | MF_DISABLED)),
                        m_nID, text);
  } else if (m_pOther) {
    m_pOther->SetWindowText(text);
  }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  m_bEnableChanged = FALSE;
  // The handler receives this object and calls Enable, SetCheck or SetText on it.
  const BOOL handled = target->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
  if (!handled && disableIfNoHandler && !m_bEnableChanged) {
    // By MFC convention, a non-null info makes OnCmdMsg report whether a command handler exists
    // without running it. The item is thus enabled exactly when its command would find a handler.
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return handled;
}
