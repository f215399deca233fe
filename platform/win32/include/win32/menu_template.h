#pragma once
// Menu templates (RT_MENU resources) in the layout Windows uses for the MENU
// statement: a header of two zero words, then the items, each a WORD of
// flags, a WORD id (not for a pop-up) and a UTF-16 text; a pop-up's items
// follow it and the last item of each level has the end flag. LoadMenuW
// reads them with ReadMenuTemplate.
#include <cstddef>
#include <string>
#include <vector>

#include "win32/types.h"

namespace vx::win32 {

// Item flags as stored; they have the values of the MF_ flags.
constexpr WORD kMenuGrayed = 0x0001;
constexpr WORD kMenuDisabled = 0x0002;
constexpr WORD kMenuChecked = 0x0008;
constexpr WORD kMenuPopup = 0x0010;
constexpr WORD kMenuBarBreak = 0x0020;
constexpr WORD kMenuBreak = 0x0040;
constexpr WORD kMenuEnd = 0x0080;
constexpr WORD kMenuOwnerDraw = 0x0100;
constexpr WORD kMenuSeparator = 0x0800;
constexpr WORD kMenuHelp = 0x4000;

struct MenuTemplateItem {
  WORD flags = 0;  // kMenu* without kMenuEnd, which the layout implies
  WORD id = 0;     // 0 for pop-ups and separators
  std::wstring text;
  std::vector<MenuTemplateItem> items;  // a pop-up's items

  bool IsPopup() const { return (flags & kMenuPopup) != 0; }
  // A separator is stored as an item with no text, no id and no flags.
  bool IsSeparator() const { return (flags & kMenuSeparator) != 0 || (!IsPopup() && id == 0 && text.empty()); }
};

std::vector<BYTE> WriteMenuTemplate(const std::vector<MenuTemplateItem>& items);
// FALSE for data that ends early, an empty pop-up level that never ends, or
// a header of another layout.
bool ReadMenuTemplate(const void* data, size_t size, std::vector<MenuTemplateItem>& items);

}  // namespace vx::win32
