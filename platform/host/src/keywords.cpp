#include "keywords.h"

#include <sstream>

#include "base/CaseFold.h"

namespace vx::host::detail {

namespace {

std::wstring Lower(const std::wstring& text) { return vx::ToLowerString(text); }

std::wstring Capitals(const std::wstring& keyword) {
  std::wstring out;
  for (wchar_t c : keyword)
    if (vx::ToLowerCase(c) != c) out += c;
  return out;
}

// Does the answer stand for the keyword?
bool Picks(const std::wstring& keyword, const std::wstring& answer) {
  const std::wstring key = Lower(keyword);
  const std::wstring typed = Lower(answer);
  if (typed == key) return true;
  const std::wstring capitals = Capitals(keyword);
  if (capitals.empty()) return false;
  if (typed == Lower(capitals)) return true;
  // With the capitals leading the keyword ("LWeight"), any longer leading
  // part of it counts too ("LWe").
  bool leading = keyword.compare(0, capitals.size(), capitals) == 0;
  return leading && typed.size() > capitals.size() && key.compare(0, typed.size(), typed) == 0;
}

std::optional<std::wstring> Find(const std::vector<Keyword>& keywords, const std::wstring& answer, bool global) {
  for (const Keyword& k : keywords)
    if (Lower(global ? k.global : k.local) == Lower(answer)) return k.global;
  for (const Keyword& k : keywords) {
    const std::wstring& shortForm = global ? k.globalShort : k.localShort;
    if (!shortForm.empty() && Lower(shortForm) == Lower(answer)) return k.global;
  }
  for (const Keyword& k : keywords)
    if (Picks(global ? k.global : k.local, answer)) return k.global;
  return std::nullopt;
}

}  // namespace

std::vector<Keyword> ParseKeywords(const std::wstring& list) {
  std::wistringstream words(list);
  std::vector<std::wstring> locals;
  std::vector<std::wstring> globals;
  bool inGlobals = false;
  for (std::wstring word; words >> word;) {
    if (!inGlobals && word[0] == L'_') {
      inGlobals = true;
      word.erase(0, 1);
      if (word.empty()) continue;
    }
    (inGlobals ? globals : locals).push_back(word);
  }
  // "Keyword,short": the keyword and its short form.
  auto split = [](const std::wstring& word) {
    const size_t comma = word.find(L',');
    if (comma == std::wstring::npos || comma == 0) return std::pair<std::wstring, std::wstring>(word, L"");
    return std::pair<std::wstring, std::wstring>(word.substr(0, comma), word.substr(comma + 1));
  };
  std::vector<Keyword> keywords;
  for (size_t i = 0; i < locals.size(); ++i) {
    auto [local, localShort] = split(locals[i]);
    auto [global, globalShort] = i < globals.size() ? split(globals[i]) : std::pair(local, localShort);
    keywords.push_back({local, global, localShort, globalShort});
  }
  // Globals without a local keyword can still be typed with "_".
  for (size_t i = locals.size(); i < globals.size(); ++i) {
    auto [global, globalShort] = split(globals[i]);
    keywords.push_back({L"", global, L"", globalShort});
  }
  return keywords;
}

std::optional<std::wstring> MatchKeyword(const std::vector<Keyword>& keywords, const std::wstring& answer) {
  if (answer.empty()) return std::nullopt;
  if (answer[0] == L'_') return Find(keywords, answer.substr(1), true);
  return Find(keywords, answer, false);
}

}  // namespace vx::host::detail
