/*
 * Runs a script through a stack of open sources, so that an included file is read to its end
 * before the file that includes it goes on. Run looks at the top source: a '#' first on a line
 * goes to the directive code, other text is scanned and macro-expanded into one token list. The
 * macro table and the condition stack are shared by all sources, and each source remembers how
 * deep the conditions were when it opened. Errors are collected in the caller's list and reading
 * continues after them.
 */
#include "rc_preprocessor.h"

#include <cwctype>

#include <sys/stat.h>

#include "path_util.h"
#include "rc_expression.h"
#include "rc_statement.h"
#include "text_file.h"
#include "text_util.h"
#include "win32/paths.h"

namespace vx::win32::detail {
namespace {

constexpr size_t kMaxIncludeDepth = 32;

// Headers a script includes for the Windows constants; when no such file is
// on the include path they are taken as read, since their constants are
// predefined here.
bool IsSystemHeader(std::wstring_view name) {
  // Compared without regard to case, against a bare file name: the caller strips the folder first.
  for (const wchar_t* header : {L"windows.h", L"winres.h", L"afxres.h", L"winresrc.h", L"winuser.h", L"winnt.h",
                                L"winver.h", L"commctrl.h", L"dde.h"})
    if (EqualNoCase(name, header)) return true;
  return false;
}

// .h and .c files give only their directives, as for the Windows compiler.
bool IsHeaderOrCode(std::wstring_view path) {
  const size_t dot = path.rfind(L'.');
  // The dot must lie in the file name itself; in `res.h/strings` it belongs to the folder and the
  // file counts as a script.
  if (dot == std::wstring_view::npos || dot < FileNameOffset(path)) return false;
  const std::wstring extension = FoldString(path.substr(dot));
  return extension == L".h" || extension == L".hh" || extension == L".hpp" || extension == L".c" ||
         extension == L".cpp";
}

// A folder that bears the wanted name is refused, so the include search moves on to the next
// candidate.
bool IsFile(const std::wstring& path) {
  struct stat info {};
  return ::stat(ToSystemPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Cuts a run of letters, digits and '_' off the front of rest, and gives an empty word if
// something else comes first. What follows the word is left untrimmed, which Define relies on to
// see whether '(' touches the name.
std::wstring_view NextWord(std::wstring_view& rest) {
  rest = TrimBlanks(rest);
  size_t n = 0;
  while (n < rest.size() && (std::iswalnum(static_cast<wint_t>(rest[n])) || rest[n] == L'_')) ++n;
  const std::wstring_view word = rest.substr(0, n);
  rest.remove_prefix(n);
  return word;
}

}  // namespace

RcPreprocessor::RcPreprocessor(std::wstring baseFolder, const ResourceCompileOptions& options,
                               std::vector<ResourceError>& errors)
    : m_baseFolder(std::move(baseFolder)), m_options(options), m_errors(errors) {
  static const std::pair<const wchar_t*, int> kPredefined[] = {
      {L"RC_INVOKED", 1},           {L"_WIN32", 1},
      {L"LANG_NEUTRAL", 0x00},      {L"LANG_ENGLISH", 0x09},
      {L"LANG_CHINESE", 0x04},      {L"LANG_CHINESE_SIMPLIFIED", 0x04},
      {L"LANG_CHINESE_TRADITIONAL", 0x04}, {L"LANG_GERMAN", 0x07},
      {L"LANG_FRENCH", 0x0c},       {L"LANG_JAPANESE", 0x11},
      {L"SUBLANG_NEUTRAL", 0x00},   {L"SUBLANG_DEFAULT", 0x01},
      {L"SUBLANG_SYS_DEFAULT", 0x02}, {L"SUBLANG_ENGLISH_US", 0x01},
      {L"SUBLANG_ENGLISH_UK", 0x02}, {L"SUBLANG_CHINESE_TRADITIONAL", 0x01},
      {L"SUBLANG_CHINESE_SIMPLIFIED", 0x02}, {L"SUBLANG_GERMAN", 0x01},
      {L"SUBLANG_FRENCH", 0x01},    {L"SUBLANG_JAPANESE_JAPAN", 0x01}};
  // Bodies are appended to, so a name must occur once over both tables; a second entry would make
  // the macro expand to two tokens. Scripts may still redefine or undefine these names like their
  // own.
  for (const auto& [name, value] : kPredefined) {
    RcToken token;
    token.kind = RcToken::kNumber;
    token.text = std::to_wstring(value);
    token.number = value;
    m_macros[name].body.push_back(token);
  }
  for (auto& [name, token] : PredefinedResourceSymbols()) m_macros[name].body.push_back(std::move(token));
}

// Records the present condition depth with the source. Directive and Run use it to keep each
// file's #if groups apart from those of the file that included it.
void RcPreprocessor::Push(std::wstring text, std::wstring file, std::wstring folder, bool directivesOnly) {
  m_sources.push_back(Source{std::move(text), RcCursor{}, std::move(folder), directivesOnly, m_conditions.size(), true});
  Source& source = m_sources.back();
  source.cursor = RcCursor{source.text, 0, 1, std::move(file)};
}

std::vector<RcToken> RcPreprocessor::Run(std::wstring_view text) {
  std::vector<RcToken> tokens;
  Push(std::wstring(text), m_options.sourceName, m_baseFolder, false);
  while (!m_sources.empty()) {
    Source& source = m_sources.back();
    RcCursor& c = source.cursor;
    // The source is finished or cannot be read further. Groups it left open are dropped before it
    // is popped, otherwise a missing #endif in an included file would go on hiding text in its
    // includer.
    if (!SkipSpace(c, true, m_errors) || c.AtEnd()) {
      if (m_conditions.size() > source.conditionDepth) {
        AddError(m_errors, c.file, c.line, L"#if without #endif");
        m_conditions.resize(source.conditionDepth);
      }
      m_sources.pop_back();
      continue;
    }
    // SkipSpace has already passed any blanks, so an indented '#' still counts as first on its
    // line.
    if (c.Peek() == L'\n') {
      ++c.pos;
      ++c.line;
      source.atLineStart = true;
      continue;
    }
    if (source.atLineStart && c.Peek() == L'#') {
      const int line = c.line;
      ++c.pos;
      const std::wstring directive = ReadDirectiveLine(source);
      // Directive may push a source: source is not used after it
      Directive(source, directive, line);
      continue;
    }
    source.atLineStart = false;
    // Text in a branch not taken, or in a header or code file, is stepped over without making
    // tokens. Directives are handled above this test, so #else, #endif and the #define lines of a
    // header still work.
    if (!Active() || source.directivesOnly) {
      SkipNonToken(source);
      continue;
    }
    const RcToken token = ScanToken(c, m_errors);
    if (token.kind == RcToken::kEnd) continue;
    std::set<std::wstring> expanding;
    Expand(token, tokens, expanding);
  }
  return tokens;
}

// Moves past one literal or one character and returns to Run, which then looks for blanks,
// comments and line ends again.
void RcPreprocessor::SkipNonToken(Source& source) {
  RcCursor& c = source.cursor;
  if (c.Peek() == L'"' || c.Peek() == L'\'') {
    // skip a literal so that a '#' or comment mark inside it means nothing
    const wchar_t quote = c.text[c.pos++];
    while (!c.AtEnd() && c.Peek() != quote && c.Peek() != L'\n') c.pos += c.Peek() == L'\\' ? 2 : 1;
    if (!c.AtEnd() && c.Peek() == quote) ++c.pos;
    return;
  }
  ++c.pos;
}

// Joins continued lines into one and stops in front of the final line end, which Run must see
// itself to count the line and allow a directive on the next one.
std::wstring RcPreprocessor::ReadDirectiveLine(Source& source) {
  RcCursor& c = source.cursor;
  std::wstring line;
  wchar_t quote = 0;
  while (!c.AtEnd()) {
    const wchar_t ch = c.Peek();
    if (ch == L'\\' && (c.Peek(1) == L'\n' || (c.Peek(1) == L'\r' && c.Peek(2) == L'\n'))) {
      c.pos += c.Peek(1) == L'\n' ? 2 : 3;
      ++c.line;
      continue;
    }
    if (ch == L'\n') break;
    if (quote) {
      if (ch == L'\\' && c.Peek(1)) {
        line += ch;
        ++c.pos;
      } else if (ch == quote) {
        quote = 0;
      }
    } else if (ch == L'"') {
      quote = ch;
    } else if (ch == L'/' && (c.Peek(1) == L'/' || c.Peek(1) == L'*')) {
      if (!SkipSpace(c, true, m_errors)) break;
      line += L' ';
      continue;
    }
    line += ch;
    ++c.pos;
  }
  return line;
}

void RcPreprocessor::Directive(Source& source, std::wstring_view line, int lineNumber) {
  // A copy, since an #include handled below can grow the source stack and move the entry that
  // source refers to.
  const std::wstring file = source.cursor.file;
  std::wstring_view rest = line;
  const std::wstring name(NextWord(rest));
  rest = TrimBlanks(rest);
  if (name == L"if" || name == L"ifdef" || name == L"ifndef") {
    bool value = false;
    // Conditions inside a skipped branch are not evaluated, so they cannot report errors.
    if (Active()) {
      if (name == L"if") {
        value = EvaluateCondition(rest, file, lineNumber);
      } else {
        const std::wstring macro(NextWord(rest));
        if (macro.empty()) AddError(m_errors, file, lineNumber, L"#" + name + L" without a name");
        value = m_macros.count(macro) == (name == L"ifdef" ? 1u : 0u);
      }
    }
    // The group is pushed even inside a skipped branch, so that its #endif closes it and not the
    // outer group. With an inactive parent neither it nor its #else can become active.
    const bool parent = Active();
    m_conditions.push_back({parent && value, parent && value, parent, false});
    return;
  }
  if (name == L"elif" || name == L"else" || name == L"endif") {
    // A file can only continue or close groups it opened itself. An #endif in an included file
    // never closes the includer's #if.
    if (m_conditions.size() <= source.conditionDepth) {
      AddError(m_errors, file, lineNumber, L"#" + name + L" without #if");
      return;
    }
    Condition& group = m_conditions.back();
    if (name == L"endif") {
      m_conditions.pop_back();
      return;
    }
    if (group.seenElse) {
      AddError(m_errors, file, lineNumber, L"#" + name + L" after #else");
      return;
    }
    bool take = false;
    if (name == L"else") {
      group.seenElse = true;
      take = group.parentActive && !group.taken;
    } else {
      // Evaluated only when the parent is active and no earlier branch was taken. For `#if 1`,
      // `#elif X`, `#else` the first branch sets taken, X is not looked at, and both later
      // branches stay inactive.
      take = group.parentActive && !group.taken && EvaluateCondition(rest, file, lineNumber);
    }
    group.active = take;
    group.taken = group.taken || take;
    return;
  }
  // Must come after the conditional directives, which have to be tracked in skipped text too; the
  // ones below take effect in active text only.
  if (!Active()) return;
  if (name == L"define") {
    Define(rest, file, lineNumber);
  } else if (name == L"undef") {
    m_macros.erase(std::wstring(NextWord(rest)));
  } else if (name == L"include") {
    Include(source, rest, lineNumber);
  } else if (name == L"pragma") {
    std::wstring_view args = rest;
    if (NextWord(args) != L"code_page") return;  // other pragmas do not matter here
    args = TrimBlanks(args);
    std::wstring page;
    // One character cannot be both '(' and ')', so there are at least two here and size() - 2 does
    // not wrap. Without the parentheses page stays empty and is reported below.
    if (!args.empty() && args.front() == L'(' && args.back() == L')')
      page = std::wstring(TrimBlanks(args.substr(1, args.size() - 2)));
    if (page != L"65001" && !EqualNoCase(page, L"DEFAULT"))
      AddError(m_errors, file, lineNumber,
               L"code page '" + page + L"' is not supported: sources are UTF-8, #pragma code_page(65001)");
  } else if (name == L"error") {
    // Recorded like other errors; preprocessing does not stop here.
    AddError(m_errors, file, lineNumber, L"#error " + std::wstring(rest));
  } else if (name == L"line" || name.empty()) {
    // nothing to do
  } else {
    AddError(m_errors, file, lineNumber, L"unknown directive #" + name);
  }
}

void RcPreprocessor::Define(std::wstring_view rest, const std::wstring& file, int line) {
  const std::wstring name(NextWord(rest));
  if (name.empty() || std::iswdigit(static_cast<wint_t>(name[0]))) {
    AddError(m_errors, file, line, L"#define without a name");
    return;
  }
  Macro macro;
  // Only a '(' directly after the name makes the macro function-like: `#define A(x)` does, while
  // `#define A (1)` is an ordinary macro with the body `(1)`.
  if (!rest.empty() && rest.front() == L'(') {
    // kept so #ifdef sees it; using it is an error
    macro.functionLike = true;
  } else {
    macro.body = ScanLine(rest, file, line, m_errors);
  }
  // A later definition replaces the earlier one without a message.
  m_macros[name] = std::move(macro);
}

bool RcPreprocessor::EvaluateCondition(std::wstring_view rest, const std::wstring& file, int line) {
  const std::vector<RcToken> raw = ScanLine(rest, file, line, m_errors);
  // defined NAME / defined(NAME) first, then macros, then other names are 0
  std::vector<RcToken> tokens;
  // `defined` is resolved on the raw tokens, because expansion would replace the very name it asks
  // about.
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i].Is(RcToken::kName, L"defined")) {
      const bool parenthesised = i + 1 < raw.size() && raw[i + 1].IsPunct(L"(");
      const size_t at = i + (parenthesised ? 2 : 1);
      if (at >= raw.size() || raw[at].kind != RcToken::kName ||
          (parenthesised && (at + 1 >= raw.size() || !raw[at + 1].IsPunct(L")")))) {
        AddError(m_errors, file, line, L"bad use of defined");
        return false;
      }
      RcToken value = raw[i];
      value.kind = RcToken::kNumber;
      value.number = m_macros.count(raw[at].text) ? 1 : 0;
      tokens.push_back(value);
      // Moves to the last token used. For `defined(FOO)` at i = 0 the name is at 2 and i becomes
      // 3, so the loop goes on at 4.
      i = at + (parenthesised ? 1 : 0);
      continue;
    }
    std::set<std::wstring> expanding;
    Expand(raw[i], tokens, expanding);
  }
  // Names still left are not macros, or refer back to themselves, and count as 0. Hence `#if FOO`
  // is false when FOO is not defined.
  for (RcToken& token : tokens) {
    if (token.kind == RcToken::kName) {
      token.kind = RcToken::kNumber;
      token.number = 0;
    }
  }
  size_t pos = 0;
  long long value = 0;
  if (!EvaluateExpression(tokens, pos, value, m_errors)) return false;
  // The evaluator may stop before the end; leftover tokens make the condition false and are
  // reported.
  if (pos != tokens.size()) {
    AddError(m_errors, file, line, L"unexpected '" + tokens[pos].text + L"' in #if");
    return false;
  }
  return value != 0;
}

void RcPreprocessor::Include(Source& source, std::wstring_view argument, int line) {
  const std::wstring file = source.cursor.file;
  argument = TrimBlanks(argument);
  // The size test keeps a lone quote mark from serving as both ends, which would make size() - 2
  // wrap below.
  const bool quoted = argument.size() >= 2 && argument.front() == L'"' && argument.back() == L'"';
  const bool angled = argument.size() >= 2 && argument.front() == L'<' && argument.back() == L'>';
  if (!quoted && !angled) {
    AddError(m_errors, file, line, L"#include expects \"file\" or <file>");
    return;
  }
  const std::wstring name(argument.substr(1, argument.size() - 2));
  std::vector<std::wstring> folders;
  // Quoted names are looked up beside the including file first. Both forms then try the base
  // folder and the include folders in their given order, and the first regular file wins.
  if (quoted) folders.push_back(source.folder);
  folders.push_back(m_baseFolder);
  folders.insert(folders.end(), m_options.includeDirs.begin(), m_options.includeDirs.end());
  std::wstring found;
  if (IsAbsolutePath(name)) {
    if (IsFile(name)) found = name;
  } else {
    for (const std::wstring& folder : folders) {
      const std::wstring candidate = CanonicalizePath((folder.empty() ? L"." : folder) + L"/" + name);
      if (IsFile(candidate)) {
        found = candidate;
        break;
      }
    }
  }
  if (found.empty()) {
    // Only the file name is compared, so a known header that is missing passes silently even when
    // written with a folder.
    if (!IsSystemHeader(name.substr(FileNameOffset(name))))
      AddError(m_errors, file, line, L"cannot open include file '" + name + L"'");
    return;
  }
  // The script itself is on the stack too, so up to 31 files can be nested below it. This also
  // ends a file that includes itself without a guard.
  if (m_sources.size() >= kMaxIncludeDepth) {
    AddError(m_errors, file, line, L"#include nested too deeply");
    return;
  }
  std::string bytes;
  if (!ReadFileBytes(ToSystemPath(found), bytes)) {
    AddError(m_errors, file, line, L"cannot read include file '" + found + L"'");
    return;
  }
  // Listed once it has been read, and again for each further #include of the same file.
  if (m_options.dependencies) m_options.dependencies->push_back(found);
  TextEncoding encoding;
  // Text is only queued here; Run reads it on its next turn, before the rest of the including
  // file.
  Push(DecodeText(bytes, encoding), found, FolderOf(found), IsHeaderOrCode(found));
}

// Appends the full expansion of one token to out. The set holds the names now being expanded: with
// A defined as B and B as A, expanding A goes to B, meets A again and outputs A as a plain name
// instead of recursing forever.
void RcPreprocessor::Expand(const RcToken& token, std::vector<RcToken>& out, std::set<std::wstring>& expanding) {
  if (token.kind != RcToken::kName) {
    out.push_back(token);
    return;
  }
  const auto it = m_macros.find(token.text);
  if (it == m_macros.end() || expanding.count(token.text)) {
    out.push_back(token);
    return;
  }
  // The name yields no token, but any arguments after it are still read as ordinary tokens.
  if (it->second.functionLike) {
    AddError(m_errors, token.file, token.line, L"function-like macro '" + token.text + L"' is not supported");
    return;
  }
  expanding.insert(token.text);
  for (RcToken inner : it->second.body) {
    // an expansion reports errors where the name was used
    inner.file = token.file;
    inner.line = token.line;
    Expand(inner, out, expanding);
  }
  // Removed again so that the same macro can be expanded later, for instance twice within one
  // body.
  expanding.erase(token.text);
}

}  // namespace vx::win32::detail
