#pragma once
// Strings in DXF text. Drawings from R2007 on are UTF-8; older ones are in
// the drawing's code page (decoded here as Windows-1252; the reader turns
// other pages into UTF-8 first) with \U+XXXX escapes
// for other characters. Control characters are caret-encoded (^J is a line
// feed, "^ " a caret).
#include <string>
#include <string_view>

#include "sdk/OdString.h"

namespace vx::sdk {

OdString decodeDxfString(std::string_view raw, bool utf8);
void encodeDxfString(std::string& out, std::wstring_view text, bool utf8);

}  // namespace vx::sdk
