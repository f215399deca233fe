/*
 * Wraps a Win32 menu handle that the object owns: a handle still held at destruction is destroyed
 * with it. Handles come in through Attach or Keep and leave through Detach, which gives up
 * ownership. Wrappers made by FromHandle sit in the thread's temporary map and only borrow their
 * handle, so ReleaseMenu clears m_hMenu to keep the destructor off it.
 */
#include "mfc/menu.h"

#include <vector>

#include "mfc/module_state.h"
#include "mfc/wnd.h"
#include "temp_map.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

bool MenuAlive(const void* handle) { return IsMenu(static_cast<HMENU>(const_cast<void*>(handle))) != FALSE; }
void ReleaseMenu(CObject* object) { static_cast<CMenu*>(object)->m_hMenu = nullptr; }

}  // namespace

CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU menu) {
  if (!menu) return nullptr;
  return vx::mfc::detail::ThreadTempMap().Get<CMenu>(menu, &MenuAlive, &ReleaseMenu, [menu] {
    auto object = std::make_unique<CMenu>();
    object->m_hMenu = menu;
    return object;
  });
}

BOOL CMenu::Attach(HMENU menu) {
  if (!menu || m_hMenu) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::Keep(HMENU menu) {
  if (!menu) return FALSE;
  DestroyMenu();
  m_hMenu = menu;
  return TRUE;
}

BOOL CMenu::LoadMenu(LPCWSTR name) { return Keep(::LoadMenuW(AfxGetResourceHandle(), name)); }

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // Detach empties the object before the system call, so m_hMenu is null afterwards even if that
  // call fails.
  return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  // Asked without a buffer, the system returns the length less its terminator: 5 characters need 6
  // elements. Zero or less still gets one element, so data() is usable.
  const int length = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
  std::vector<wchar_t> buffer(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = ::GetMenuStringW(m_hMenu, item, buffer.data(), static_cast<int>(buffer.size()), flags);
  text = CString(buffer.data(), copied > 0 ? copied : 0);
  return copied;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}

BOOL CMenu::TrackPopupMenuEx(UINT flags, int x, int y, CWnd* owner, LPTPMPARAMS params) {
  return ::TrackPopupMenuEx(m_hMenu, flags, x, y, owner ? owner->m_hWnd : nullptr, params);
}
