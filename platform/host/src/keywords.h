#pragma once
// Keyword lists of the command line ("Local1 Local2 _Global1 Global2") and
// how a typed answer picks one of them. A keyword may carry its short form
// after a comma ("3dWireframe,3"); the answer is the keyword before it.
#include <optional>
#include <string>
#include <vector>

namespace vx::host::detail {

struct Keyword {
  std::wstring local;
  std::wstring global;
  std::wstring localShort;   // empty when the list gives none
  std::wstring globalShort;
};

std::vector<Keyword> ParseKeywords(const std::wstring& list);

// The global keyword the answer picks: a local keyword, its short form, its
// capital-letter abbreviation or a leading part at least that long, or "_" +
// a global keyword or its short form, all without regard to case. The first
// keyword in list order wins.
std::optional<std::wstring> MatchKeyword(const std::vector<Keyword>& keywords, const std::wstring& answer);

}  // namespace vx::host::detail
