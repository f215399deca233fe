#include "stamp/StampFontFace.h"

#include <algorithm>

namespace vx::stamp {

std::wstring FaceName(const LOGFONTW& font) {
  const WCHAR* end = std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE - 1, L'\0');
  return std::wstring(font.lfFaceName, end);
}

void SetFaceName(LOGFONTW& font, std::wstring_view name) {
  std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
  const std::size_t count = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::copy_n(name.begin(), count, font.lfFaceName);
}

}  // namespace vx::stamp
