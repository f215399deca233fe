#pragma once
// What the CWnd sources share.
#include "mfc/wnd.h"
#include "temp_map.h"

namespace vx::mfc::detail {

// The CWnd that CreateEx is making on this thread; AfxWndProc attaches it
// at the first message of a window of an MFC class.
CWnd*& PendingWindow();
// The message AfxCallWndProc is handling on this thread.
MSG& CurrentMessage();

// The window whose control notifications are ignored on this thread while
// its UpdateData runs; null when none is.
HWND& LockoutNotifyWindow();

// Installs the message filter the first time a window is attached.
void EnsureMessageFilter();

bool WindowAlive(const void* handle);
void ReleaseWindow(CObject* object);

// The window's permanent object when it is a T, else a temporary T for it
// (which routes nothing); null for no window.
template <typename T>
T* WindowAs(HWND window) {
  if (!window || !IsWindow(window)) return nullptr;
  CWnd* permanent = CWnd::FromHandlePermanent(window);
  if (T* typed = dynamic_cast<T*>(permanent)) return typed;
  return ThreadTempMap().Get<T>(window, &WindowAlive, &ReleaseWindow, [window] {
    auto object = std::make_unique<T>();
    object->m_hWnd = window;
    return object;
  });
}

}  // namespace vx::mfc::detail
