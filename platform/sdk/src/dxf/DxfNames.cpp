/*
 * Decodes raw text by the drawing's encoding and keeps each interned name for reuse.
 */
#include "dxf/DxfNames.h"

#include "dxf/DxfText.h"

namespace vx::sdk {

namespace {

bool hasHighBytes(std::string_view raw) {
  for (char c : raw)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

OdString DxfNames::decode(std::string_view raw) const {
  // Pure ASCII text needs no code page, so it skips the conversion.
  if (!m_utf8 && m_codePage.active() && hasHighBytes(raw)) return decodeDxfString(m_codePage.toUtf8(raw), true);
  return decodeDxfString(raw, m_utf8);
}

OdString DxfNames::decodeForCheck(std::string_view raw) const { return decodeDxfString(raw, m_utf8); }

OdString DxfNames::intern(std::string_view raw) {
  // A run of equal names is answered here without hashing.
  if (raw == m_last.first) return m_last.second;
  auto [it, added] = m_names.try_emplace(raw);
  if (added) it->second = decode(raw);
  m_last = *it;
  return it->second;
}

}  // namespace vx::sdk
