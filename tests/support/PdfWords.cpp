/*
 * Runs pdftotext on one page, picks the words and boxes out of its markup, and looks words up by
 * exact text.
 */
#include "PdfWords.h"

#include <cstdio>
#include <regex>

namespace vx::test {

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf, int page) {
  const std::string command = "pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                              pdf.string() + "' - 2>/dev/null";
  std::string html;
  // If the tool cannot run or prints nothing, the result is an empty list.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) html.append(buffer, n);
    pclose(pipe);
  }
  std::vector<PdfWord> words;
  // Groups 1 to 4 are the box and 5 the text, with markup escapes left undecoded.
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return words;
}

// The pointer refers into the caller's vector and lasts only while that stays unchanged.
const PdfWord* FindPdfWord(const std::vector<PdfWord>& words, const std::string& text) {
  for (const auto& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace vx::test
