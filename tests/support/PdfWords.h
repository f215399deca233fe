#pragma once
// The words of a PDF page as pdftotext finds them, with their boxes.
#include <filesystem>
#include <string>
#include <vector>

namespace vx::test {

struct PdfWord {
  double xMin, yMin, xMax, yMax;  // points, from the page's top-left
  std::string text;
};

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf, int page = 1);
// The first word of that text, or null.
const PdfWord* FindPdfWord(const std::vector<PdfWord>& words, const std::string& text);

}  // namespace vx::test
