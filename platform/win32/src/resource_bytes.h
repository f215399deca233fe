#pragma once
// Little-endian reading and writing of the binary resource layouts (dialog
// and menu templates): 16- and 32-bit words, bytes, and texts as UTF-16
// words ending in 0, as Windows stores them.
#include <string>
#include <vector>

#include "base/Utf.h"
#include "win32/types.h"

namespace vx::win32::detail {

class ResourceWriter {
 public:
  void U16(unsigned value) {
    m_out.push_back(static_cast<BYTE>(value & 0xFF));
    m_out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
  }
  void U32(DWORD value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }
  void S16(short value) { U16(static_cast<WORD>(value)); }
  void Byte(BYTE value) { m_out.push_back(value); }
  void Text(const std::wstring& text) {
    for (char16_t unit : WideToUtf16(text)) U16(unit);
    U16(0);
  }
  void AlignDword() {
    while (m_out.size() % 4) m_out.push_back(0);
  }
  void Bytes(const std::vector<BYTE>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
  std::vector<BYTE> Take() { return std::move(m_out); }

 private:
  std::vector<BYTE> m_out;
};

// Every read fails, reading nothing, at the end of the data.
class ResourceReader {
 public:
  ResourceReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

  bool U16(WORD& value) {
    if (m_size - m_pos < 2) return false;
    value = static_cast<WORD>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return true;
  }
  // The next word, left to be read again.
  bool Peek16(WORD& value) {
    if (!U16(value)) return false;
    m_pos -= 2;
    return true;
  }
  bool U32(DWORD& value) {
    WORD low = 0, high = 0;
    if (!U16(low) || !U16(high)) return false;
    value = low | (static_cast<DWORD>(high) << 16);
    return true;
  }
  bool S16(short& value) {
    WORD raw = 0;
    if (!U16(raw)) return false;
    value = static_cast<short>(raw);
    return true;
  }
  bool Byte(BYTE& value) {
    if (m_pos >= m_size) return false;
    value = m_data[m_pos++];
    return true;
  }
  bool Text(std::wstring& text) {
    std::u16string units;
    for (WORD unit = 0;;) {
      if (!U16(unit)) return false;
      if (unit == 0) break;
      units += static_cast<char16_t>(unit);
    }
    text = Utf16ToWide(units);
    return true;
  }
  bool Bytes(size_t count, std::vector<BYTE>& out) {
    if (m_size - m_pos < count) return false;
    out.assign(m_data + m_pos, m_data + m_pos + count);
    m_pos += count;
    return true;
  }
  // Alignment is relative to the start, which resources keep DWORD-aligned.
  void AlignDword() {
    while (m_pos % 4 && m_pos < m_size) ++m_pos;
  }

 private:
  const BYTE* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

}  // namespace vx::win32::detail
