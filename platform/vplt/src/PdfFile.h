#pragma once
// A PDF file written as it goes: numbered objects in any order, streams
// compressed with deflate, the cross-reference table at the end. Only the
// current page is ever held in memory.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::vplt {

class PdfFile {
 public:
  // Takes the file's bytes in order, from the first object written on;
  // false stops the writing.
  using Sink = std::function<bool(const char* data, size_t size)>;
  explicit PdfFile(Sink sink);

  // A new object number, for references made before the object is written.
  int reserve();
  // "n 0 obj" body "endobj"; body is a PDF value.
  void object(int number, std::string_view body);
  // A stream object: dict holds the entries beyond /Length and /Filter.
  void stream(int number, std::string_view dict, std::string_view data);
  // The cross-reference table and the trailer; false when a write failed
  // now or before, or an object reserved was never written.
  bool finish(int catalog, int info);
  bool ok() const { return m_ok; }

 private:
  void start();
  void write(std::string_view bytes);

  Sink m_sink;
  bool m_ok = true;
  std::uint64_t m_offset = 0;
  std::vector<std::uint64_t> m_offsets;  // by object number - 1; 0 for none yet
  std::string m_buffer;                  // compressed stream data
};

// Appends v in PDF's number syntax with at most `decimals` decimals (no
// exponent, no trailing zeros, no "-0"). Values beyond what a PDF reader
// holds are clamped; non-numbers give 0.
void appendPdfNumber(std::string& out, double v, int decimals);
// A text string for the document information: literal when plain ASCII,
// otherwise UTF-16BE with its byte order mark, in hex.
std::string pdfTextString(const std::wstring& text);

}  // namespace vx::vplt
