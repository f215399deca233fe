// Reading and writing the binary dialog-template layouts.
#include "win32/dialog_template.h"

#include "base/Utf.h"

namespace vx::win32 {
namespace {

class Writer {
 public:
  void U16(unsigned value) {
    m_out.push_back(static_cast<BYTE>(value & 0xFF));
    m_out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
  }
  void U32(DWORD value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  void S16(short value) { U16(static_cast<WORD>(value)); }
  void Byte(BYTE value) { m_out.push_back(value); }
  void Text(const std::wstring& text) {
    for (char16_t unit : WideToUtf16(text)) U16(unit);
    U16(0);
  }
  void Id(const TemplateId& id) {
    if (!id.name.empty()) {
      Text(id.name);
    } else if (id.ordinal != 0) {
      U16(0xFFFF);
      U16(id.ordinal);
    } else {
      U16(0);
    }
  }
  void AlignDword() {
    while (m_out.size() % 4) m_out.push_back(0);
  }
  void Bytes(const std::vector<BYTE>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
  std::vector<BYTE> Take() { return std::move(m_out); }

 private:
  std::vector<BYTE> m_out;
};

class Reader {
 public:
  Reader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

  bool U16(WORD& value) {
    if (m_size - m_pos < 2) return false;
    value = static_cast<WORD>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return true;
  }
  bool U32(DWORD& value) {
    WORD low = 0, high = 0;
    if (!U16(low) || !U16(high)) return false;
    value = low | (static_cast<DWORD>(high) << 16);
    return true;
  }
  bool S16(short& value) {
    WORD raw = 0;
    if (!U16(raw)) return false;
    value = static_cast<short>(raw);
    return true;
  }
  bool Byte(BYTE& value) {
    if (m_pos >= m_size) return false;
    value = m_data[m_pos++];
    return true;
  }
  bool Text(std::wstring& text) {
    std::u16string units;
    for (WORD unit = 0;;) {
      if (!U16(unit)) return false;
      if (unit == 0) break;
      units += static_cast<char16_t>(unit);
    }
    text = Utf16ToWide(units);
    return true;
  }
  bool Id(TemplateId& id) {
    id = TemplateId{};
    WORD first = 0;
    if (!U16(first)) return false;
    if (first == 0) return true;
    if (first == 0xFFFF) return U16(id.ordinal);
    m_pos -= 2;
    return Text(id.name);
  }
  bool Bytes(size_t count, std::vector<BYTE>& out) {
    if (m_size - m_pos < count) return false;
    out.assign(m_data + m_pos, m_data + m_pos + count);
    m_pos += count;
    return true;
  }
  void AlignDword() {
    // Alignment is relative to the template start, which resources keep
    // DWORD-aligned.
    while (m_pos % 4 && m_pos < m_size) ++m_pos;
  }

 private:
  const BYTE* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

bool ReadItem(Reader& in, bool extended, DialogItemTemplate& item) {
  in.AlignDword();
  if (extended) {
    if (!in.U32(item.helpId) || !in.U32(item.exStyle) || !in.U32(item.style)) return false;
  } else {
    if (!in.U32(item.style) || !in.U32(item.exStyle)) return false;
  }
  if (!in.S16(item.x) || !in.S16(item.y) || !in.S16(item.cx) || !in.S16(item.cy)) return false;
  if (extended) {
    if (!in.U32(item.id)) return false;
  } else {
    WORD id = 0;
    if (!in.U16(id)) return false;
    item.id = id;
  }
  if (!in.Id(item.windowClass) || !in.Id(item.title)) return false;
  WORD extra = 0;
  if (!in.U16(extra)) return false;
  if (extra == 0) return true;
  // The count includes its own word in the old layout, as Windows reads it.
  return in.Bytes(extended ? extra : static_cast<size_t>(extra >= 2 ? extra - 2 : 0), item.creationData);
}

}  // namespace

std::vector<BYTE> WriteDialogTemplate(const DialogTemplate& dialog) {
  Writer out;
  const bool font = (dialog.style & DS_SETFONT) != 0;
  if (dialog.extended) {
    out.U16(1);
    out.U16(0xFFFF);
    out.U32(dialog.helpId);
    out.U32(dialog.exStyle);
    out.U32(dialog.style);
  } else {
    out.U32(dialog.style);
    out.U32(dialog.exStyle);
  }
  out.U16(static_cast<WORD>(dialog.items.size()));
  out.S16(dialog.x);
  out.S16(dialog.y);
  out.S16(dialog.cx);
  out.S16(dialog.cy);
  out.Id(dialog.menu);
  out.Id(dialog.windowClass);
  out.Text(dialog.title);
  if (font) {
    out.U16(dialog.pointSize);
    if (dialog.extended) {
      out.U16(dialog.weight);
      out.Byte(dialog.italic);
      out.Byte(dialog.charset);
    }
    out.Text(dialog.typeface);
  }
  for (const DialogItemTemplate& item : dialog.items) {
    out.AlignDword();
    if (dialog.extended) {
      out.U32(item.helpId);
      out.U32(item.exStyle);
      out.U32(item.style);
    } else {
      out.U32(item.style);
      out.U32(item.exStyle);
    }
    out.S16(item.x);
    out.S16(item.y);
    out.S16(item.cx);
    out.S16(item.cy);
    if (dialog.extended) out.U32(item.id);
    else out.U16(static_cast<WORD>(item.id));
    out.Id(item.windowClass);
    out.Id(item.title);
    if (item.creationData.empty()) {
      out.U16(0);
    } else {
      out.U16(static_cast<WORD>(item.creationData.size() + (dialog.extended ? 0 : 2)));
      out.Bytes(item.creationData);
    }
  }
  return out.Take();
}

bool ReadDialogTemplate(const void* data, size_t size, DialogTemplate& dialog) {
  dialog = DialogTemplate{};
  if (!data) return false;
  Reader in(static_cast<const BYTE*>(data), size);
  WORD version = 0, signature = 0;
  if (!in.U16(version) || !in.U16(signature)) return false;
  dialog.extended = version == 1 && signature == 0xFFFF;
  if (dialog.extended) {
    if (!in.U32(dialog.helpId) || !in.U32(dialog.exStyle) || !in.U32(dialog.style)) return false;
  } else {
    dialog.style = version | (static_cast<DWORD>(signature) << 16);
    if (!in.U32(dialog.exStyle)) return false;
  }
  WORD count = 0;
  if (!in.U16(count) || !in.S16(dialog.x) || !in.S16(dialog.y) || !in.S16(dialog.cx) || !in.S16(dialog.cy))
    return false;
  if (!in.Id(dialog.menu) || !in.Id(dialog.windowClass) || !in.Text(dialog.title)) return false;
  if (dialog.style & DS_SETFONT) {
    if (!in.U16(dialog.pointSize)) return false;
    if (dialog.extended && (!in.U16(dialog.weight) || !in.Byte(dialog.italic) || !in.Byte(dialog.charset)))
      return false;
    if (!in.Text(dialog.typeface)) return false;
  }
  dialog.items.resize(count);
  for (DialogItemTemplate& item : dialog.items)
    if (!ReadItem(in, dialog.extended, item)) return false;
  return true;
}

std::wstring DialogItemClassName(const TemplateId& windowClass) {
  if (!windowClass.name.empty()) return windowClass.name;
  switch (windowClass.ordinal) {
    case DLGITEM_BUTTON: return L"Button";
    case DLGITEM_EDIT: return L"Edit";
    case DLGITEM_STATIC: return L"Static";
    case DLGITEM_LISTBOX: return L"ListBox";
    case DLGITEM_SCROLLBAR: return L"ScrollBar";
    case DLGITEM_COMBOBOX: return L"ComboBox";
    default: return {};
  }
}

}  // namespace vx::win32
