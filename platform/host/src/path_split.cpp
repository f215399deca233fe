/*
 * Splits a path after its last slash or backslash, so the folder keeps its separator; null gives
 * two empty strings.
 */
#include "host/path_split.h"

#include <string>

void vxutSplitPath(const wchar_t* path, OdString& folder, OdString& file) {
  const std::wstring text = path ? path : L"";
  const std::size_t cut = text.find_last_of(L"/\\");
  if (cut == std::wstring::npos) {
    folder = OdString();
    file = OdString(text.c_str());
    return;
  }
  folder = OdString(text.substr(0, cut + 1).c_str());
  file = OdString(text.substr(cut + 1).c_str());
}
