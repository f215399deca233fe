/*
 * Converts drawing text to UTF-8 through one iconv descriptor that the object owns. select() must
 * have returned true before toUtf8() is called, since the conversion uses the descriptor
 * unchecked.
 */
#include "dxf/DxfCodePage.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>

namespace vx::sdk {

DxfCodePage::~DxfCodePage() {
  if (m_iconv) iconv_close(static_cast<iconv_t>(m_iconv));
}

bool DxfCodePage::select(std::string_view page) {
  if (m_iconv) iconv_close(static_cast<iconv_t>(m_iconv));
  m_iconv = nullptr;
  std::string upper;
  for (char c : page) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // ANSI_n is Windows code page n.
  if (upper.rfind("ANSI_", 0) != 0) return false;
  std::string number = upper.substr(5);
  // Only digits may follow the prefix: "ansi_936" is raised to "ANSI_936", cut to "936" and opened
  // as "CP936".
  if (number.empty() || number == "1252" || number.find_first_not_of("0123456789") != std::string::npos) return false;
  iconv_t cd = iconv_open("UTF-8", ("CP" + number).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  m_iconv = cd;
  return true;
}

std::string DxfCodePage::toUtf8(std::string_view raw) const {
  auto cd = static_cast<iconv_t>(m_iconv);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(raw.size() * 2);
  char* in = const_cast<char*>(raw.data());
  size_t left = raw.size();
  char buffer[512];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t r = iconv(cd, &in, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    // E2BIG only means the buffer is full, and the loop goes on from where iconv stopped. Other
    // errors skip one byte, so the loop ends even on a character cut short.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += "\xEF\xBF\xBD";  // a byte the page has no character for
      ++in;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace vx::sdk
