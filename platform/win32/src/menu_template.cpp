// Reading and writing menu templates.
#include "win32/menu_template.h"

#include "resource_bytes.h"

namespace vx::win32 {
namespace {

using detail::ResourceReader;
using detail::ResourceWriter;

void WriteLevel(ResourceWriter& out, const std::vector<MenuTemplateItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuTemplateItem& item = items[i];
    WORD flags = static_cast<WORD>(item.flags & ~kMenuEnd);
    // A separator is stored without the flag, as the resource compiler does.
    if (flags & kMenuSeparator) flags = static_cast<WORD>(flags & ~kMenuSeparator);
    if (i + 1 == items.size()) flags |= kMenuEnd;
    out.U16(flags);
    if (!item.IsPopup()) out.U16(item.id);
    out.Text(item.text);
    if (item.IsPopup()) WriteLevel(out, item.items);
  }
}

bool ReadLevel(ResourceReader& in, std::vector<MenuTemplateItem>& items, int depth) {
  if (depth > 64) return false;
  while (true) {
    MenuTemplateItem item;
    WORD flags = 0;
    if (!in.U16(flags)) return false;
    item.flags = static_cast<WORD>(flags & ~kMenuEnd);
    if (!(flags & kMenuPopup) && !in.U16(item.id)) return false;
    if (!in.Text(item.text)) return false;
    if ((flags & kMenuPopup) && !ReadLevel(in, item.items, depth + 1)) return false;
    items.push_back(std::move(item));
    if (flags & kMenuEnd) return true;
  }
}

}  // namespace

std::vector<BYTE> WriteMenuTemplate(const std::vector<MenuTemplateItem>& items) {
  ResourceWriter out;
  out.U16(0);  // version
  out.U16(0);  // header size
  if (items.empty()) {
    // An empty menu still needs an item to carry the end flag.
    out.U16(kMenuEnd);
    out.U16(0);
    out.U16(0);
    return out.Take();
  }
  WriteLevel(out, items);
  return out.Take();
}

bool ReadMenuTemplate(const void* data, size_t size, std::vector<MenuTemplateItem>& items) {
  items.clear();
  if (!data) return false;
  ResourceReader in(static_cast<const BYTE*>(data), size);
  WORD version = 0, headerSize = 0;
  if (!in.U16(version) || !in.U16(headerSize) || version != 0 || headerSize != 0) return false;
  if (!ReadLevel(in, items, 0)) {
    items.clear();
    return false;
  }
  // The placeholder of an empty menu.
  if (items.size() == 1 && items[0].flags == 0 && items[0].id == 0 && items[0].text.empty()) items.clear();
  return true;
}

}  // namespace vx::win32
