#include "dxf/DxfScanner.h"

#include <string>

#include "base/Quoted.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

// Lines are short (a few bytes), so plain loops beat library calls here.
bool DxfScanner::readLine(std::string_view& line) {
  if (m_pos >= m_end) return false;
  const char* start = m_text.data() + m_pos;
  const char* end = m_text.data() + m_end;
  const char* p = start;
  while (p < end && *p != '\n') ++p;
  std::uint32_t length = static_cast<std::uint32_t>(p - start);
  m_pos += length + (p < end ? 1 : 0);
  if (length > 0 && start[length - 1] == '\r') --length;
  line = std::string_view(start, length);
  ++m_line;
  return true;
}

bool DxfScanner::next(DxfGroup& group) {
  group.begin = m_pos;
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
  if (!readLine(group.value)) {
    throw OdError(eBadDxfSequence, OdString().format(L"line %d: group %d has no value", m_line - 1, code));
  }
  group.code = code;
  group.end = m_pos;
  return true;
}

}  // namespace vx::sdk
