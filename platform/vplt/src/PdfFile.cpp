// Writing the objects, streams and cross-reference table of a PDF file.
#include "PdfFile.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>

namespace vx::vplt {

namespace {

// Plotted pages are large, and their content streams are mostly numbers of
// little redundancy: the fastest level compresses them nearly as well as
// the default, in a fifth of the time.
constexpr int kDeflateLevel = Z_BEST_SPEED;

// The range of a device coordinate in cairo's fixed point, which PDF
// readers hold too.
constexpr double kLargestNumber = 8388607;

}  // namespace

PdfFile::PdfFile(Sink sink) : m_sink(std::move(sink)) {}

int PdfFile::reserve() {
  m_offsets.push_back(0);
  return static_cast<int>(m_offsets.size());
}

// The header goes first, when the sink is ready for it; its comment of high
// bytes tells transfer programs that the file is binary.
void PdfFile::start() {
  if (m_offset == 0) write("%PDF-1.5\n%\xb5\xed\xae\xfb\n");
}

void PdfFile::write(std::string_view bytes) {
  if (!m_ok) return;
  m_ok = m_sink(bytes.data(), bytes.size());
  m_offset += bytes.size();
}

void PdfFile::object(int number, std::string_view body) {
  start();
  m_offsets[number - 1] = m_offset;
  std::string head = std::to_string(number) + " 0 obj\n";
  write(head);
  write(body);
  write("\nendobj\n");
}

void PdfFile::stream(int number, std::string_view dict, std::string_view data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  m_buffer.resize(size);
  if (compress2(reinterpret_cast<Bytef*>(m_buffer.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), kDeflateLevel) != Z_OK) {
    m_ok = false;
    return;
  }
  start();
  m_offsets[number - 1] = m_offset;
  std::string head = std::to_string(number) + " 0 obj\n<< /Length " + std::to_string(size) + " /Filter /FlateDecode ";
  head.append(dict);
  head += " >>\nstream\n";
  write(head);
  write(std::string_view(m_buffer.data(), size));
  write("\nendstream\nendobj\n");
}

bool PdfFile::finish(int catalog, int info) {
  start();
  for (std::uint64_t offset : m_offsets) m_ok = m_ok && offset != 0;
  std::uint64_t xref = m_offset;
  std::string table = "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
  char entry[32];
  for (std::uint64_t offset : m_offsets) {
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offset));
    table += entry;
  }
  table += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " + std::to_string(catalog) +
           " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  write(table);
  return m_ok;
}

void appendPdfNumber(std::string& out, double v, int decimals) {
  static const long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (decimals < 0) decimals = 0;
  if (decimals > 6) decimals = 6;
  if (!std::isfinite(v)) v = 0;
  if (v > kLargestNumber) v = kLargestNumber;
  if (v < -kLargestNumber) v = -kLargestNumber;
  long long unit = kPowers[decimals];
  long long scaled = std::llround(v * static_cast<double>(unit));
  if (scaled < 0) {
    out += '-';
    scaled = -scaled;
  }
  char digits[32];
  int n = 0;
  long long whole = scaled / unit, part = scaled % unit;
  do {
    digits[n++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole);
  while (n) out += digits[--n];
  if (part == 0) return;
  int width = decimals;
  while (part % 10 == 0) part /= 10, --width;
  out += '.';
  for (int i = width - 1; i >= 0; --i) digits[i] = static_cast<char>('0' + part % 10), part /= 10;
  out.append(digits, width);
}

std::string pdfTextString(const std::wstring& text) {
  bool plain = true;
  for (wchar_t c : text) plain = plain && c >= 0x20 && c < 0x7F;
  if (plain) {
    std::string out = "(";
    for (wchar_t c : text) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
    return out + ")";
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](unsigned u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
  };
  for (wchar_t wc : text) {
    auto c = static_cast<unsigned>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
    if (c >= 0x10000) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out + ">";
}

}  // namespace vx::vplt
