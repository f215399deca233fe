// Resource-script statements: LANGUAGE and STRINGTABLE here; dialogs,
// menus, bitmaps and icons in rc_statement.h. Each resource kind is one more
// statement producing typed entries.
#include "win32/resource_compiler.h"

#include <map>

#include "rc_expression.h"
#include "rc_preprocessor.h"
#include "rc_statement.h"
#include "base/Utf.h"
#include "text_util.h"

namespace vx::win32 {

std::wstring ResourceError::ToString() const {
  return file + L"(" + std::to_wstring(line) + L"): " + message;
}

namespace {

using detail::AddError;
using detail::RcToken;

struct TableString {
  std::wstring text;
  std::wstring file;
  int line;
};

class ScriptParser {
 public:
  ScriptParser(std::vector<RcToken> tokens, std::vector<ResourceError>& errors, const std::wstring& baseFolder,
               const ResourceCompileOptions& options)
      : m_tokens(std::move(tokens)), m_errors(errors), m_baseFolder(baseFolder), m_options(options) {}

  std::vector<ResourceEntry> Parse() {
    while (m_pos < m_tokens.size()) {
      const RcToken& t = m_tokens[m_pos];
      bool ok;
      if (IsKeyword(t, L"STRINGTABLE")) {
        ok = StringTable();
      } else if (IsKeyword(t, L"LANGUAGE")) {
        ++m_pos;
        ok = Language(m_language);
      } else if ((t.kind == RcToken::kName || t.kind == RcToken::kNumber) && m_pos + 1 < m_tokens.size() &&
                 detail::IsResourceStatement(m_tokens[m_pos + 1])) {
        detail::RcStatementContext context{m_tokens, m_pos, m_errors, m_language, m_baseFolder, m_options, m_entries};
        ok = detail::ParseResourceStatement(context);
      } else if (t.kind == RcToken::kName || t.kind == RcToken::kNumber) {
        const RcToken* type = m_pos + 1 < m_tokens.size() ? &m_tokens[m_pos + 1] : nullptr;
        ok = Fail(t, type && type->kind == RcToken::kName
                         ? L"resource type '" + type->text + L"' is not supported"
                         : L"resource statement expected");
      } else {
        ok = Fail(t, L"unexpected '" + t.text + L"'");
      }
      if (!ok) break;  // after a syntax error the rest would only add noise
    }
    std::vector<ResourceEntry> entries = std::move(m_entries);
    for (const auto& [language, strings] : m_strings) {
      std::map<WORD, std::wstring> texts;
      for (const auto& [id, entry] : strings) texts[id] = entry.text;
      for (ResourceEntry& e : BuildStringTableBlocks(texts, language)) entries.push_back(std::move(e));
    }
    return entries;
  }

 private:
  static bool IsKeyword(const RcToken& t, const wchar_t* word) {
    return t.kind == RcToken::kName && detail::EqualNoCase(t.text, word);
  }

  bool Fail(const RcToken& at, std::wstring message) {
    AddError(m_errors, at.file, at.line, std::move(message));
    return false;
  }

  const RcToken& Current() {
    static const RcToken kEnd;
    if (m_pos < m_tokens.size()) return m_tokens[m_pos];
    return m_tokens.empty() ? kEnd : m_tokens.back();
  }
  bool AtEnd() const { return m_pos >= m_tokens.size(); }

  bool Number(long long& value) {
    if (AtEnd()) return Fail(Current(), L"expression expected at end of file");
    return detail::EvaluateExpression(m_tokens, m_pos, value, m_errors);
  }

  // LANGUAGE primary, sub
  bool Language(WORD& language) {
    long long primary = 0, sub = 0;
    if (!Number(primary)) return false;
    if (AtEnd() || !Current().IsPunct(L",")) return Fail(Current(), L"',' expected in LANGUAGE");
    ++m_pos;
    if (!Number(sub)) return false;
    if (primary < 0 || primary > 0x3FF || sub < 0 || sub > 0x3F)
      return Fail(Current(), L"language out of range");
    language = static_cast<WORD>((sub << 10) | primary);
    return true;
  }

  bool StringTable() {
    const RcToken start = m_tokens[m_pos++];
    WORD language = m_language;
    // memory attributes and optional statements before the block
    while (!AtEnd()) {
      const RcToken& t = Current();
      bool attribute = false;
      for (const wchar_t* word : {L"DISCARDABLE", L"PRELOAD", L"LOADONCALL", L"MOVEABLE", L"FIXED", L"PURE",
                                  L"IMPURE", L"SHARED", L"NONSHARED"})
        attribute = attribute || IsKeyword(t, word);
      if (attribute) {
        ++m_pos;
      } else if (IsKeyword(t, L"LANGUAGE")) {
        ++m_pos;
        if (!Language(language)) return false;
      } else if (IsKeyword(t, L"CHARACTERISTICS") || IsKeyword(t, L"VERSION")) {
        ++m_pos;
        long long ignored;
        if (!Number(ignored)) return false;
      } else {
        break;
      }
    }
    if (AtEnd() || !(IsKeyword(Current(), L"BEGIN") || Current().IsPunct(L"{")))
      return Fail(AtEnd() ? start : Current(), L"BEGIN expected after STRINGTABLE");
    ++m_pos;
    while (true) {
      if (AtEnd()) return Fail(start, L"STRINGTABLE without END");
      if (IsKeyword(Current(), L"END") || Current().IsPunct(L"}")) {
        ++m_pos;
        return true;
      }
      if (!StringEntry(language)) return false;
    }
  }

  bool StringEntry(WORD language) {
    const RcToken at = Current();
    long long id = 0;
    if (!Number(id)) return false;
    if (!AtEnd() && Current().IsPunct(L",")) ++m_pos;
    if (AtEnd() || Current().kind != RcToken::kString) return Fail(AtEnd() ? at : Current(), L"string expected");
    std::wstring text;
    // adjacent literals join
    while (!AtEnd() && Current().kind == RcToken::kString) text += m_tokens[m_pos++].value;
    if (id < 0 || id > 0xFFFF) {
      AddError(m_errors, at.file, at.line, L"string id " + std::to_wstring(id) + L" is out of range (0-65535)");
      return true;
    }
    auto& table = m_strings[language];
    const auto [it, inserted] = table.emplace(static_cast<WORD>(id), TableString{text, at.file, at.line});
    if (!inserted) {
      AddError(m_errors, at.file, at.line,
               L"duplicate string id " + std::to_wstring(id) + L" (first defined at " + it->second.file + L"(" +
                   std::to_wstring(it->second.line) + L"))");
    }
    return true;
  }

  std::vector<RcToken> m_tokens;
  size_t m_pos = 0;
  std::vector<ResourceError>& m_errors;
  WORD m_language = 0;
  std::map<WORD, std::map<WORD, TableString>> m_strings;
  const std::wstring& m_baseFolder;
  const ResourceCompileOptions& m_options;
  std::vector<ResourceEntry> m_entries;
};

}  // namespace

std::optional<std::vector<ResourceEntry>> CompileResourceScript(std::string_view text, const std::wstring& baseFolder,
                                                                std::vector<ResourceError>& errors,
                                                                const ResourceCompileOptions& options) {
  const size_t errorsBefore = errors.size();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  detail::RcPreprocessor preprocessor(baseFolder, options, errors);
  std::vector<RcToken> tokens = preprocessor.Run(Utf8ToWide(text));
  std::vector<ResourceEntry> entries = ScriptParser(std::move(tokens), errors, baseFolder, options).Parse();
  if (errors.size() != errorsBefore) return std::nullopt;
  return entries;
}

}  // namespace vx::win32
