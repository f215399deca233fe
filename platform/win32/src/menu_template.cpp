// Reading and writing menu templates.
#include "win32/menu_template.h"

#include "base/Utf.h"

namespace vx::win32 {
namespace {

void PutU16(std::vector<BYTE>& out, unsigned value) {
  out.push_back(static_cast<BYTE>(value & 0xFF));
  out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

void WriteLevel(std::vector<BYTE>& out, const std::vector<MenuTemplateItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuTemplateItem& item = items[i];
    WORD flags = static_cast<WORD>(item.flags & ~kMenuEnd);
    // A separator is stored without the flag, as the resource compiler does.
    if (flags & kMenuSeparator) flags = static_cast<WORD>(flags & ~kMenuSeparator);
    if (i + 1 == items.size()) flags |= kMenuEnd;
    PutU16(out, flags);
    if (!item.IsPopup()) PutU16(out, item.id);
    for (char16_t unit : WideToUtf16(item.text)) PutU16(out, unit);
    PutU16(out, 0);
    if (item.IsPopup()) WriteLevel(out, item.items);
  }
}

class Reader {
 public:
  Reader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

  bool U16(WORD& value) {
    if (m_size - m_pos < 2) return false;
    value = static_cast<WORD>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return true;
  }

  bool Level(std::vector<MenuTemplateItem>& items, int depth) {
    if (depth > 64) return false;
    while (true) {
      MenuTemplateItem item;
      WORD flags = 0;
      if (!U16(flags)) return false;
      item.flags = static_cast<WORD>(flags & ~kMenuEnd);
      if (!(flags & kMenuPopup) && !U16(item.id)) return false;
      std::u16string units;
      for (WORD unit = 0;;) {
        if (!U16(unit)) return false;
        if (!unit) break;
        units += static_cast<char16_t>(unit);
      }
      item.text = Utf16ToWide(units);
      if ((flags & kMenuPopup) && !Level(item.items, depth + 1)) return false;
      items.push_back(std::move(item));
      if (flags & kMenuEnd) return true;
    }
  }

 private:
  const BYTE* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

}  // namespace

std::vector<BYTE> WriteMenuTemplate(const std::vector<MenuTemplateItem>& items) {
  std::vector<BYTE> out;
  PutU16(out, 0);  // version
  PutU16(out, 0);  // header size
  if (items.empty()) {
    // An empty menu still needs an item to carry the end flag.
    PutU16(out, kMenuEnd);
    PutU16(out, 0);
    PutU16(out, 0);
    return out;
  }
  WriteLevel(out, items);
  return out;
}

bool ReadMenuTemplate(const void* data, size_t size, std::vector<MenuTemplateItem>& items) {
  items.clear();
  if (!data) return false;
  Reader in(static_cast<const BYTE*>(data), size);
  WORD version = 0, headerSize = 0;
  if (!in.U16(version) || !in.U16(headerSize) || version != 0 || headerSize != 0) return false;
  if (!in.Level(items, 0)) {
    items.clear();
    return false;
  }
  // The placeholder of an empty menu.
  if (items.size() == 1 && items[0].flags == 0 && items[0].id == 0 && items[0].text.empty()) items.clear();
  return true;
}

}  // namespace vx::win32
