/*
 * Turns whole files into wide text and back. ReadFileBytes fetches the raw bytes, and DecodeText
 * picks the encoding from the byte order mark and reports it. Handing that encoding to EncodeText
 * puts the same kind of mark back, so a file can be rewritten by WriteFileBytes in the form it
 * had.
 */
#include "text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Utf.h"

namespace vx::win32::detail {

std::wstring DecodeText(std::string_view bytes, TextEncoding& encoding) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    encoding = TextEncoding::Utf16Le;
    // The division drops an odd last byte: 7 bytes give 2 units and one byte over, which ends up
    // as U+FFFD.
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    // The low byte comes first, so 41 30 gives 0x3041. Without the unsigned casts a byte from 0x80
    // up could be sign-extended over the other half.
    for (size_t i = 0; i < units.size(); ++i)
      units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                       (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    std::wstring text = Utf16ToWide(units);
    if (bytes.size() % 2) text += L'\uFFFD';  // a cut last unit
    return text;
  }
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    encoding = TextEncoding::Utf8Bom;
    return Utf8ToWide(bytes.substr(3));
  }
  encoding = TextEncoding::Utf8;
  return Utf8ToWide(bytes);
}

std::string EncodeText(std::wstring_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16Le: {
      const std::u16string units = WideToUtf16(text);
      std::string bytes = "\xFF\xFE";
      bytes.reserve(2 + units.size() * 2);
      for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
      }
      return bytes;
    }
    case TextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + WideToUtf8(text);
    case TextEncoding::Utf8:
      break;
  }
  return WideToUtf8(text);
}

bool ReadFileBytes(const std::string& systemPath, std::string& bytes) {
  std::ifstream in(systemPath, std::ios::binary);
  if (!in) return false;
  // A regular file is read in one piece into a string of its size (the
  // module files read at start-up are megabytes); anything else, or a file
  // that changed meanwhile, as a stream.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(systemPath, error);
  if (!error) {
    bytes.resize(size);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // The peek catches a file that grew, or one that reports size 0 yet has content.
    if (static_cast<std::uintmax_t>(in.gcount()) == size && in.peek() == std::char_traits<char>::eof()) return true;
    // A short read leaves the stream in a failed state, in which further reads would give nothing.
    in.clear();
    in.seekg(0);
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return false;
  bytes = std::move(content).str();
  return true;
}

bool WriteFileBytes(const std::string& systemPath, std::string_view bytes) {
  std::ofstream out(systemPath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error shows in the state tested next.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace vx::win32::detail
