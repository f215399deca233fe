// Window text, window words, properties and dialog items.
#include <cstring>
#include <cwctype>
#include <limits>

#include "win32/error.h"
#include "win32/ui_errors.h"
#include "window_state.h"
#include "window_text_util.h"

using namespace vx::win32::detail;

namespace {

// An integer name becomes "#" and its decimal value, so atom 5 and the string "#5" name the same
// property.
std::wstring PropName(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  return name;
}

// A LONG of the window's extra bytes, written when `replacement` is given.
LONG ExtraLong(HWND window, int index, const LONG* replacement) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  // Stays 0 when the window is missing or the index does not fit. Otherwise it receives the value
  // from before any write, because ExtraWord reads first.
  LONG value = 0;
  if (w == nullptr)
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  else if (!ExtraWord(w->extra, index, value, replacement))
    SetLastError(ERROR_INVALID_INDEX);
  return value;
}

}  // namespace

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The text travels as a message, so the window's own procedure decides what to do with it. No
  // lock may be held here, as that procedure can call back into these functions.
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
  // Emptied before any check, so a caller that ignores the result still finds a terminated string
  // after a failure.
  if (text != nullptr && maxCount > 0) text[0] = L'\0';
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (text == nullptr || maxCount <= 0) return 0;
  return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND window) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // One index serves two links: a WS_CHILD window reports its parent, any other window its
    // owner.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID: return w->id;
    // The cast through LONG extends the sign where LONG_PTR is 64 bits: style 0x80000000 comes
    // back as 0xFFFFFFFF80000000. Compare such values after casting to DWORD.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA: return w->userData;
  }
  LONG_PTR value = 0;
  // Everything else is an offset into the extra bytes. A whole LONG_PTR must fit: with 8 extra
  // bytes and an 8-byte LONG_PTR, index 0 works and index 4 fails. Unknown negative indexes fail
  // here as well.
  if (!ExtraWord(w->extra, index, value)) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

namespace {

// Stores the new style between WM_STYLECHANGING and WM_STYLECHANGED. The lock is dropped around
// both sends, because the handlers run window code.
LONG_PTR SetStyle(HWND window, int index, LONG_PTR value) {
  STYLESTRUCT change{};
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    change.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
  }
  change.styleNew = static_cast<DWORD>(value);
  // The handler gets a pointer to `change` and may alter styleNew; what it leaves there is what
  // gets stored.
  SendMessageW(window, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  {
    Lock lock(St().mutex);
    // Looked up again, since the handler may have destroyed the window while the lock was free.
    Window* w = Find(window);
    if (w == nullptr) return 0;
    (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
  }
  SendMessageW(window, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  return static_cast<LONG_PTR>(static_cast<LONG>(change.styleOld));
}

}  // namespace

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  // Styles branch off before the lock is taken: SetStyle locks for itself and sends messages,
  // which would deadlock under this lock.
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    if (!IsWindow(window)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    return SetStyle(window, index, value);
  }
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      // CallProcedure reads the procedure afresh for each call, so the new one is used from the
      // next call on, while a call already running finishes in the old one.
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      // A child has no owner to replace here, and its parent link is changed through SetParent,
      // which also keeps the sibling lists in step.
      if (w->style & WS_CHILD) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      old = reinterpret_cast<LONG_PTR>(w->owner);
      w->owner = reinterpret_cast<HWND>(value);
      return old;
    case GWLP_ID:
      old = w->id;
      w->id = value;
      return old;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      return old;
  }
  // Reads the old value and then writes the new one under the same lock. If the index does not
  // fit, nothing is written and 0 is returned.
  if (!ExtraWord(w->extra, index, old, &value)) SetLastError(ERROR_INVALID_INDEX);
  return old;
}

LONG GetWindowLongW(HWND window, int index) {
  // Extra bytes are read as a 4-byte LONG, so index 4 fits in 8 extra bytes here even where a
  // LONG_PTR would not. Negative indexes share the wide function and keep only the low 32 bits,
  // which is too little for a 64-bit pointer.
  return index >= 0 ? ExtraLong(window, index, nullptr) : static_cast<LONG>(GetWindowLongPtrW(window, index));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
  return index >= 0 ? ExtraLong(window, index, &value) : static_cast<LONG>(SetWindowLongPtrW(window, index, value));
}

int GetDlgCtrlID(HWND window) { return static_cast<int>(GetWindowLongPtrW(window, GWLP_ID)); }

int SetDlgCtrlID(HWND window, int id) { return static_cast<int>(SetWindowLongPtrW(window, GWLP_ID, id)); }

BOOL SetPropW(HWND window, LPCWSTR name, HANDLE data) {
  if (name == nullptr) return FALSE;
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return FALSE;
  std::wstring key = PropName(name);
  for (auto& [k, v] : w->props)
    if (EqualNoCase(k, key)) {
      v = data;
      return TRUE;
    }
  w->props.emplace_back(key, data);
  return TRUE;
}

HANDLE GetPropW(HWND window, LPCWSTR name) {
  if (name == nullptr) return nullptr;
  Lock lock(St().mutex);
  Window* w = Find(window);
  // Unlike SetPropW, a missing window sets no error. Null can also mean an unknown name or a
  // property stored as null.
  if (w == nullptr) return nullptr;
  std::wstring key = PropName(name);
  for (auto& [k, v] : w->props)
    if (EqualNoCase(k, key)) return v;
  return nullptr;
}

HANDLE RemovePropW(HWND window, LPCWSTR name) {
  if (name == nullptr) return nullptr;
  Lock lock(St().mutex);
  Window* w = Find(window);
  if (w == nullptr) return nullptr;
  std::wstring key = PropName(name);
  for (auto it = w->props.begin(); it != w->props.end(); ++it)
    if (EqualNoCase(it->first, key)) {
      HANDLE data = it->second;
      // Only the entry goes away; the handle is returned untouched and stays the caller's to
      // release.
      w->props.erase(it);
      return data;
    }
  return nullptr;
}

// Looks at direct children only, topmost first, so when ids repeat the highest in z-order wins.
// Ids are compared as int, dropping the upper half of a 64-bit id.
HWND GetDlgItem(HWND dialog, int id) {
  Lock lock(St().mutex);
  Window* d = FindOrFail(dialog);
  if (d == nullptr) return nullptr;
  for (HWND h : d->children)
    if (Window* c = Find(h); c != nullptr && static_cast<int>(c->id) == id) return h;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  // GetDlgItem has released the lock by the time it returns, which the message sent by
  // SetWindowTextW depends on.
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr && SetWindowTextW(item, text);
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) {
    if (text != nullptr && maxCount > 0) text[0] = L'\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextW(item, text, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits print in two ways: 0xFFFFFFFF gives "-1" when signed and "4294967295" when not.
  std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
  return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Set to TRUE only on the success paths, so a caller can tell a real 0 from a failure.
  if (translated != nullptr) *translated = FALSE;
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) return 0;
  int length = GetWindowTextLengthW(item);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(item, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  std::wstring_view v = TrimBlanks(text);
  bool negative = false;
  // A minus sign is taken off only for signed reads; in an unsigned read it stays and fails the
  // digit test below. A lone "-" leaves nothing and returns 0.
  if (!v.empty() && v.front() == L'-' && isSigned) {
    negative = true;
    v.remove_prefix(1);
  }
  if (v.empty()) return 0;
  unsigned long long n = 0;
  for (wchar_t ch : v) {
    if (ch < L'0' || ch > L'9') return 0;
    n = n * 10 + static_cast<unsigned>(ch - L'0');
    // Checked after each digit, so n is at most 0xFFFFFFFF before the next multiplication and
    // cannot overflow 64 bits, however long the text.
    if (n > 0xFFFFFFFFull) return 0;
  }
  if (isSigned) {
    long long s = negative ? -static_cast<long long>(n) : static_cast<long long>(n);
    // "-2147483648" passes and "2147483648" is refused here, though the unsigned path accepts the
    // latter.
    if (s > std::numeric_limits<int>::max() || s < std::numeric_limits<int>::min()) return 0;
    if (translated != nullptr) *translated = TRUE;
    return static_cast<UINT>(static_cast<int>(s));
  }
  if (translated != nullptr) *translated = TRUE;
  return static_cast<UINT>(n);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item == nullptr ? 0 : SendMessageW(item, message, wParam, lParam);
}
