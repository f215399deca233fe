#pragma once
// The menus of the process: items kept per handle, under one lock.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "win32/controls/menu.h"

namespace vx::win32::controls {

struct MenuItem {
  UINT type = MFT_STRING;  // MFT_ bits
  UINT state = 0;          // MFS_ bits
  UINT id = 0;
  HMENU sub = nullptr;
  std::wstring text;
  ULONG_PTR data = 0;
  HBITMAP bitmap = nullptr;
  bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
  bool IsPopup() const { return sub != nullptr; }
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
  UINT defaultItem = static_cast<UINT>(-1);
};

struct MenuStore {
  std::recursive_mutex mutex;
  std::unordered_map<HMENU, std::unique_ptr<Menu>> menus;
  ULONG_PTR next = 0x5A0000;
  PopupMenuChooser chooser;
};

MenuStore& Menus();
// Needs the lock. Null (and the last error set) for a handle that is no menu.
Menu* FindMenu(HMENU menu);
// The menu holding an item and its index: by position in `menu`, or by
// command id searched depth first through the sub-menus. Needs the lock.
bool FindItem(HMENU menu, UINT item, bool byPosition, Menu*& owner, size_t& index);
HMENU NewMenu(bool popup);
// Destroys a menu and its sub-menus. Needs the lock.
void DestroyLocked(HMENU menu);
// Every menu destroyed (ResetControls).
void DestroyAllMenus();

}  // namespace vx::win32::controls
