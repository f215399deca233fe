// Dispatch of the resource statements and the parsing helpers they share.
#include "rc_statement.h"

#include "rc_expression.h"
#include "text_util.h"

namespace vx::win32::detail {

// Past the end this gives the last token, so that errors still have a file and line. That token
// can look like valid input, so test AtEnd before acting on what it holds.
const RcToken& RcStatementParser::Current() const {
  static const RcToken kEnd;
  if (m_c.pos < m_c.tokens.size()) return m_c.tokens[m_c.pos];
  return m_c.tokens.empty() ? kEnd : m_c.tokens.back();
}

// Only name tokens match, so a quoted "END" is text and does not close a block. Case is ignored.
bool RcStatementParser::IsKeyword(const RcToken& t, const wchar_t* word) {
  return t.kind == RcToken::kName && EqualNoCase(t.text, word);
}

// The result is false in all cases, which lets callers report and give up in one return statement.
bool RcStatementParser::Fail(const RcToken& at, std::wstring message) {
  AddError(m_c.errors, at.file, at.line, std::move(message));
  return false;
}

void RcStatementParser::Report(const RcToken& at, std::wstring message) {
  AddError(m_c.errors, at.file, at.line, std::move(message));
}

// The evaluator moves the shared position past what it used, so the caller goes on at the token
// after the expression.
bool RcStatementParser::Number(long long& value) {
  if (AtEnd()) return Fail(Current(), L"expression expected at end of file");
  return EvaluateExpression(m_c.tokens, m_c.pos, value, m_c.errors);
}

// False means a syntax error only. A value out of range is reported, left as it is and returned
// with true, so callers that narrow it do so after the error is recorded.
bool RcStatementParser::Bounded(long long& value, long long low, long long high, const wchar_t* what) {
  // Copied before Number moves on, so that the range error points at the start of the expression.
  const RcToken at = Current();
  if (!Number(value)) return false;
  if (value < low || value > high) {
    Report(at, std::wstring(what) + L" " + std::to_wstring(value) + L" is out of range (" + std::to_wstring(low) +
                   L" to " + std::to_wstring(high) + L")");
  }
  return true;
}

bool RcStatementParser::Comma(const wchar_t* context) {
  if (AtPunct(L",")) {
    ++m_c.pos;
    return true;
  }
  return Fail(Current(), std::wstring(L"',' expected in ") + context);
}

bool RcStatementParser::OptionalComma() {
  if (!AtPunct(L",")) return false;
  ++m_c.pos;
  return true;
}

// `"ab" "cd"` gives abcd. On failure text is left as it was.
bool RcStatementParser::String(std::wstring& text, const wchar_t* what) {
  if (AtEnd() || Current().kind != RcToken::kString) return Fail(Current(), std::wstring(what) + L" expected");
  text.clear();
  while (!AtEnd() && Current().kind == RcToken::kString) text += Take().value;
  return true;
}

// Applies the terms from left to right to the value passed in. Starting from 0x6, `NOT 0x2 | 0x8`
// first clears a bit to give 0x4, then sets one to give 0xC.
bool RcStatementParser::Style(DWORD& value) {
  while (true) {
    const bool negate = AtKeyword(L"NOT");
    if (negate) ++m_c.pos;
    // One term runs to the next '|' or ',' outside parentheses; the
    // expression evaluator then stops where the term really ends.
    size_t end = m_c.pos;
    // Cutting at '|' keeps a NOT to its own term. A '|' inside parentheses does not cut, so `NOT
    // (A | B)` clears the bits of both.
    for (int depth = 0; end < m_c.tokens.size(); ++end) {
      const RcToken& t = m_c.tokens[end];
      if (t.IsPunct(L"(")) ++depth;
      if (t.IsPunct(L")")) --depth;
      if (depth == 0 && (t.IsPunct(L"|") || t.IsPunct(L","))) break;
    }
    const std::vector<RcToken> term(m_c.tokens.begin() + static_cast<std::ptrdiff_t>(m_c.pos),
                                    m_c.tokens.begin() + static_cast<std::ptrdiff_t>(end));
    // Reached for a '|' or NOT with nothing after it, and for a style missing before a comma.
    if (term.empty()) return Fail(Current(), L"style expected");
    size_t used = 0;
    long long bits = 0;
    if (!EvaluateExpression(term, used, bits, m_c.errors)) return false;
    m_c.pos += used;
    const DWORD mask = static_cast<DWORD>(bits);
    value = negate ? (value & ~mask) : (value | mask);
    // Another term follows only if the evaluator used the whole piece. If it stopped early, the
    // remaining tokens belong to whatever comes after the style and are left for the caller.
    if (used == term.size() && AtPunct(L"|")) {
      ++m_c.pos;
      continue;
    }
    return true;
  }
}

void RcStatementParser::SkipMemoryAttributes() {
  while (!AtEnd()) {
    bool attribute = false;
    for (const wchar_t* word : {L"DISCARDABLE", L"PRELOAD", L"LOADONCALL", L"MOVEABLE", L"FIXED", L"PURE",
                                L"IMPURE", L"SHARED", L"NONSHARED"})
      attribute = attribute || AtKeyword(word);
    if (!attribute) return;
    ++m_c.pos;
  }
}

bool RcStatementParser::Begin(const RcToken& statement, const wchar_t* name) {
  if (AtKeyword(L"BEGIN") || AtPunct(L"{")) {
    ++m_c.pos;
    return true;
  }
  // At the end of the script there is no token to blame, so the statement itself is named.
  return Fail(AtEnd() ? statement : Current(), std::wstring(L"BEGIN expected after ") + name);
}

// The kind of token decides: "5" in quotes is a name, while a bare 5 is an ordinal. An ordinal
// outside 1 to 65535 is reported, cut to 16 bits and parsing continues.
bool RcStatementParser::NameOrOrdinal(ResourceId& id, const wchar_t* what) {
  if (AtEnd()) return Fail(Current(), std::wstring(what) + L" expected");
  const RcToken& t = Current();
  if (t.kind == RcToken::kString) {
    id = ResourceId::Named(Take().value);
    return true;
  }
  if (t.kind == RcToken::kName) {
    id = ResourceId::Named(Take().text);
    return true;
  }
  long long value = 0;
  // Take and Number change what is current, so the token is copied for the range error.
  const RcToken at = t;
  if (!Number(value)) return false;
  if (value < 1 || value > 0xFFFF) Report(at, std::wstring(what) + L" " + std::to_wstring(value) + L" is out of range (1 to 65535)");
  id = ResourceId::Ordinal(static_cast<WORD>(value));
  return true;
}

bool RcStatementParser::Language(WORD& language) {
  long long primary = 0, sub = 0;
  if (!Number(primary) || !Comma(L"LANGUAGE") || !Number(sub)) return false;
  // The limits are the 10 and 6 bits the two parts have in a WORD. Unlike Bounded, this ends the
  // statement, and language keeps its old value.
  if (primary < 0 || primary > 0x3FF || sub < 0 || sub > 0x3F) return Fail(Current(), L"language out of range");
  // Primary 0x09 with sublanguage 0x01 gives 0x0409.
  language = static_cast<WORD>((sub << 10) | primary);
  return true;
}

// The first resource stays and the later one is dropped with an error. This returns nothing, so
// the statement still counts as parsed.
void AddResourceEntry(RcStatementParser& parser, const RcToken& at, ResourceEntry entry) {
  for (const ResourceEntry& e : parser.Context().entries) {
    if (e.type.Matches(entry.type) && e.name.Matches(entry.name) && e.language == entry.language) {
      const std::wstring name = entry.name.IsOrdinal() ? std::to_wstring(entry.name.ordinal) : entry.name.name;
      parser.Report(at, L"duplicate resource " + name + L" of this type and language");
      return;
    }
  }
  parser.Context().entries.push_back(std::move(entry));
}

// Keep this list in step with ParseResourceStatement, whose last line treats a type it does not
// test for as a bitmap.
bool IsResourceStatement(const RcToken& type) {
  for (const wchar_t* word : {L"DIALOG", L"DIALOGEX", L"MENU", L"BITMAP", L"ICON", L"CURSOR"})
    if (RcStatementParser::IsKeyword(type, word)) return true;
  return false;
}

bool ParseResourceStatement(RcStatementContext& context) {
  RcStatementParser parser(context);
  ResourceId name;
  // A copy, used for errors after the position has moved past the name.
  const RcToken nameToken = parser.Current();
  if (nameToken.kind == RcToken::kName) {
    name = ResourceId::Named(nameToken.text);
    // The parser works on this same context, so moving pos here moves it too.
    ++context.pos;
  } else {
    long long value = 0;
    if (!parser.Number(value)) return false;
    if (value < 1 || value > 0xFFFF)
      parser.Report(nameToken, L"resource id " + std::to_wstring(value) + L" is out of range (1 to 65535)");
    name = ResourceId::Ordinal(static_cast<WORD>(value));
  }
  if (parser.AtEnd()) return parser.Fail(nameToken, L"resource type expected");
  const RcToken statement = parser.Take();
  if (RcStatementParser::IsKeyword(statement, L"DIALOGEX")) return ParseDialog(parser, name, statement, true);
  if (RcStatementParser::IsKeyword(statement, L"DIALOG")) return ParseDialog(parser, name, statement, false);
  if (RcStatementParser::IsKeyword(statement, L"MENU")) return ParseMenu(parser, name, statement);
  if (RcStatementParser::IsKeyword(statement, L"ICON")) return ParseImageFile(parser, name, statement, true);
  if (RcStatementParser::IsKeyword(statement, L"CURSOR")) return ParseCursorFile(parser, name, statement);
  // BITMAP is the one type left from IsResourceStatement's list, so this relies on the caller
  // having checked the type there.
  return ParseImageFile(parser, name, statement, false);
}

}  // namespace vx::win32::detail
