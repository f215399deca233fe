// The window tree: parents, owners, siblings and searches.
#include "win32/error.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "window_state.h"
#include "window_text_util.h"

using namespace vx::win32::detail;

namespace {

// A null argument matches anything. The class is compared by atom or by name without regard to
// case, the title exactly and with case.
bool Matches(const Window& w, LPCWSTR className, LPCWSTR windowName) {
  if (className != nullptr) {
    if (IS_INTRESOURCE(className)) {
      if (w.cls->atom != static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className))) return false;
    } else if (!EqualNoCase(w.cls->name, className)) {
      return false;
    }
  }
  return windowName == nullptr || w.text == windowName;
}

}  // namespace

HWND GetParent(HWND window) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || window == St().desktop) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  // Only popups report their owner; an overlapped window returns null even when it has one.
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  Lock lock(St().mutex);
  State& s = St();
  Window* w = FindOrFail(child);
  if (w == nullptr || child == s.desktop) return nullptr;
  if (newParent == nullptr) newParent = s.desktop;
  Window* p = FindOrFail(newParent);
  // Refusing the window itself and its descendants keeps the tree free of cycles, without which
  // the upward walks would never end.
  if (p == nullptr || newParent == child || IsDescendant(w, newParent)) {
    // When the new parent does not exist, FindOrFail has already set the error, and it is kept.
    if (p != nullptr) SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent;
  if (Window* op = Find(old)) std::erase(op->children, child);
  w->parent = newParent;
  // The front of the list is the top of the z-order. Style bits and rect are left alone, so the
  // window keeps its offset and lands at the same place relative to the new parent.
  p->children.insert(p->children.begin(), child);
  WakeAll();
  return old;
}

HWND GetAncestor(HWND window, UINT flags) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || window == St().desktop) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: return RootOf(window);
    case GA_ROOTOWNER: {
      HWND root = RootOf(window);
      // From the root on, only owner links are followed: a main window owning a dialog that owns a
      // message box yields the main window for all three.
      for (Window* r = Find(root); r != nullptr && r->owner != nullptr; r = Find(r->owner)) root = r->owner;
      return root;
    }
  }
  return nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  // The remaining relations are read from the parent's child list. The desktop has no parent, so
  // it yields null for them.
  Window* parent = Find(w->parent);
  if (parent == nullptr) return nullptr;
  const auto& siblings = parent->children;
  auto it = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == siblings.begin() || it == siblings.end()) ? nullptr : *(it - 1);
  }
  return nullptr;
}

HWND GetTopWindow(HWND window) {
  // GetDesktopWindow releases the lock before GetWindow takes it; the two must not nest.
  return GetWindow(window == nullptr ? GetDesktopWindow() : window, GW_CHILD);
}

HWND GetNextWindow(HWND window, UINT relation) { return GetWindow(window, relation); }

BOOL IsChild(HWND parent, HWND window) {
  Lock lock(St().mutex);
  Window* p = Find(parent);
  Window* w = Find(window);
  if (p == nullptr || w == nullptr) return FALSE;
  // Only through WS_CHILD links, as Windows: an owned window is no child.
  while (w != nullptr && (w->style & WS_CHILD)) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

HWND GetDesktopWindow() {
  Lock lock(St().mutex);
  return St().desktop;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM param) {
  std::vector<HWND> all;
  {
    Lock lock(St().mutex);
    Window* p = Find(parent == nullptr ? St().desktop : parent);
    if (p == nullptr || callback == nullptr) return FALSE;
    // Handles are copied under the lock and the callbacks run without it, so a callback may
    // create, move or destroy windows. Windows created during the walk are not visited.
    CollectDescendants(p, all);
  }
  for (HWND h : all) {
    // An earlier callback may have destroyed this window.
    if (!IsWindow(h)) continue;
    if (!callback(h, param)) return FALSE;
  }
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC callback, LPARAM param) {
  std::vector<HWND> all;
  {
    Lock lock(St().mutex);
    // Only the desktop's direct children are considered, so child windows of the thread are not
    // reported.
    for (HWND h : Find(St().desktop)->children)
      if (Window* w = Find(h); w != nullptr && w->thread == threadId) all.push_back(h);
  }
  // Finding no window returns FALSE, whereas EnumChildWindows returns TRUE for an empty list.
  if (callback == nullptr || all.empty()) return FALSE;
  for (HWND h : all) {
    if (!IsWindow(h)) continue;
    if (!callback(h, param)) return FALSE;
  }
  return TRUE;
}

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
  Lock lock(St().mutex);
  Window* p = Find(parent == nullptr ? St().desktop : parent);
  if (p == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // With childAfter set, matching begins at the sibling behind it, so passing the last hit back in
  // continues a search. If childAfter is not a direct child of the parent, the search never starts
  // and null is returned.
  bool started = childAfter == nullptr;
  for (HWND h : p->children) {
    if (!started) {
      started = h == childAfter;
      continue;
    }
    if (Window* w = Find(h); w != nullptr && Matches(*w, className, windowName)) return h;
  }
  // No match leaves the last error untouched; only a missing parent sets it.
  return nullptr;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  return FindWindowExW(nullptr, nullptr, className, windowName);
}
