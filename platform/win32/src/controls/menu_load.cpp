// Menus from templates (RT_MENU resources), and their description.
#include <climits>

#include "menu_store.h"
#include "win32/menu_template.h"
#include "win32/resources.h"

namespace vx::win32::controls {
namespace {

void Fill(HMENU menu, const std::vector<vx::win32::MenuTemplateItem>& items) {
  for (const auto& item : items) {
    UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    UINT breaks = item.flags & (MF_MENUBARBREAK | MF_MENUBREAK);
    if (item.IsPopup()) {
      HMENU sub = CreatePopupMenu();
      Fill(sub, item.items);
      AppendMenuW(menu, MF_POPUP | MF_STRING | state | breaks, reinterpret_cast<UINT_PTR>(sub), item.text.c_str());
    } else if (item.IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING | state | breaks, item.id, item.text.c_str());
    }
  }
}

HMENU FromTemplate(const void* data, size_t size) {
  std::vector<vx::win32::MenuTemplateItem> items;
  if (!vx::win32::ReadMenuTemplate(data, size, items)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  HMENU menu = CreateMenu();
  Fill(menu, items);
  return menu;
}

void Describe(HMENU menu, int depth, std::wstring& out) {
  Menu* m = FindMenu(menu);
  if (m == nullptr) return;
  for (const MenuItem& item : m->items) {
    out.append(static_cast<size_t>(depth) * 2, L' ');
    if (item.IsSeparator()) {
      out += L"-\n";
      continue;
    }
    out += item.text;
    if (item.IsPopup()) {
      out += L" >\n";
      Describe(item.sub, depth + 1, out);
      continue;
    }
    out += L" [id " + std::to_wstring(item.id);
    if (item.state & MF_GRAYED) out += L", grayed";
    if ((item.state & MF_DISABLED) && !(item.state & MF_GRAYED)) out += L", disabled";
    if (item.state & MF_CHECKED) out += L", checked";
    out += L"]\n";
  }
}

}  // namespace
}  // namespace vx::win32::controls

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  HRSRC found = FindResourceW(instance, name, RT_MENU);
  if (found == nullptr) return nullptr;
  HGLOBAL data = LoadResource(instance, found);
  const void* bytes = LockResource(data);
  if (bytes == nullptr) return nullptr;
  return vx::win32::controls::FromTemplate(bytes, SizeofResource(instance, found));
}

HMENU LoadMenuIndirectW(const void* menuTemplate) {
  // The template ends where its last level ends.
  return vx::win32::controls::FromTemplate(menuTemplate, SIZE_MAX / 2);
}

namespace vx::win32 {

std::wstring DescribeMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(controls::Menus().mutex);
  std::wstring out;
  controls::Describe(menu, 0, out);
  return out;
}

}  // namespace vx::win32
