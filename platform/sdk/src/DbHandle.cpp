/*
 * Converts a handle between its 64-bit number and hexadecimal text, with capitals on output: 0x1af
 * becomes "1AF".
 */
#include "sdk/DbHandle.h"

#include <charconv>
#include <string>

#include "base/Utf.h"

OdDbHandle::OdDbHandle(const OdString& hex) {
  std::string text = vx::WideToUtf8(hex.view());
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be hex digits that fit 64 bits; empty text or "1G" leaves m_value at its
  // initial value.
  if (ec == std::errc() && end == text.data() + text.size()) m_value = value;
}

OdString OdDbHandle::ascii() const {
  char text[20];
  auto [end, ec] = std::to_chars(text, text + sizeof text, m_value, 16);
  std::wstring wide;
  for (char* p = text; p != end; ++p) wide += static_cast<wchar_t>(*p >= 'a' ? *p - 32 : *p);
  return OdString(wide);
}
