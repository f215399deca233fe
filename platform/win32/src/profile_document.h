#pragma once
// One initialisation file in memory: its sections and lines as written, with
// indexes for lookups without regard to case. Lines the API does not change
// are written back exactly as read.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vx::win32::detail {

class ProfileDocument {
 public:
  static ProfileDocument Parse(std::wstring_view text);
  std::wstring Serialize(std::wstring_view newline) const;

  // The value as written, blanks trimmed (quotes kept); null when missing.
  const std::wstring* Value(std::wstring_view section, std::wstring_view key) const;
  bool HasSection(std::wstring_view section) const;
  std::vector<std::wstring> SectionNames() const;
  std::vector<std::wstring> KeyNames(std::wstring_view section) const;
  // "key=value" for each key line of the section, as the section API gives.
  std::vector<std::wstring> SectionLines(std::wstring_view section) const;

  void SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  void DeleteKey(std::wstring_view section, std::wstring_view key);
  void DeleteSection(std::wstring_view section);
  void ReplaceSection(std::wstring_view section, const std::vector<std::wstring>& lines);

 private:
  struct Line {
    std::wstring raw;    // as read, or as written by this code
    std::wstring key;    // empty for comments and blank lines
    std::wstring value;  // trimmed, quotes kept
    bool isKey = false;
  };
  struct Section {
    std::wstring name;
    std::wstring header;  // the "[name]" line as read
    std::vector<Line> lines;
    std::unordered_map<std::wstring, size_t> keys;  // folded key -> first line
  };

  static Line ParseLine(std::wstring_view raw);
  static Line KeyLine(std::wstring_view key, std::wstring_view value);
  Section* FindSection(std::wstring_view section);
  const Section* FindSection(std::wstring_view section) const;
  Section& SectionFor(std::wstring_view section);
  static void IndexKeys(Section& section);
  void IndexSections();

  std::vector<Line> m_preamble;  // lines before the first section
  std::vector<Section> m_sections;
  std::unordered_map<std::wstring, size_t> m_sectionIndex;  // folded name -> first section
};

}  // namespace vx::win32::detail
