// The clipboard of this process.
#include "win32/controls/clipboard.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "win32/error.h"
#include "win32/threads.h"
#include "win32/window.h"

namespace {

// Keeps one clipboard for the whole process: a map from format to global memory handle, plus who
// has it open and who owns it, behind one mutex that the public functions take. Writing through
// the API goes in the order open, empty, set, close, because EmptyClipboard makes the opening
// window the owner and SetClipboardData insists on that owner. The functions in vx::win32 work on
// the same state without opening it first.
struct Clipboard {
  std::mutex mutex;
  bool open = false;
  DWORD openThread = 0;
  HWND opener = nullptr;
  HWND owner = nullptr;
  bool openFails = false;
  std::map<UINT, HANDLE> formats;
};

Clipboard& Board() {
  static Clipboard board;
  return board;
}

// The caller must hold the mutex. Handles in the map belong to the clipboard, so they are freed
// here.
void FreeAll(Clipboard& c) {
  for (auto& [format, data] : c.formats) GlobalFree(data);
  c.formats.clear();
}

// The open flag must be tested too, since CloseClipboard leaves openThread as it was.
bool OpenedByCaller(const Clipboard& c) { return c.open && c.openThread == GetCurrentThreadId(); }

HGLOBAL TextBlock(const std::wstring& text) {
  // One extra character for the terminator: "abc" takes four.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* chars = static_cast<wchar_t*>(GlobalLock(block));
  std::copy(text.begin(), text.end(), chars);
  chars[text.size()] = L'\0';
  GlobalUnlock(block);
  return block;
}

}  // namespace

BOOL OpenClipboard(HWND newOwner) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (c.openFails || (newOwner != nullptr && !IsWindow(newOwner))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // The same thread may open again with the same window. Opens are not counted, so a single close
  // ends them.
  if (c.open && !(c.openThread == GetCurrentThreadId() && c.opener == newOwner)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  c.open = true;
  c.openThread = GetCurrentThreadId();
  c.opener = newOwner;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenedByCaller(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  c.open = false;
  c.opener = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenedByCaller(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  FreeAll(c);
  // Opening with a null window leaves no owner here, and SetClipboardData then refuses.
  c.owner = c.opener;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenedByCaller(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  if (c.opener == nullptr || c.owner != c.opener) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // A size of 0 also covers handles that are not valid blocks. Null is refused, not taken as a
  // promise to supply the data later.
  if (data == nullptr || GlobalSize(data) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto it = c.formats.find(format);
  // Setting the same handle again must not free it, or the map would keep a dead block.
  if (it != c.formats.end() && it->second != data) GlobalFree(it->second);
  // From here on the clipboard owns the block, and the caller must not free it.
  c.formats[format] = data;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenedByCaller(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  auto it = c.formats.find(format);
  // The handle stays the clipboard's; it is valid until the format is replaced or the clipboard
  // emptied.
  return it != c.formats.end() ? it->second : nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.formats.count(format) ? TRUE : FALSE;
}

int CountClipboardFormats() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return static_cast<int>(c.formats.size());
}

UINT EnumClipboardFormats(UINT format) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenedByCaller(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  // The map is sorted, so with formats 1 and 13 the calls give 0 to 1, 1 to 13 and 13 to 0.
  auto it = format == 0 ? c.formats.begin() : c.formats.upper_bound(format);
  // Lets the caller tell the end of the list from the failure above, as both return 0.
  SetLastError(NO_ERROR);
  return it != c.formats.end() ? it->first : 0;
}

HWND GetClipboardOwner() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.owner != nullptr && IsWindow(c.owner) ? c.owner : nullptr;
}

HWND GetOpenClipboardWindow() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.open ? c.opener : nullptr;
}

namespace vx::win32 {

void SetClipboardOpenFails(bool fails) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.openFails = fails;
}

bool PutClipboardText(const std::wstring& text) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  // Refuses while the clipboard is open, even when the calling thread is the one that opened it.
  if (c.open) return false;
  FreeAll(c);
  c.owner = nullptr;
  c.formats[CF_UNICODETEXT] = TextBlock(text);
  return true;
}

std::optional<std::wstring> ClipboardText() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  auto it = c.formats.find(CF_UNICODETEXT);
  if (it == c.formats.end()) return std::nullopt;
  auto* chars = static_cast<const wchar_t*>(GlobalLock(it->second));
  if (chars == nullptr) return std::nullopt;
  size_t max = GlobalSize(it->second) / sizeof(wchar_t);
  // The search is bounded by the block size, so data without a terminator ends with the block.
  std::wstring text(chars, std::find(chars, chars + max, L'\0'));
  GlobalUnlock(it->second);
  return text;
}

void ResetClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  FreeAll(c);
  c.open = false;
  c.openThread = 0;
  c.opener = nullptr;
  c.owner = nullptr;
  c.openFails = false;
}

}  // namespace vx::win32
