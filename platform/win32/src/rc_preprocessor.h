#pragma once
// The resource compiler's preprocessor: directives, #include, conditionals
// and object-like macros. It turns a script into the tokens the statement
// parser reads, each with its file and line.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rc_token.h"

namespace vx::win32::detail {

class RcPreprocessor {
 public:
  RcPreprocessor(std::wstring baseFolder, const ResourceCompileOptions& options, std::vector<ResourceError>& errors);

  // Every token of the script, macros expanded.
  std::vector<RcToken> Run(std::wstring_view text);

 private:
  struct Macro {
    std::vector<RcToken> body;
    bool functionLike = false;
  };
  struct Source {
    std::wstring text;
    RcCursor cursor;
    std::wstring folder;
    bool directivesOnly = false;
    size_t conditionDepth = 0;  // depth when the file started
    bool atLineStart = true;
  };
  struct Condition {
    bool active;      // this branch is taken
    bool taken;       // some branch of the group was taken
    bool parentActive;
    bool seenElse;
  };

  void Push(std::wstring text, std::wstring file, std::wstring folder, bool directivesOnly);
  bool Active() const { return m_conditions.empty() || m_conditions.back().active; }
  std::wstring ReadDirectiveLine(Source& source);
  void Directive(Source& source, std::wstring_view line, int lineNumber);
  void Include(Source& source, std::wstring_view argument, int line);
  void Define(std::wstring_view rest, const std::wstring& file, int line);
  bool EvaluateCondition(std::wstring_view rest, const std::wstring& file, int line);
  void Expand(const RcToken& token, std::vector<RcToken>& out, std::set<std::wstring>& expanding);
  void SkipNonToken(Source& source);

  std::wstring m_baseFolder;
  const ResourceCompileOptions& m_options;
  std::vector<ResourceError>& m_errors;
  std::map<std::wstring, Macro> m_macros;
  std::vector<Source> m_sources;
  std::vector<Condition> m_conditions;
};

}  // namespace vx::win32::detail
