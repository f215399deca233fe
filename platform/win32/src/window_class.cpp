// Window classes: registration, lookup and class words.
#include "window_class.h"

#include <cstring>

#include "win32/error.h"
#include "win32/ui_errors.h"
#include "window_state.h"
#include "window_text_util.h"

namespace vx::win32::detail {

// A value that fits in 16 bits is compared as an atom and never read as a pointer. Anything else
// must point to a terminated name.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name) {
  if (name == nullptr) return nullptr;
  for (auto& c : St().classes) {
    if (IS_INTRESOURCE(name) ? c->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name))
                             : EqualNoCase(c->name, name))
      return c;
  }
  return nullptr;
}

}  // namespace vx::win32::detail

using namespace vx::win32::detail;

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  // The resource test comes before the first character is read, because an atom in the name field
  // is not a readable address. Only a non-empty string can name a new class.
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->cbClsExtra < 0 || wc->cbWndExtra < 0 ||
      (!IS_INTRESOURCE(wc->lpszClassName) && wc->lpszClassName[0] == L'\0') || IS_INTRESOURCE(wc->lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Lock lock(St().mutex);
  // The check and the insertion happen under one lock, so two threads cannot both register a name.
  // Case does not count: "Panel" is refused after "PANEL".
  if (FindClass(wc->lpszClassName) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_shared<WindowClass>();
  // The name is copied, so the caller's string may go away after the call.
  c->name = wc->lpszClassName;
  c->atom = St().nextAtom++;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->clsExtra = wc->cbClsExtra;
  c->wndExtra = wc->cbWndExtra;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->iconSmall = wc->hIconSm;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  // The field holds text, so a menu given as a resource number must not be read as a string here.
  if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  // Marks classes registered while the system's own set is being installed.
  c->system = St().installingSystemClasses;
  // The extra bytes start as zero. Class words with an index from 0 up are read from and written
  // to them.
  c->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
  St().classes.push_back(c);
  return c->atom;
}

// Widens the structure and registers through the Ex form, so both share the same checks. The small
// icon stays null.
ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (wc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WNDCLASSEXW ex{};
  ex.cbSize = sizeof(ex);
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return RegisterClassExW(&ex);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  Lock lock(St().mutex);
  auto c = FindClass(className);
  if (c == nullptr) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // MakeWindow raises this count and ForgetWindow lowers it, so a class can go only after its last
  // window has been forgotten.
  if (c->windows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  std::erase(St().classes, c);
  return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, LPWNDCLASSEXW wc) {
  Lock lock(St().mutex);
  auto c = FindClass(className);
  if (c == nullptr || wc == nullptr) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  wc->cbSize = sizeof(*wc);
  wc->style = c->style;
  wc->lpfnWndProc = c->proc;
  wc->cbClsExtra = c->clsExtra;
  wc->cbWndExtra = c->wndExtra;
  wc->hInstance = c->instance;
  wc->hIcon = c->icon;
  wc->hCursor = c->cursor;
  wc->hbrBackground = c->background;
  // This and the class name point into the class's own strings. They are good only while the class
  // exists, and the caller must not free them.
  wc->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  wc->lpszClassName = c->name.c_str();
  wc->hIconSm = c->iconSmall;
  // Success gives the atom instead of 1, so callers must test for nonzero and not compare with
  // TRUE.
  return c->atom;
}

// Fills a local Ex structure and copies it without the small icon. The string pointers still
// belong to the class.
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW wc) {
  WNDCLASSEXW ex{};
  if (wc == nullptr || !GetClassInfoExW(instance, className, &ex)) return FALSE;
  wc->style = ex.style;
  wc->lpfnWndProc = ex.lpfnWndProc;
  wc->cbClsExtra = ex.cbClsExtra;
  wc->cbWndExtra = ex.cbWndExtra;
  wc->hInstance = ex.hInstance;
  wc->hIcon = ex.hIcon;
  wc->hCursor = ex.hCursor;
  wc->hbrBackground = ex.hbrBackground;
  wc->lpszMenuName = ex.lpszMenuName;
  wc->lpszClassName = ex.lpszClassName;
  return TRUE;
}

int GetClassNameW(HWND window, LPWSTR className, int maxCount) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  // Gives the name as it was registered, whatever case or atom the window was created with.
  return CopyOut(w->cls->name, className, maxCount);
}

namespace {

// Widens the field chosen by index into scratch and returns its address, or null for an index it
// does not know. Writing through the result would change only scratch and not the class, which is
// why SetClassLongPtrW stores with a switch of its own.
ULONG_PTR* ClassWord(WindowClass& c, int index, ULONG_PTR& scratch) {
  switch (index) {
    case GCLP_HBRBACKGROUND: scratch = reinterpret_cast<ULONG_PTR>(c.background); break;
    case GCLP_HCURSOR: scratch = reinterpret_cast<ULONG_PTR>(c.cursor); break;
    case GCLP_HICON: scratch = reinterpret_cast<ULONG_PTR>(c.icon); break;
    case GCLP_HICONSM: scratch = reinterpret_cast<ULONG_PTR>(c.iconSmall); break;
    case GCLP_HMODULE: scratch = reinterpret_cast<ULONG_PTR>(c.instance); break;
    case GCLP_WNDPROC: scratch = reinterpret_cast<ULONG_PTR>(c.proc); break;
    case GCL_STYLE: scratch = c.style; break;
    case GCL_CBWNDEXTRA: scratch = static_cast<ULONG_PTR>(c.wndExtra); break;
    case GCL_CBCLSEXTRA: scratch = static_cast<ULONG_PTR>(c.clsExtra); break;
    case GCW_ATOM: scratch = c.atom; break;
    default: return nullptr;
  }
  return &scratch;
}

}  // namespace

ULONG_PTR GetClassLongPtrW(HWND window, int index) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  WindowClass& c = *w->cls;
  // Indexes from 0 up address the class's extra bytes; the negative ones name fixed fields.
  if (index >= 0) {
    ULONG_PTR value = 0;
    if (!ExtraWord(c.extra, index, value)) SetLastError(ERROR_INVALID_INDEX);
    return value;
  }
  ULONG_PTR scratch = 0;
  if (ClassWord(c, index, scratch) == nullptr) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return scratch;
}

ULONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  WindowClass& c = *w->cls;
  ULONG_PTR old = 0;
  if (index >= 0) {
    auto replacement = static_cast<ULONG_PTR>(value);
    // Fetches the old value and stores the new one in a single call, under the lock taken above.
    if (!ExtraWord(c.extra, index, old, &replacement)) SetLastError(ERROR_INVALID_INDEX);
    return old;
  }
  // ClassWord checks the index and fetches the old value in one go. The atom and the two sizes can
  // be read but not changed: lookups go by the atom, and the extra storage was allocated from the
  // sizes.
  if (ClassWord(c, index, old) == nullptr || index == GCW_ATOM || index == GCL_CBWNDEXTRA ||
      index == GCL_CBCLSEXTRA) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // Needs no default, since unknown and read-only indexes have been turned away above.
  switch (index) {
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: c.iconSmall = reinterpret_cast<HICON>(value); break;
    case GCLP_HMODULE: c.instance = reinterpret_cast<HINSTANCE>(value); break;
    // MakeWindow copies the procedure into each window, so this reaches only windows created
    // later.
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
  }
  return old;
}
