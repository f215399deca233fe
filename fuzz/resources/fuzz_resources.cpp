// Resource modules and bitmaps: a module file loads or is refused, and every
// resource in it (strings, bitmaps, icons, menus, dialog templates) loads or
// is refused; any other input is a .bmp file.
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "win32/controls/menu.h"
#include "win32/cursors.h"
#include "win32/dialog.h"
#include "win32/dialog_template.h"
#include "win32/gdi_objects.h"
#include "win32/menu_template.h"
#include "win32/modules.h"
#include "win32/resource_file.h"
#include "win32/resources.h"
#include "win32/window.h"

namespace {

// Gives the form the Load functions expect: an ordinal packed into the pointer, or the name's own
// characters. The latter are borrowed from `id`, so the entry must outlive the result.
LPCWSTR ApiName(const vx::win32::ResourceId& id) {
  return id.IsOrdinal() ? MAKEINTRESOURCEW(id.ordinal) : id.name.c_str();
}

// Loads one entry through the API call for its type and releases the handle at once. Types given
// by name, and ordinals without a case, are passed over.
void UseEntry(HMODULE module, const vx::win32::ResourceEntry& entry) {
  if (!entry.type.IsOrdinal()) return;
  const LPCWSTR name = ApiName(entry.name);
  switch (entry.type.ordinal) {
    case 2:  // RT_BITMAP
      if (HBITMAP bitmap = LoadBitmapW(module, name)) DeleteObject(bitmap);
      break;
    case 14:  // RT_GROUP_ICON
      if (HICON icon = LoadIconW(module, name)) DestroyIcon(icon);
      break;
    case 4:  // RT_MENU
      if (HMENU menu = LoadMenuW(module, name)) DestroyMenu(menu);
      break;
    case 5: {  // RT_DIALOG
      vx::win32::DialogTemplate dialog;
      // The template is parsed on its own first; only one that parses goes on to make a window.
      if (!vx::win32::ReadDialogTemplate(entry.data.data(), entry.data.size(), dialog)) break;
      if (HWND window = CreateDialogParamW(module, name, nullptr, nullptr, 0)) DestroyWindow(window);
      break;
    }
    case 6:  // RT_STRING: block n holds the strings 16 (n - 1) to 16 n - 1
      // Ordinal 0 is kept out because 0 - 1u would wrap round. Block 7 covers ids 96 to 111.
      if (entry.name.IsOrdinal() && entry.name.ordinal > 0)
        for (UINT id = (entry.name.ordinal - 1u) * 16u; id < entry.name.ordinal * 16u; ++id) {
          wchar_t text[64];
          LoadStringW(module, id, text, 64);
          const wchar_t* direct = nullptr;
          // With a size of 0 LoadStringW copies nothing and stores a pointer to the resource's own
          // text where the buffer would be, hence the address of `direct`.
          LoadStringW(module, id, reinterpret_cast<LPWSTR>(&direct), 0);
        }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<BYTE> bytes(data, data + size);
  if (vx::win32::HasResourceFileSignature(bytes)) {
    const std::wstring path = vx::Utf8ToWide(vx::fuzz::ScratchFile("in.dll", data, size));
    HMODULE module = LoadLibraryW(path.c_str());
    std::vector<vx::win32::ResourceEntry> entries;
    // The module must load and its entries must also list, since the list is what names the
    // resources to ask the module for. When just the listing fails, the module still has to be
    // freed.
    if (!module || !vx::win32::ReadResourceFile(bytes, entries)) {
      if (module) FreeLibrary(module);
      return 0;
    }
    for (const auto& entry : entries) UseEntry(module, entry);
    FreeLibrary(module);
    return 0;
  }
  const std::wstring path = vx::Utf8ToWide(vx::fuzz::ScratchFile("in.bmp", data, size));
  if (HANDLE bitmap = LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)) DeleteObject(bitmap);
  return 0;
}
