#pragma once
// How the strings of a drawing's text decode, kept with its database for as
// long as entities are still to be made from that text: the code page of a
// drawing before R2007, and the names (layers, linetypes, kinds) decoded once
// and shared by every object that carries them.
#include <string_view>
#include <unordered_map>
#include <utility>

#include "dxf/DxfCodePage.h"
#include "sdk/OdString.h"

namespace vx::sdk {

class DxfNames {
 public:
  DxfCodePage& codePage() { return m_codePage; }
  void setUtf8(bool utf8) { m_utf8 = utf8; }

  OdString decode(std::string_view raw) const;
  // The same string for the same text. raw must stay where it is (a view of
  // the database's text).
  OdString intern(std::string_view raw);
  // Decodes as decode() does but for the code page, which is not to be used
  // from several threads; for a check of the text, not for its objects.
  OdString decodeForCheck(std::string_view raw) const;

 private:
  DxfCodePage m_codePage;  // $DWGCODEPAGE of a drawing before R2007
  bool m_utf8 = true;
  std::unordered_map<std::string_view, OdString> m_names;
  std::pair<std::string_view, OdString> m_last;
};

}  // namespace vx::sdk
