#pragma once
// Splits DXF text into groups (a code line and a value line) without
// copying: values are views into the text. Accepts \n and \r\n line ends
// and a last line without one. A code that is not a number, or a code
// without its value line, throws OdError.
#include <cstdint>
#include <string_view>

namespace vx::sdk {

struct DxfGroup {
  int code = 0;
  std::string_view value;
  std::uint32_t begin = 0;  // offset of the code line
  std::uint32_t end = 0;    // offset just past the value line
};

class DxfScanner {
 public:
  DxfScanner(std::string_view text, std::uint32_t begin, std::uint32_t end, int firstLine = 1)
      : m_text(text), m_pos(begin), m_end(end), m_line(firstLine) {}

  // Reads the next group; false at the end of the range.
  bool next(DxfGroup& group);
  std::uint32_t pos() const { return m_pos; }
  // The line number of the next line to read (1-based).
  int line() const { return m_line; }

 private:
  bool readLine(std::string_view& line);
  bool nextInGeneral(DxfGroup& group);
  [[noreturn]] void noValue(int code) const;
  std::string_view m_text;
  std::uint32_t m_pos;
  std::uint32_t m_end;
  int m_line;
};

}  // namespace vx::sdk
