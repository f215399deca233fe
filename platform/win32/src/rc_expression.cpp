/*
 * Evaluates an integer expression straight from a token list by recursive descent, without
 * building a tree. Binary calls itself for the next tighter level until Unary reads a number, a
 * sign or a parenthesised part, and values are combined on the way back. The reader position
 * belongs to the caller and moves past what was consumed, which is how the caller finds the next
 * token. Errors go to the caller's list and a false return passes up through all levels, after
 * which the value may be partial and must not be used.
 */
#include "rc_expression.h"

namespace vx::win32::detail {
namespace {

class Evaluator {
 public:
  Evaluator(const std::vector<RcToken>& tokens, size_t& pos, std::vector<ResourceError>& errors)
      : m_tokens(tokens), m_pos(pos), m_errors(errors) {}

  bool Run(long long& value) { return Binary(0, value); }

 private:
  // Binary operators by precedence level, loosest first.
  static int Level(const RcToken& t) {
    if (t.kind != RcToken::kPunct) return -1;
    // The row number is the precedence. Shorter rows are filled with null pointers, hence the test
    // before comparing. A new row also changes the 10 in the loop below and in Binary.
    static const wchar_t* const kLevels[][4] = {
        {L"||"}, {L"&&"}, {L"|"}, {L"^"}, {L"&"}, {L"==", L"!="}, {L"<", L">", L"<=", L">="},
        {L"<<", L">>"}, {L"+", L"-"}, {L"*", L"/", L"%"}};
    for (int level = 0; level < 10; ++level)
      for (const wchar_t* op : kLevels[level])
        if (op && t.text == op) return level;
    return -1;
  }

  const RcToken* Peek() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }

  bool Fail(std::wstring message) {
    // At the end of the list the last token lends its file and line; an empty list has no place to
    // report.
    const RcToken& at = m_tokens.empty() ? RcToken{} : m_tokens[m_pos < m_tokens.size() ? m_pos : m_tokens.size() - 1];
    AddError(m_errors, at.file, at.line, std::move(message));
    return false;
  }

  // In 2+3*4 the level of + holds 2, asks the tighter level for the right side, gets 12 and
  // returns 14. The loop makes operators of one level group from the left: 10-4-3 is 3.
  bool Binary(int level, long long& value) {
    if (level == 10) return Unary(value);
    if (!Binary(level + 1, value)) return false;
    while (const RcToken* t = Peek()) {
      // A comma or a string has level -1, so it ends the expression without an error and stays
      // unread.
      if (Level(*t) != level) break;
      const std::wstring op = t->text;
      ++m_pos;
      long long right = 0;
      if (!Binary(level + 1, right)) return false;
      if ((op == L"/" || op == L"%") && right == 0) return Fail(L"division by zero");
      if (op == L"||") value = value || right;
      else if (op == L"&&") value = value && right;
      else if (op == L"|") value |= right;
      else if (op == L"^") value ^= right;
      else if (op == L"&") value &= right;
      else if (op == L"==") value = value == right;
      else if (op == L"!=") value = value != right;
      else if (op == L"<") value = value < right;
      else if (op == L">") value = value > right;
      else if (op == L"<=") value = value <= right;
      else if (op == L">=") value = value >= right;
      else if (op == L"<<") value = static_cast<long long>(static_cast<unsigned long long>(value) << (right & 63));
      else if (op == L">>") value >>= (right & 63);
      else if (op == L"+") value = static_cast<long long>(static_cast<unsigned long long>(value) + static_cast<unsigned long long>(right));
      else if (op == L"-") value = static_cast<long long>(static_cast<unsigned long long>(value) - static_cast<unsigned long long>(right));
      else if (op == L"*") value = static_cast<long long>(static_cast<unsigned long long>(value) * static_cast<unsigned long long>(right));
      else if (op == L"/") value /= right;
      else value %= right;
    }
    return true;
  }

  bool Unary(long long& value) {
    const RcToken* t = Peek();
    if (!t) return Fail(L"expression expected");
    if (t->kind == RcToken::kPunct && (t->text == L"-" || t->text == L"+" || t->text == L"~" || t->text == L"!")) {
      const std::wstring op = t->text;
      ++m_pos;
      // Calls itself, so signs can be stacked: -~0 is 1.
      if (!Unary(value)) return false;
      if (op == L"-") value = static_cast<long long>(0ull - static_cast<unsigned long long>(value));
      else if (op == L"~") value = ~value;
      else if (op == L"!") value = !value;
      return true;
    }
    if (t->IsPunct(L"(")) {
      ++m_pos;
      // Restarts at the loosest level, since parentheses admit a full expression.
      if (!Binary(0, value)) return false;
      const RcToken* close = Peek();
      if (!close || !close->IsPunct(L")")) return Fail(L"')' expected");
      ++m_pos;
      return true;
    }
    if (t->kind == RcToken::kNumber) {
      value = t->number;
      ++m_pos;
      return true;
    }
    if (t->kind == RcToken::kName) return Fail(L"undefined symbol '" + t->text + L"'");
    return Fail(L"expression expected");
  }

  const std::vector<RcToken>& m_tokens;
  size_t& m_pos;
  std::vector<ResourceError>& m_errors;
};

}  // namespace

bool EvaluateExpression(const std::vector<RcToken>& tokens, size_t& pos, long long& value,
                        std::vector<ResourceError>& errors) {
  return Evaluator(tokens, pos, errors).Run(value);
}

}  // namespace vx::win32::detail
