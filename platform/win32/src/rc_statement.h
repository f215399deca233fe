#pragma once
// The resource statements beyond string tables (DIALOG, DIALOGEX, MENU,
// BITMAP, ICON) and the parsing helpers they share. The script parser hands
// a statement here when the token after the resource name is one of their
// type keywords.
#include <string>
#include <utility>
#include <vector>

#include "rc_token.h"
#include "win32/resource_file.h"

namespace vx::win32::detail {

struct RcStatementContext {
  const std::vector<RcToken>& tokens;
  size_t& pos;
  std::vector<ResourceError>& errors;
  WORD language;  // the LANGUAGE in force
  const std::wstring& baseFolder;
  const ResourceCompileOptions& options;
  std::vector<ResourceEntry>& entries;  // where the statement's resources go
};

// True when `type` (the token after a resource name) starts one of these
// statements.
bool IsResourceStatement(const RcToken& type);
// Parses the statement at context.pos (its name). Returns false after a
// syntax error, when parsing cannot go on; errors that leave the syntax
// intact are reported and parsing goes on.
bool ParseResourceStatement(RcStatementContext& context);

// The constants the Windows headers give resource scripts (window, dialog
// and control styles, button ids, control class names), predefined so that
// scripts need no header for them.
std::vector<std::pair<std::wstring, RcToken>> PredefinedResourceSymbols();

// Shared helpers over the token stream.
class RcStatementParser {
 public:
  explicit RcStatementParser(RcStatementContext& context) : m_c(context) {}

  bool AtEnd() const { return m_c.pos >= m_c.tokens.size(); }
  const RcToken& Current() const;
  const RcToken& Take() { return m_c.tokens[m_c.pos++]; }
  static bool IsKeyword(const RcToken& t, const wchar_t* word);
  bool AtKeyword(const wchar_t* word) const { return !AtEnd() && IsKeyword(Current(), word); }
  bool AtPunct(const wchar_t* punct) const { return !AtEnd() && Current().IsPunct(punct); }

  bool Fail(const RcToken& at, std::wstring message);
  // Reports without stopping the parse.
  void Report(const RcToken& at, std::wstring message);
  // A constant expression.
  bool Number(long long& value);
  // A number that must fit the given range; `what` names it in the error.
  bool Bounded(long long& value, long long low, long long high, const wchar_t* what);
  // A ',' (required) or, when optional, whether one is there (taken).
  bool Comma(const wchar_t* context);
  bool OptionalComma();
  // Adjacent string literals joined.
  bool String(std::wstring& text, const wchar_t* what);
  // A style: terms joined by '|', each optionally preceded by NOT, which
  // clears its bits. Starts from (and changes) value, so that NOT takes
  // bits off the statement's default style.
  bool Style(DWORD& value);
  // Memory attributes (DISCARDABLE, PRELOAD...), which mean nothing here.
  void SkipMemoryAttributes();
  // BEGIN or '{'; END or '}'.
  bool Begin(const RcToken& statement, const wchar_t* name);
  bool AtBlockEnd() const { return AtKeyword(L"END") || AtPunct(L"}"); }
  // A resource or class name: a number (ordinal) or a name token or string.
  bool NameOrOrdinal(ResourceId& id, const wchar_t* what);
  // The LANGUAGE arguments (after the keyword).
  bool Language(WORD& language);

  RcStatementContext& Context() { return m_c; }

 private:
  RcStatementContext& m_c;
};

// Adds an entry, reporting a second resource of the same type, name and
// language.
void AddResourceEntry(RcStatementParser& parser, const RcToken& at, ResourceEntry entry);

bool ParseDialog(RcStatementParser& parser, ResourceId name, const RcToken& statement, bool extended);
bool ParseMenu(RcStatementParser& parser, ResourceId name, const RcToken& statement);
bool ParseImageFile(RcStatementParser& parser, ResourceId name, const RcToken& statement, bool icon);
// CURSOR name "file.cur": RT_GROUP_CURSOR with one RT_CURSOR per image.
bool ParseCursorFile(RcStatementParser& parser, ResourceId name, const RcToken& statement);

}  // namespace vx::win32::detail
