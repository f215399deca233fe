/*
 * Parses initialisation text into sections of lines, answers lookups and edits on them, and joins
 * the lines into text again. Lookups use the parsed key and value, while Serialize writes the raw
 * text, so both must agree in each line. The indexes hold positions in the line and section
 * vectors, so an edit that shifts those has to rebuild them. SetValue and ReplaceSection get their
 * section from SectionFor, which creates a missing one; the delete methods leave a missing one
 * alone.
 */
#include "profile_document.h"

#include "text_util.h"

namespace vx::win32::detail {

ProfileDocument::Line ProfileDocument::ParseLine(std::wstring_view raw) {
  Line line;
  line.raw = std::wstring(raw);
  const std::wstring_view text = TrimBlanks(raw);
  if (text.empty() || text.front() == L';') return line;
  // The first '=' splits the line: " a = 1 = 2" has key "a" and value "1 = 2". Without one, the
  // whole text becomes a key with an empty value.
  const size_t equals = text.find(L'=');
  line.isKey = true;
  line.key = std::wstring(TrimBlanks(text.substr(0, equals)));
  if (equals != std::wstring_view::npos) line.value = std::wstring(TrimBlanks(text.substr(equals + 1)));
  return line;
}

ProfileDocument::Line ProfileDocument::KeyLine(std::wstring_view key, std::wstring_view value) {
  Line line;
  // The raw text keeps the blanks around the value as given, but the parsed value is trimmed, as
  // it would be after reading the line back.
  line.raw = std::wstring(key) + L"=" + std::wstring(value);
  line.key = std::wstring(key);
  line.value = std::wstring(TrimBlanks(value));
  line.isKey = true;
  return line;
}

ProfileDocument ProfileDocument::Parse(std::wstring_view text) {
  ProfileDocument doc;
  size_t start = 0;
  // A line end at the very end of the text adds no empty line after it.
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring_view::npos) end = text.size();
    std::wstring_view raw = text.substr(start, end - start);
    start = end + 1;
    // Windows drops every CR before the line end, not only the last one.
    while (!raw.empty() && raw.back() == L'\r') raw.remove_suffix(1);
    const std::wstring_view trimmed = TrimBlanks(raw);
    if (!trimmed.empty() && trimmed.front() == L'[') {
      const size_t close = trimmed.find(L']');
      Section section;
      // For "[abc]" the bracket closes at 4, so 3 characters are taken from position 1. Without a
      // closing bracket, the rest of the line is the name. Text after the bracket survives in the
      // header only.
      section.name = std::wstring(TrimBlanks(trimmed.substr(1, close == std::wstring_view::npos ? close : close - 1)));
      section.header = std::wstring(raw);
      doc.m_sections.push_back(std::move(section));
      continue;
    }
    (doc.m_sections.empty() ? doc.m_preamble : doc.m_sections.back().lines).push_back(ParseLine(raw));
  }
  doc.IndexSections();
  return doc;
}

// Each line gets the given line end, so mixed ones become uniform and a last line without one
// gains it.
std::wstring ProfileDocument::Serialize(std::wstring_view newline) const {
  std::wstring out;
  for (const Line& line : m_preamble) (out += line.raw) += newline;
  for (const Section& section : m_sections) {
    (out += section.header) += newline;
    for (const Line& line : section.lines) (out += line.raw) += newline;
  }
  return out;
}

void ProfileDocument::IndexKeys(Section& section) {
  section.keys.clear();
  // As emplace does not replace an entry, the first of several equal keys wins. This must run
  // again after lines are inserted or removed.
  for (size_t i = 0; i < section.lines.size(); ++i)
    if (section.lines[i].isKey) section.keys.emplace(FoldString(section.lines[i].key), i);
}

void ProfileDocument::IndexSections() {
  m_sectionIndex.clear();
  for (size_t i = 0; i < m_sections.size(); ++i) {
    // Sections with equal names stay separate here; lookups reach the first one.
    m_sectionIndex.emplace(FoldString(m_sections[i].name), i);
    IndexKeys(m_sections[i]);
  }
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::wstring_view section) const {
  const auto it = m_sectionIndex.find(FoldString(TrimBlanks(section)));
  return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

ProfileDocument::Section* ProfileDocument::FindSection(std::wstring_view section) {
  return const_cast<Section*>(static_cast<const ProfileDocument*>(this)->FindSection(section));
}

// The reference lasts until m_sections next changes, as adding or removing a section can move the
// others.
ProfileDocument::Section& ProfileDocument::SectionFor(std::wstring_view name) {
  if (Section* found = FindSection(name)) return *found;
  // a blank line before a new section, as Windows writes it
  if (!m_sections.empty()) {
    std::vector<Line>& last = m_sections.back().lines;
    // A blank line is added unless the last line is blank already. It is no key and goes at the
    // end, so the key index stays right.
    if (last.empty() || !TrimBlanks(last.back().raw).empty()) last.push_back(Line{});
  } else if (!m_preamble.empty() && !TrimBlanks(m_preamble.back().raw).empty()) {
    m_preamble.push_back(Line{});
  }
  Section section;
  section.name = std::wstring(TrimBlanks(name));
  section.header = L"[" + section.name + L"]";
  m_sections.push_back(std::move(section));
  // The new section is last and its name was not in the index, so one entry is enough and no
  // rebuild is needed.
  m_sectionIndex.emplace(FoldString(m_sections.back().name), m_sections.size() - 1);
  return m_sections.back();
}

const std::wstring* ProfileDocument::Value(std::wstring_view section, std::wstring_view key) const {
  const Section* s = FindSection(section);
  if (!s) return nullptr;
  const auto it = s->keys.find(FoldString(TrimBlanks(key)));
  // The pointer goes into the stored line and is good only until the document is changed.
  return it == s->keys.end() ? nullptr : &s->lines[it->second].value;
}

bool ProfileDocument::HasSection(std::wstring_view section) const { return FindSection(section) != nullptr; }

std::vector<std::wstring> ProfileDocument::SectionNames() const {
  std::vector<std::wstring> names;
  // Only the position held in the index passes, so a name that occurs twice is listed once, as
  // first spelled.
  for (size_t i = 0; i < m_sections.size(); ++i)
    if (m_sectionIndex.at(FoldString(m_sections[i].name)) == i) names.push_back(m_sections[i].name);
  return names;
}

std::vector<std::wstring> ProfileDocument::KeyNames(std::wstring_view section) const {
  std::vector<std::wstring> names;
  if (const Section* s = FindSection(section))
    for (size_t i = 0; i < s->lines.size(); ++i)
      if (s->lines[i].isKey && s->keys.at(FoldString(s->lines[i].key)) == i) names.push_back(s->lines[i].key);
  return names;
}

std::vector<std::wstring> ProfileDocument::SectionLines(std::wstring_view section) const {
  std::vector<std::wstring> lines;
  // Unlike KeyNames, this gives repeated keys each time they occur. A line "k" stays "k", while
  // "k=" keeps its '='.
  if (const Section* s = FindSection(section))
    for (const Line& line : s->lines)
      if (line.isKey) lines.push_back(line.value.empty() && line.raw.find(L'=') == std::wstring::npos
                                          ? line.key
                                          : line.key + L"=" + line.value);
  return lines;
}

void ProfileDocument::SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  Section& s = SectionFor(section);
  const std::wstring_view name = TrimBlanks(key);
  const auto it = s.keys.find(FoldString(name));
  if (it != s.keys.end()) {
    Line& line = s.lines[it->second];
    // The key keeps the spelling it has in the file. Neither the position nor the folded key
    // changes, so the index stays valid.
    line = KeyLine(line.key, value);
    return;
  }
  // after the section's last non-blank line
  size_t at = s.lines.size();
  while (at > 0 && !s.lines[at - 1].isKey && TrimBlanks(s.lines[at - 1].raw).empty()) --at;
  // With the lines "a=1", "b=2" and a blank one, the new key goes in at 2, and the blank line
  // still parts it from the next section. Later positions shift, hence the new index.
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), KeyLine(name, value));
  IndexKeys(s);
}

void ProfileDocument::DeleteKey(std::wstring_view section, std::wstring_view key) {
  Section* s = FindSection(section);
  if (!s) return;
  const std::wstring folded = FoldString(TrimBlanks(key));
  // All lines with this key go, because a remaining duplicate would become the first and give the
  // key a value again.
  std::erase_if(s->lines, [&](const Line& line) { return line.isKey && FoldString(line.key) == folded; });
  IndexKeys(*s);
}

void ProfileDocument::DeleteSection(std::wstring_view section) {
  const std::wstring folded = FoldString(TrimBlanks(section));
  // Every section of this name goes, for the same reason as in DeleteKey, and the positions of
  // those after it shift.
  std::erase_if(m_sections, [&](const Section& s) { return FoldString(s.name) == folded; });
  IndexSections();
}

void ProfileDocument::ReplaceSection(std::wstring_view section, const std::vector<std::wstring>& lines) {
  Section& s = SectionFor(section);
  // keep the blank lines that separate it from the next section
  std::vector<Line> trailing;
  while (!s.lines.empty() && !s.lines.back().isKey && TrimBlanks(s.lines.back().raw).empty()) {
    // Collected from the end backwards, so they are put back below in reverse to restore their
    // order.
    trailing.push_back(s.lines.back());
    s.lines.pop_back();
  }
  // Comments go along with the keys; just the blank lines set aside above survive.
  s.lines.clear();
  for (const std::wstring& text : lines) s.lines.push_back(ParseLine(text));
  s.lines.insert(s.lines.end(), trailing.rbegin(), trailing.rend());
  IndexKeys(s);
}

}  // namespace vx::win32::detail
