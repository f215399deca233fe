// Menus and their items.
#include <algorithm>

#include "menu_store.h"
#include "win32/error.h"
#include "win32/ui_errors.h"

namespace vx::win32::controls {

// The one store behind all the menu functions here, built on first use. Callers lock its mutex
// before they touch the map.
MenuStore& Menus() {
  static MenuStore store;
  return store;
}

// The caller must hold the store's lock, both for the lookup and for as long as it uses the
// result. The store owns the menu, so the pointer dies when the menu is destroyed. A miss sets the
// last error.
Menu* FindMenu(HMENU menu) {
  auto it = Menus().menus.find(menu);
  if (it == Menus().menus.end()) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

// Finds an item by position in this menu alone, or by command id through its submenus too. The
// caller holds the lock. On failure owner and index are left as they were.
bool FindItem(HMENU menu, UINT item, bool byPosition, Menu*& owner, size_t& index) {
  Menu* m = FindMenu(menu);
  if (m == nullptr) return false;
  if (byPosition) {
    if (item >= m->items.size()) return false;
    owner = m;
    index = item;
    return true;
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    // Popups and separators never match a command id, so they can be reached only by position.
    if (!it.IsPopup() && !it.IsSeparator() && it.id == item) {
      owner = m;
      index = i;
      return true;
    }
    // Submenus are searched at the point where they occur, so the first match in depth first order
    // wins. The owner is then the submenu, not the menu the caller passed in.
    if (it.IsPopup() && FindItem(it.sub, item, false, owner, index)) return true;
  }
  return false;
}

HMENU NewMenu(bool popup) {
  MenuStore& s = Menus();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // A handle is a counter value and not an address, so it means something only as a key into the
  // store.
  auto handle = reinterpret_cast<HMENU>(s.next);
  s.next += 4;
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  s.menus[handle] = std::move(menu);
  return handle;
}

// Removes a menu and, through its popup items, the menus below it. The caller holds the lock, and
// an unknown handle is ignored without an error.
void DestroyLocked(HMENU menu) {
  auto it = Menus().menus.find(menu);
  if (it == Menus().menus.end()) return;
  // The menu leaves the map before its submenus are visited. The recursion changes the map, and a
  // menu met again on the way down is simply not found, which ends that branch.
  std::unique_ptr<Menu> doomed = std::move(it->second);
  Menus().menus.erase(it);
  for (const MenuItem& item : doomed->items)
    if (item.IsPopup()) DestroyLocked(item.sub);
}

void DestroyAllMenus() {
  MenuStore& s = Menus();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // No walk through submenus is needed, since each has its own entry in the map. The handle
  // counter is not reset, so handles from before do not come back for new menus.
  s.menus.clear();
  s.chooser = nullptr;
}

namespace {

// An item from the AppendMenu / InsertMenu / ModifyMenu arguments.
MenuItem FromFlags(UINT flags, UINT_PTR item, LPCWSTR text) {
  MenuItem m;
  m.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
  // The same argument is a submenu handle or a command id, depending on this flag. A popup
  // therefore gets no id from here.
  if (flags & MF_POPUP)
    m.sub = reinterpret_cast<HMENU>(item);
  else
    m.id = static_cast<UINT>(item);
  // The order of the tests decides when several flags are set: separator first, then bitmap, then
  // owner draw. Only when none is set is the text pointer read as a string; for the others it is a
  // bitmap handle, the owner's data or ignored.
  if (flags & MF_SEPARATOR) {
    m.type = MFT_SEPARATOR;
  } else if (flags & MF_BITMAP) {
    m.type = MFT_BITMAP;
    m.bitmap = reinterpret_cast<HBITMAP>(const_cast<LPWSTR>(text));
  } else if (flags & MF_OWNERDRAW) {
    m.type = MFT_OWNERDRAW;
    m.data = reinterpret_cast<ULONG_PTR>(text);
  } else if (text != nullptr) {
    m.text = text;
  }
  m.type |= flags & (MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY);
  return m;
}

// The shared path for append, insert and modify. It takes the lock itself and checks the menu and
// any submenu handle before it changes anything.
bool PlaceItem(HMENU menu, UINT position, bool byPosition, MenuItem item, bool replace) {
  MenuStore& s = Menus();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Menu* m = FindMenu(menu);
  if (m == nullptr) return false;
  if (item.IsPopup() && FindMenu(item.sub) == nullptr) return false;
  Menu* owner = m;
  size_t index = m->items.size();
  bool found = FindItem(menu, position, byPosition, owner, index);
  if (replace) {
    if (!found) return false;
    MenuItem& old = owner->items[index];
    // The replaced item owned its submenu, which would otherwise stay in the store with nothing
    // pointing to it. It is kept when the new item carries the same handle.
    if (old.IsPopup() && old.sub != item.sub) DestroyLocked(old.sub);
    old = std::move(item);
    return true;
  }
  // By position, a miss means the end or beyond: in a menu of 3 items, position 7 inserts at index
  // 3. By command, a miss fails unless the value is -1.
  if (!found) {
    // Past the end (or a command not there): appended, as Windows does
    // for position -1.
    if (!byPosition && position != static_cast<UINT>(-1)) return false;
    owner = m;
    index = m->items.size();
  }
  // After a search by command the owner may be a submenu, and the new item goes in there, just
  // before the match.
  owner->items.insert(owner->items.begin() + static_cast<long>(index), std::move(item));
  return true;
}

}  // namespace
}  // namespace vx::win32::controls

using namespace vx::win32::controls;

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

// The lookup comes first because DestroyLocked is silent about an unknown handle, while this call
// must return FALSE and set the last error.
BOOL DestroyMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  if (FindMenu(menu) == nullptr) return FALSE;
  DestroyLocked(menu);
  return TRUE;
}

// Asks the map directly rather than through FindMenu, so a negative answer does not touch the last
// error.
BOOL IsMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  return Menus().menus.count(menu) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
  // Position -1 is the largest UINT, which no item index reaches, so PlaceItem takes its append
  // path. Any MF_BYPOSITION in the flags has no effect here.
  return PlaceItem(menu, static_cast<UINT>(-1), true, FromFlags(flags, item, text), false) ? TRUE : FALSE;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text) {
  return PlaceItem(menu, position, (flags & MF_BYPOSITION) != 0, FromFlags(flags, item, text), false) ? TRUE : FALSE;
}

// The whole item is replaced, not merged: state, type and data that the new arguments do not give
// are lost. SetMenuItemInfoW is the call that changes single fields.
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text) {
  return PlaceItem(menu, position, (flags & MF_BYPOSITION) != 0, FromFlags(flags, item, text), true) ? TRUE : FALSE;
}

namespace {

// Copies only the fields named in the mask, so the same code fills a new item and updates an
// existing one. Fields not named keep their value.
void ApplyInfo(MenuItem& item, const MENUITEMINFOW& info) {
  if (info.fMask & (MIIM_FTYPE | MIIM_TYPE)) item.type = info.fType;
  if (info.fMask & MIIM_STATE) item.state = info.fState;
  if (info.fMask & MIIM_ID) item.id = info.wID;
  if (info.fMask & MIIM_SUBMENU) item.sub = info.hSubMenu;
  if (info.fMask & MIIM_DATA) item.data = info.dwItemData;
  if (info.fMask & MIIM_BITMAP) item.bitmap = info.hbmpItem;
  // MIIM_TYPE covers both type and text, but for a bitmap, separator or owner drawn item the text
  // pointer is not a string and must not be read as one.
  bool hasText = (info.fMask & MIIM_STRING) ||
                 ((info.fMask & MIIM_TYPE) && !(info.fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)));
  if (hasText) item.text = info.dwTypeData != nullptr ? info.dwTypeData : L"";
}

}  // namespace

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
  if (info == nullptr) return FALSE;
  MenuItem m;
  ApplyInfo(m, *info);
  return PlaceItem(menu, item, byPosition != FALSE, m, false) ? TRUE : FALSE;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (info == nullptr || !FindItem(menu, item, byPosition != FALSE, owner, index)) return FALSE;
  const MenuItem& m = owner->items[index];
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = m.type;
  if (info->fMask & MIIM_STATE) info->fState = m.state;
  if (info->fMask & MIIM_ID) info->wID = m.id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = m.sub;
  if (info->fMask & MIIM_DATA) info->dwItemData = m.data;
  if (info->fMask & MIIM_BITMAP) info->hbmpItem = m.bitmap;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    // Without a buffer the caller gets the text length, not counting the terminator, and needs a
    // buffer one larger.
    if (info->dwTypeData == nullptr || info->cch == 0) {
      info->cch = static_cast<UINT>(m.text.size());
    } else {
      // One place is kept for the terminator. Five characters into a cch of 4 copies 3, ends the
      // string and reports 3.
      size_t count = std::min<size_t>(m.text.size(), info->cch - 1);
      m.text.copy(info->dwTypeData, count);
      info->dwTypeData[count] = L'\0';
      info->cch = static_cast<UINT>(count);
    }
  }
  return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (info == nullptr || !FindItem(menu, item, byPosition != FALSE, owner, index)) return FALSE;
  ApplyInfo(owner->items[index], *info);
  return TRUE;
}

namespace {

// Removes an item for both DeleteMenu and RemoveMenu, which differ only in what happens to its
// submenu.
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, position, (flags & MF_BYPOSITION) != 0, owner, index)) return FALSE;
  // Read before the erase, which destroys the item that holds the handle.
  HMENU sub = owner->items[index].sub;
  owner->items.erase(owner->items.begin() + static_cast<long>(index));
  if (destroy && sub != nullptr) DestroyLocked(sub);
  return TRUE;
}

}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, true); }
// The submenu stays in the store and its handle stays valid, so the caller can attach it elsewhere
// or has to destroy it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return Take(menu, position, flags, false); }

// Returns the earlier check state, or -1 when there is no such item. Other state bits are
// untouched, and a value without MF_CHECKED clears the mark.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, item, (check & MF_BYPOSITION) != 0, owner, index)) return static_cast<DWORD>(-1);
  MenuItem& m = owner->items[index];
  DWORD old = m.state & MF_CHECKED;
  m.state = (m.state & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
  return old;
}

// Returns the earlier grey and disabled bits, so 0 means the item was enabled, and -1 that it was
// not found.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, item, (enable & MF_BYPOSITION) != 0, owner, index)) return -1;
  MenuItem& m = owner->items[index];
  UINT old = m.state & (MF_GRAYED | MF_DISABLED);
  m.state = (m.state & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(old);
}

// Marks one item and clears the others in the range, all within the menu that holds the marked
// item. By position with first 2, last 5 and check 3, item 3 gets the mark and items 2, 4 and 5
// lose theirs.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  bool byPosition = (flags & MF_BYPOSITION) != 0;
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, check, byPosition, owner, index)) return FALSE;
  Menu* holder = owner;
  for (size_t i = 0; i < holder->items.size(); ++i) {
    MenuItem& m = holder->items[i];
    UINT key = byPosition ? static_cast<UINT>(i) : m.id;
    if (key < first || key > last || m.IsSeparator()) continue;
    if (key == check) {
      m.state |= MF_CHECKED;
      m.type |= MFT_RADIOCHECK;
    } else {
      m.state &= ~static_cast<UINT>(MF_CHECKED);
    }
  }
  return TRUE;
}

// Folds state and type bits into one value. A popup adds its item count from bit 8 up, so a
// submenu of 3 items contributes 0x310 with MF_POPUP. A submenu handle that is no longer known
// counts as 0 items.
UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, item, (flags & MF_BYPOSITION) != 0, owner, index)) return static_cast<UINT>(-1);
  const MenuItem& m = owner->items[index];
  UINT state = m.state | (m.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK));
  if (m.IsPopup()) {
    Menu* sub = FindMenu(m.sub);
    state |= MF_POPUP | (static_cast<UINT>(sub != nullptr ? sub->items.size() : 0) << 8);
  }
  return state;
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* m = FindMenu(menu);
  return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* m = FindMenu(menu);
  // The sign is tested before the cast to size_t further down, where a negative position would
  // become a huge index.
  if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size())) return static_cast<UINT>(-1);
  const MenuItem& item = m->items[static_cast<size_t>(position)];
  // A popup answers -1, the same value as a bad menu or position.
  return item.IsPopup() ? static_cast<UINT>(-1) : item.id;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (!FindItem(menu, item, (flags & MF_BYPOSITION) != 0, owner, index)) return 0;
  const std::wstring& value = owner->items[index].text;
  // With no buffer the full length is returned, so a caller can measure first.
  if (text == nullptr || max <= 0) return static_cast<int>(value.size());
  // Cuts the text to leave room for the terminator: 5 characters with max 4 copies and returns 3.
  int count = std::min(static_cast<int>(value.size()), max - 1);
  value.copy(text, static_cast<size_t>(count));
  text[count] = L'\0';
  return count;
}

HMENU GetSubMenu(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* m = FindMenu(menu);
  if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
  return m->items[static_cast<size_t>(position)].sub;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  // The value -1 removes the default, and GetMenuDefaultItem then sees an index past the end.
  if (item == static_cast<UINT>(-1)) {
    m->defaultItem = item;
    return TRUE;
  }
  Menu* owner = nullptr;
  size_t index = 0;
  // A search by command may end in a submenu. That is refused, because the stored default is an
  // index into this menu's own items.
  if (!FindItem(menu, item, byPosition != 0, owner, index) || owner != m) return FALSE;
  m->defaultItem = static_cast<UINT>(index);
  return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT) {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* m = FindMenu(menu);
  // The one comparison covers both no default, stored as the largest UINT, and an index beyond the
  // current items.
  if (m == nullptr || m->defaultItem >= m->items.size()) return static_cast<UINT>(-1);
  return byPosition ? m->defaultItem : m->items[m->defaultItem].id;
}

namespace vx::win32 {

// Submenus count separately, as each has its own entry in the store.
int MenuCount() {
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  return static_cast<int>(Menus().menus.size());
}

}  // namespace vx::win32
