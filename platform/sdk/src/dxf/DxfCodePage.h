#pragma once
// The code page of a drawing before R2007 ($DWGCODEPAGE, such as ANSI_936)
// through iconv. Windows-1252 (ANSI_1252), and any page iconv does not
// know, is left to the DXF string decoder's own table.
#include <string>
#include <string_view>

namespace vx::sdk {

class DxfCodePage {
 public:
  DxfCodePage() = default;
  ~DxfCodePage();
  DxfCodePage(const DxfCodePage&) = delete;
  DxfCodePage& operator=(const DxfCodePage&) = delete;

  // Takes the header's value; false when it is Windows-1252 or unknown.
  bool select(std::string_view dwgCodePage);
  bool active() const { return m_iconv != nullptr; }
  // The text in UTF-8; bytes that do not convert become U+FFFD.
  std::string toUtf8(std::string_view raw) const;

 private:
  void* m_iconv = nullptr;
};

}  // namespace vx::sdk
