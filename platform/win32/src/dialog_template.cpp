// Reading and writing the binary dialog-template layouts.
#include "win32/dialog_template.h"

#include "resource_bytes.h"

namespace vx::win32 {
namespace {

using detail::ResourceReader;
using detail::ResourceWriter;

// A name, an ordinal (0xFFFF then the number) or nothing (a 0 word).
void WriteId(ResourceWriter& out, const TemplateId& id) {
  // A name takes precedence over an ordinal when both are set.
  if (!id.name.empty()) {
    out.Text(id.name);
  } else if (id.ordinal != 0) {
    out.U16(0xFFFF);
    out.U16(id.ordinal);
  } else {
    out.U16(0);
  }
}

bool ReadId(ResourceReader& in, TemplateId& id) {
  id = TemplateId{};
  WORD first = 0;
  // The first word is peeked, not consumed, because it may be the first character of a name, which
  // Text must then read from the start.
  if (!in.Peek16(first)) return false;
  if (first != 0 && first != 0xFFFF) return in.Text(id.name);
  in.U16(first);
  // A 0 word ends the field with nothing set; after 0xFFFF the ordinal follows.
  return first == 0 || in.U16(id.ordinal);
}

// Items start on a four-byte boundary. The two layouts differ in the order of style and extended
// style, in the help id and in the width of the control id.
bool ReadItem(ResourceReader& in, bool extended, DialogItemTemplate& item) {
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
    // The old layout stores a 16-bit id, so it is read into a word and then widened.
    WORD id = 0;
    if (!in.U16(id)) return false;
    item.id = id;
  }
  if (!ReadId(in, item.windowClass) || !ReadId(in, item.title)) return false;
  // Four bytes of creation data are counted as 4 in the extended layout and as 6 in the old one,
  // where the count word itself is included.
  WORD extra = 0;
  if (!in.U16(extra)) return false;
  if (extra == 0) return true;
  // The count includes its own word in the old layout, as Windows reads it.
  return in.Bytes(extended ? extra : static_cast<size_t>(extra >= 2 ? extra - 2 : 0), item.creationData);
}

}  // namespace

// The field order mirrors ReadDialogTemplate, and a change to one needs the same change in the
// other.
std::vector<BYTE> WriteDialogTemplate(const DialogTemplate& dialog) {
  ResourceWriter out;
  const bool font = (dialog.style & DS_SETFONT) != 0;
  if (dialog.extended) {
    // These two words mark the extended layout; ReadDialogTemplate tests for exactly this pair.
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
  WriteId(out, dialog.menu);
  WriteId(out, dialog.windowClass);
  out.Text(dialog.title);
  // The font fields exist just when DS_SETFONT is set. The reader tests the same bit, so writing
  // them without it would shift everything that follows.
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
    // The padding comes before each item rather than after it, so none follows the last one.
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
    WriteId(out, item.windowClass);
    WriteId(out, item.title);
    if (item.creationData.empty()) {
      out.U16(0);
    } else {
      out.U16(static_cast<WORD>(item.creationData.size() + (dialog.extended ? 0 : 2)));
      out.Bytes(item.creationData);
    }
  }
  return out.Take();
}

// The output is reset first, and a false return can leave it partly filled, so it should be used
// only after true.
bool ReadDialogTemplate(const void* data, size_t size, DialogTemplate& dialog) {
  dialog = DialogTemplate{};
  if (!data) return false;
  ResourceReader in(static_cast<const BYTE*>(data), size);
  WORD version = 0, signature = 0;
  if (!in.U16(version) || !in.U16(signature)) return false;
  // The old layout has no marker, so the two words just read are either the extended signature or
  // the halves of the style.
  dialog.extended = version == 1 && signature == 0xFFFF;
  if (dialog.extended) {
    if (!in.U32(dialog.helpId) || !in.U32(dialog.exStyle) || !in.U32(dialog.style)) return false;
  } else {
    // The low half comes first: 0x00C0 followed by 0x80C8 gives the style 0x80C800C0.
    dialog.style = version | (static_cast<DWORD>(signature) << 16);
    if (!in.U32(dialog.exStyle)) return false;
  }
  WORD count = 0;
  if (!in.U16(count) || !in.S16(dialog.x) || !in.S16(dialog.y) || !in.S16(dialog.cx) || !in.S16(dialog.cy))
    return false;
  if (!ReadId(in, dialog.menu) || !ReadId(in, dialog.windowClass) || !in.Text(dialog.title)) return false;
  if (dialog.style & DS_SETFONT) {
    if (!in.U16(dialog.pointSize)) return false;
    if (dialog.extended && (!in.U16(dialog.weight) || !in.Byte(dialog.italic) || !in.Byte(dialog.charset)))
      return false;
    if (!in.Text(dialog.typeface)) return false;
  }
  // The count from the header fixes the number of items, and one unreadable item fails the whole
  // template.
  dialog.items.resize(count);
  for (DialogItemTemplate& item : dialog.items)
    if (!ReadItem(in, dialog.extended, item)) return false;
  return true;
}

// An empty result means the ordinal is none of the predefined controls; ClassArgument then uses
// the number as an atom.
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
