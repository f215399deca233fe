// The .pss byte encodings and whole-file access.
#include "stamp/PssArchive.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/Utf.h"
#include "win32/nls.h"
#include "win32/paths.h"

namespace vx::stamp {

namespace {

void PutLittleEndian(std::string& out, uint64_t value, int size) {
  // Shifting instead of copying memory keeps the file's byte order the same on any host: 4099 as a
  // DWORD is 03 10 00 00.
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetLittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  // Runs from the last byte, the most significant, to the first. The cast to uint8_t stops bytes
  // of 0x80 and above from being sign-extended into the value.
  for (std::size_t i = bytes.size(); i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
  return value;
}

}  // namespace

void PssWriter::Dword(uint32_t value) { PutLittleEndian(out, value, 4); }

void PssWriter::Double(double value) {
  uint64_t bits = 0;
  // The bit pattern is copied, so the double returns from the file exactly, without rounding.
  std::memcpy(&bits, &value, sizeof bits);
  PutLittleEndian(out, bits, 8);
}

void PssWriter::Byte(uint8_t value) { out.push_back(static_cast<char>(value)); }

void PssWriter::String(std::wstring_view text) {
  const std::u16string units = vx::WideToUtf16(text);
  // Length reads these three bytes as an escape byte FF and then the word 0xFFFE, its sign for a
  // wide string.
  out += "\xFF\xFE\xFF";
  const std::size_t length = units.size();
  // The length grows by escapes: 254 is the single byte FE, while 300 is FF 2C 01. A length of
  // 0xFFFE must take the four-byte form, because as a word it would be read as the wide marker.
  if (length < 0xFF) {
    Byte(static_cast<uint8_t>(length));
  } else if (length < 0xFFFE) {
    Byte(0xFF);
    PutLittleEndian(out, length, 2);
  } else {
    Byte(0xFF);
    PutLittleEndian(out, 0xFFFF, 2);
    PutLittleEndian(out, length, 4);
  }
  for (char16_t unit : units) PutLittleEndian(out, unit, 2);
}

std::string_view PssReader::Take(uint64_t count) {
  // Every read passes through here. The count is compared with what is left, not added to the
  // position, so a huge count cannot wrap round.
  if (count > remaining()) throw PssReadError("the file ends early");
  const std::string_view part = data.substr(at, static_cast<std::size_t>(count));
  at += static_cast<std::size_t>(count);
  return part;
}

uint32_t PssReader::Dword() { return static_cast<uint32_t>(GetLittleEndian(Take(4))); }
uint16_t PssReader::Word() { return static_cast<uint16_t>(GetLittleEndian(Take(2))); }
uint64_t PssReader::Qword() { return GetLittleEndian(Take(8)); }
uint8_t PssReader::Byte() { return static_cast<uint8_t>(Take(1)[0]); }

double PssReader::Double() {
  const uint64_t bits = Qword();
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Mirrors the escapes of PssWriter::String and also accepts an eight-byte length after a DWORD of
// all ones. Each all-ones value means that the next larger size follows.
int64_t PssReader::Length() {
  const uint8_t byte = Byte();
  if (byte < 0xFF) return byte;
  const uint16_t word = Word();
  if (word == 0xFFFE) return -1;
  if (word < 0xFFFF) return word;
  const uint32_t dword = Dword();
  if (dword < 0xFFFFFFFFu) return dword;
  const uint64_t qword = Qword();
  // Anything this long cannot be in the file; refused before Take would.
  if (qword > remaining()) throw PssReadError("string longer than the file");
  return static_cast<int64_t>(qword);
}

std::wstring PssReader::String() {
  // A plain length here counts the bytes of a narrow string. After the wide marker a second length
  // follows, which counts UTF-16 units.
  int64_t length = Length();
  if (length >= 0) return AnsiText(Take(static_cast<uint64_t>(length)));
  length = Length();
  if (length < 0) throw PssReadError("a second wide-string marker");
  const uint64_t count = static_cast<uint64_t>(length);
  // Halving what is left avoids overflow in count * 2, and the test comes before the buffer is
  // allocated.
  if (count > remaining() / 2) throw PssReadError("string longer than the file");
  const std::string_view raw = Take(count * 2);
  std::u16string units(static_cast<std::size_t>(count), u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(GetLittleEndian(raw.substr(2 * i, 2)));
  return vx::Utf16ToWide(units);
}

std::wstring AnsiText(std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  // The first call only asks for the size. A result of 0 means failure and gives an empty string.
  const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(needed > 0 ? needed : 0), L'\0');
  if (needed > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), needed);
  return text;
}

bool ReadWholeFile(const wchar_t* path, std::string& bytes, std::size_t limit) {
  const std::string system = vx::win32::ToSystemPath(path);
  std::error_code error;
  // Directories and missing paths end here; the error_code overload reports trouble without
  // throwing.
  if (!std::filesystem::is_regular_file(system, error)) return false;
  std::FILE* file = std::fopen(system.c_str(), "rb");
  if (!file) return false;
  std::string content;
  char chunk[4096];
  bool ok = true;
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    // Tested before the append, so the content never grows past the limit; a file of exactly the
    // limit is still accepted.
    if (content.size() + got > limit) {
      ok = false;
      break;
    }
    content.append(chunk, got);
    if (got < sizeof chunk) {
      // A short read means either the end of the file or an error, and ferror tells them apart.
      ok = !std::ferror(file);
      break;
    }
  }
  std::fclose(file);
  // The caller's string changes only on success.
  if (ok) bytes = std::move(content);
  return ok;
}

bool WriteWholeFile(const wchar_t* path, const std::string& bytes) {
  std::FILE* file = std::fopen(vx::win32::ToSystemPath(path).c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close is checked too, as buffered bytes may only reach the disk then. It runs even after a
  // failed write, so the handle is released.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace vx::stamp
