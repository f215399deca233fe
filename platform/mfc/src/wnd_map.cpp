// The permanent and temporary window maps, attaching and subclassing,
// creation, destruction and the window classes MFC registers.
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/WideFormat.h"
#include "mfc/module_state.h"
#include "mfc/thread.h"
#include "mfc/wnd.h"
#include "temp_map.h"
#include "win32/colors.h"
#include "win32/cursors.h"
#include "win32/threads.h"
#include "wnd_internal.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
// Like its neighbours, this wraps one of SetWindowPos's special insert-after values, which name no
// real window.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace vx::mfc::detail {
namespace {

// One map serves all threads, unlike the temporaries, so any thread can find the object of a
// window. It holds plain pointers and does not own the objects.
struct PermanentMap {
  std::mutex mutex;
  std::unordered_map<HWND, CWnd*> windows;
};

PermanentMap& Permanent() {
  static PermanentMap map;
  return map;
}

struct ClassNames {
  std::mutex mutex;
  std::list<std::wstring> names;  // stable storage for the returned pointers
};

ClassNames& RegisteredClasses() {
  static ClassNames names;
  return names;
}

}  // namespace

bool WindowAlive(const void* handle) { return IsWindow(static_cast<HWND>(const_cast<void*>(handle))) != FALSE; }
// With a null handle ~CWnd returns at once, so deleting a temporary neither destroys nor detaches
// the window.
void ReleaseWindow(CObject* object) { static_cast<CWnd*>(object)->m_hWnd = nullptr; }

// Per thread, because a new window's first messages arrive on the creating thread, inside
// CreateWindowExW.
CWnd*& PendingWindow() {
  thread_local CWnd* pending = nullptr;
  return pending;
}

bool IsMfcClass(LPCWSTR className) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(AfxGetInstanceHandle(), className, &info) && info.lpfnWndProc == &AfxWndProc;
}

}  // namespace vx::mfc::detail

using namespace vx::mfc::detail;

CWnd::~CWnd() {
  if (m_fixedHandle || !m_hWnd) return;
  // Only the thread that created a window can destroy it; on another thread the object just
  // detaches below. The derived parts are already gone here, so virtual calls made while the
  // window is destroyed reach CWnd's own versions.
  if (FromHandlePermanent(m_hWnd) == this && IsWindow(m_hWnd) &&
      GetWindowThreadProcessId(m_hWnd, nullptr) == GetCurrentThreadId()) {
    // Destroying detaches (WM_NCDESTROY).
    ::DestroyWindow(m_hWnd);
  }
  // Still set when the window was not destroyed above, and the map must not keep a pointer to this
  // object.
  if (m_hWnd) Detach();
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND window) {
  if (!window) return nullptr;
  PermanentMap& map = Permanent();
  std::lock_guard<std::mutex> lock(map.mutex);
  const auto it = map.windows.find(window);
  return it == map.windows.end() ? nullptr : it->second;
}

CWnd* PASCAL CWnd::FromHandle(HWND window) {
  if (CWnd* permanent = FromHandlePermanent(window)) return permanent;
  if (!window || !IsWindow(window)) return nullptr;
  // A repeated call on the same thread finds the same temporary until it is dropped.
  return ThreadTempMap().Get<CWnd>(window, &WindowAlive, &ReleaseWindow, [window] {
    auto object = std::make_unique<CWnd>();
    object->m_hWnd = window;
    return object;
  });
}

BOOL CWnd::Attach(HWND window) {
  // An object holds one window at a time; the map insertion below keeps a window from having two
  // objects.
  if (!window || m_hWnd) return FALSE;
  {
    PermanentMap& map = Permanent();
    std::lock_guard<std::mutex> lock(map.mutex);
    if (!map.windows.emplace(window, this).second) return FALSE;
  }
  // Set only after the map accepted the pair, so a refused attach leaves the object as it was.
  m_hWnd = window;
  vx::mfc::detail::EnsureMessageFilter();
  return TRUE;
}

// The old procedure is put back only while AfxWndProc is still the current one. If other code has
// subclassed the window since, restoring m_pfnSuper would cut that code out of the chain.
HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (!window) return nullptr;
  // A window still routed here keeps working through its own procedure.
  if (m_pfnSuper && IsWindow(window) &&
      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == &AfxWndProc)
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  {
    PermanentMap& map = Permanent();
    std::lock_guard<std::mutex> lock(map.mutex);
    const auto it = map.windows.find(window);
    // Another object's entry for the same handle is left in place.
    if (it != map.windows.end() && it->second == this) map.windows.erase(it);
  }
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  // Attached before the procedure is swapped, so that the first message to reach AfxWndProc
  // already finds its object.
  if (!IsWindow(window) || !Attach(window)) return FALSE;
  // Runs with m_hWnd set but with the window's old procedure still in place.
  PreSubclassWindow();
  const auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // Storing AfxWndProc as its own predecessor would make DefWindowProc call back into it without
  // end.
  if (old != &AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

void CWnd::FinishNcDestroy() {
  // A user-interface thread ends with its main window.
  CWinThread* thread = AfxGetThread();
  if (thread && thread->m_pMainWnd == this) {
    // The application object is exempt: losing its main window does not post a quit message here.
    if (thread != AfxGetApp()) ::PostQuitMessage(0);
    thread->m_pMainWnd = nullptr;
  }
  Detach();
  // Comes last because an override may delete the object; nothing may touch a member after it.
  PostNcDestroy();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // Supplies a class only when none was named. The + 1 is the Windows convention for passing a
  // system colour as a brush, which keeps colour 0 distinct from a null brush.
  if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                                        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
  return TRUE;
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  // The edges become a size, so left 10 and right 110 give a width of 100. The id travels in the
  // menu argument, which Windows reads as the control id for a child window.
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  if (m_hWnd) return FALSE;
  // The initializers follow the order of the structure's members: height before width, and y
  // before x.
  CREATESTRUCT cs{param, AfxGetInstanceHandle(), idOrMenu, parent, height, width, y, x,
                  static_cast<LONG>(style), windowName, className, exStyle};
  if (!PreCreateWindow(cs)) {
    // Gives an object that deletes itself in PostNcDestroy its chance to do so, though no window
    // was ever made. No member may be used after this.
    PostNcDestroy();
    return FALSE;
  }
  CWnd*& pending = PendingWindow();
  // Saved so that a creation started inside another one hands the slot back unchanged.
  CWnd* const outer = pending;
  pending = this;
  HWND window = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                  cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // AfxWndProc empties the slot when it attaches the object at the first message. If this is still
  // there, the class has a procedure of its own.
  const bool claimed = pending != this;
  pending = outer;
  // When creation fails after the first messages, the object may already have been detached and
  // deleted, so nothing of it is read on this path.
  if (!window) return FALSE;
  // A class of its own procedure is subclassed now that it exists.
  if (!claimed && !SubclassWindow(window)) return FALSE;
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // The object may delete itself in PostNcDestroy during this call, so callers should not rely on
  // it afterwards.
  return ::DestroyWindow(m_hWnd);
}

LPCWSTR AFXAPI AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  HINSTANCE instance = AfxGetInstanceHandle();
  // The name spells out all the arguments, so equal arguments share one class and different ones
  // cannot collide.
  const std::wstring name = vx::FormatWide(L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), classStyle,
                                           static_cast<void*>(cursor), static_cast<void*>(background),
                                           static_cast<void*>(icon));
  ClassNames& names = RegisteredClasses();
  // Held through the registration, so two threads asking for the same class cannot both register
  // it.
  std::lock_guard<std::mutex> lock(names.mutex);
  const std::wstring* stored = nullptr;
  for (const std::wstring& n : names.names)
    if (n == name) stored = &n;
  if (!stored) stored = &names.names.emplace_back(name);
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  // Registered again after the window system was reset.
  if (!GetClassInfoExW(instance, stored->c_str(), &info)) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.style = classStyle;
    cls.lpfnWndProc = &AfxWndProc;
    cls.hInstance = instance;
    cls.hCursor = cursor;
    cls.hbrBackground = background;
    cls.hIcon = icon;
    cls.lpszClassName = stored->c_str();
    RegisterClassExW(&cls);
  }
  return stored->c_str();
}

namespace vx::mfc {

void ResetWindowMaps() {
  {
    PermanentMap& map = Permanent();
    std::lock_guard<std::mutex> lock(map.mutex);
    for (auto& [window, wnd] : map.windows) {
      // The objects outlive the map. With a null handle they can be created again, and their
      // destructors have nothing left to undo.
      wnd->m_hWnd = nullptr;
    }
    map.windows.clear();
  }
  // Clears the temporaries of the calling thread only.
  ThreadTempMap().Clear();
  InstallMessageFilter();
}

int PermanentWindowCount() {
  PermanentMap& map = Permanent();
  std::lock_guard<std::mutex> lock(map.mutex);
  return static_cast<int>(map.windows.size());
}

}  // namespace vx::mfc
