// Cursor and icon handles.
#include <mutex>
#include <utility>
#include <unordered_map>

#include "gdi_internal.h"
#include "win32/colors.h"
#include "win32/cursors.h"
#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/modules.h"

namespace {

struct IconEntry {
  std::wstring name;
  bool stock = false;
  bool cursor = false;
  int size = 32;
};

struct IconTable {
  std::mutex mutex;
  std::unordered_map<HICON, IconEntry> entries;
  std::unordered_map<ULONG_PTR, HICON> stockCursors, stockIcons;
  ULONG_PTR next = 0x300000;
  HCURSOR current = nullptr;
};

IconTable& Icons() {
  static auto* table = new IconTable;
  return *table;
}

const wchar_t* StockName(ULONG_PTR id, bool cursor) {
  if (cursor) {
    switch (id) {
      case 32512: return L"IDC_ARROW";
      case 32513: return L"IDC_IBEAM";
      case 32514: return L"IDC_WAIT";
      case 32515: return L"IDC_CROSS";
      case 32516: return L"IDC_UPARROW";
      case 32642: return L"IDC_SIZENWSE";
      case 32643: return L"IDC_SIZENESW";
      case 32644: return L"IDC_SIZEWE";
      case 32645: return L"IDC_SIZENS";
      case 32646: return L"IDC_SIZEALL";
      case 32648: return L"IDC_NO";
      case 32649: return L"IDC_HAND";
      case 32650: return L"IDC_APPSTARTING";
      case 32651: return L"IDC_HELP";
    }
    return nullptr;
  }
  switch (id) {
    case 32512: return L"IDI_APPLICATION";
    case 32513: return L"IDI_HAND";
    case 32514: return L"IDI_QUESTION";
    case 32515: return L"IDI_EXCLAMATION";
    case 32516: return L"IDI_ASTERISK";
    case 32517: return L"IDI_WINLOGO";
  }
  return nullptr;
}

std::wstring ResourceName(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  return name;
}

HICON Load(HINSTANCE instance, LPCWSTR name, bool cursor) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  IconTable& t = Icons();
  if (instance == nullptr) {
    const wchar_t* stock = IS_INTRESOURCE(name) ? StockName(reinterpret_cast<ULONG_PTR>(name), cursor) : nullptr;
    if (stock == nullptr) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    std::lock_guard<std::mutex> lock(t.mutex);
    auto& map = cursor ? t.stockCursors : t.stockIcons;
    auto id = reinterpret_cast<ULONG_PTR>(name);
    if (auto it = map.find(id); it != map.end()) return it->second;
    auto h = reinterpret_cast<HICON>(t.next);
    t.next += 4;
    t.entries.emplace(h, IconEntry{stock, true, cursor, 32});
    map.emplace(id, h);
    return h;
  }
  if (FindResourceW(instance, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON) == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(t.mutex);
  auto h = reinterpret_cast<HICON>(t.next);
  t.next += 4;
  t.entries.emplace(h, IconEntry{L"module:" + ResourceName(name), false, cursor, 32});
  return h;
}

bool Destroy(HICON icon) {
  IconTable& t = Icons();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.entries.find(icon);
  if (it == t.entries.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (!it->second.stock) t.entries.erase(it);
  return true;
}

}  // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return Load(instance, name, true); }

HCURSOR SetCursor(HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  return std::exchange(Icons().current, cursor);
}

HCURSOR GetCursor() {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  return Icons().current;
}

BOOL DestroyCursor(HCURSOR cursor) { return Destroy(cursor); }

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) { return Load(instance, name, false); }

BOOL DestroyIcon(HICON icon) { return Destroy(icon); }

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH, UINT flags) {
  int size;
  {
    std::lock_guard<std::mutex> lock(Icons().mutex);
    auto it = Icons().entries.find(icon);
    if (it == Icons().entries.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    size = it->second.size;
  }
  if (width == 0) width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : size;
  if (height == 0) height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : size;
  using namespace vx::win32::detail;
  GdiLock lock(GdiMutex());
  Dc* d = FindDc(dc);
  if (d == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Record(*d, "DrawIconEx", {x, y, width, height, step, flags}, {}, icon);
  RECT r{x, y, x + width, y + height};
  // The record above is what a test reads; FrameRect would record again.
  auto saved = d->log->records.size();
  FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWTEXT));
  d->log->records.resize(saved);
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE); }

namespace vx::win32 {

std::wstring DescribeCursor(HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  auto it = Icons().entries.find(cursor);
  return it == Icons().entries.end() ? std::wstring() : it->second.name;
}

int IconCount() {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  int count = 0;
  for (auto& [h, e] : Icons().entries)
    if (!e.stock) ++count;
  return count;
}

}  // namespace vx::win32
