#include "dxf/DxfScanner.h"

#include <bit>
#include <cstring>
#include <string>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/Quoted.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

namespace {

static_assert(std::endian::native == std::endian::little, "the word scan reads the lowest byte first");

// Lines are short (a few bytes): sixteen or eight bytes at a time find the
// line end sooner than a library call returns.
const char* findNewline(const char* p, const char* end) {
#ifdef __SSE2__
  const __m128i newline = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
    if (found) return p + std::countr_zero(found);
  }
#endif
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    // Bytes of x are zero where the word has '\n'; the lowest such byte
    // shows as the lowest high bit of (x - 0x0101...) & ~x & 0x8080...
    const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0Au;
    const std::uint64_t found = (x - 0x0101010101010101u) & ~x & 0x8080808080808080u;
    if (found) return p + std::countr_zero(found) / 8;
  }
  while (p < end && *p != '\n') ++p;
  return p;
}

}  // namespace

bool DxfScanner::readLine(std::string_view& line) {
  if (m_pos >= m_end) return false;
  const char* start = m_text.data() + m_pos;
  const char* end = m_text.data() + m_end;
  const char* p = findNewline(start, end);
  std::uint32_t length = static_cast<std::uint32_t>(p - start);
  m_pos += length + (p < end ? 1 : 0);
  if (length > 0 && start[length - 1] == '\r') --length;
  line = std::string_view(start, length);
  ++m_line;
  return true;
}

void DxfScanner::noValue(int code) const {
  throw OdError(eBadDxfSequence, OdString().format(L"line %d: group %d has no value", m_line - 1, code));
}

bool DxfScanner::next(DxfGroup& group) {
  group.begin = m_pos;
  // Most code lines are blanks, digits and the line end: read them in one go.
  const char* p = m_text.data() + m_pos;
  const char* end = m_text.data() + m_end;
  while (p < end && *p == ' ') ++p;
  const char* digits = p;
  int code = 0;
  while (p < end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 4) code = code * 10 + (*p++ - '0');
  if (p > digits && p < end && code <= 1071) {
    if (*p == '\r' && end - p >= 2 && p[1] == '\n') ++p;
    if (*p == '\n') {
      m_pos = static_cast<std::uint32_t>(p + 1 - m_text.data());
      ++m_line;
      if (!readLine(group.value)) noValue(code);
      group.code = code;
      group.end = m_pos;
      return true;
    }
  }
  return nextInGeneral(group);
}

// Code lines of any other form: signs, tabs, blanks after the digits.
bool DxfScanner::nextInGeneral(DxfGroup& group) {
  std::string_view codeLine;
  if (!readLine(codeLine)) return false;
  const char* p = codeLine.data();
  const char* end = p + codeLine.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* digits = p;
  int code = 0;
  while (p < end && static_cast<unsigned>(*p - '0') < 10 && p - digits < 6) code = code * 10 + (*p++ - '0');
  bool number = p > digits;
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  if (negative) code = -code;
  if (!number || p != end || code < -5 || code > 1071) {
    throw OdError(eInvalidDxfCode,
                  OdString().format(L"line %d: %s is not a group code", m_line - 1,
                                    vx::QuotedText(codeLine).c_str()));
  }
  if (!readLine(group.value)) noValue(code);
  group.code = code;
  group.end = m_pos;
  return true;
}

}  // namespace vx::sdk
