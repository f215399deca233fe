// The text model of edit controls.
#include "edit_text.h"

#include <algorithm>
#include <cwctype>

namespace vx::win32::controls {
namespace {

// Keeps the text as one string, with the selection as two indexes into it, and works out lines
// afresh on each call by searching for "\r\n". In multi-line mode the pair counts as one step for
// the caret, and Clamp keeps stored positions out of its middle. Every edit goes through
// ReplaceSelection, which saves the state that Undo swaps back, while SetAll discards it. The
// movement methods only compute positions; the caret changes when a caller passes the result to
// Select or MoveCaret.
bool IsWordChar(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c == L'_'; }

}  // namespace

// Positions past the end become the end, and one between '\r' and '\n' moves before the pair: in
// "a\r\nb", 2 becomes 1.
size_t EditText::Clamp(size_t position) const {
  position = std::min(position, m_text.size());
  if (m_multiLine && position > 0 && position < m_text.size() && m_text[position - 1] == L'\r' &&
      m_text[position] == L'\n')
    --position;
  return position;
}

void EditText::SetAll(const std::wstring& text) {
  m_text = text;
  m_anchor = m_caret = 0;
  m_canUndo = false;
  m_typingRun = false;
}

void EditText::Select(size_t anchor, size_t caret) {
  m_anchor = Clamp(anchor);
  m_caret = Clamp(caret);
}

void EditText::MoveCaret(size_t caret, bool extend) {
  m_caret = Clamp(caret);
  if (!extend) m_anchor = m_caret;
}

void EditText::ReplaceSelection(const std::wstring& text, bool undoable, bool typing) {
  // Must be worked out before m_typingRun is overwritten. When "a", "b" and "c" are typed in turn,
  // only "a" saves the state, so one Undo removes all three. m_canUndo is part of the test because
  // EmptyUndo leaves m_typingRun set, and the next character must then save a new state.
  bool continues = typing && m_typingRun && m_canUndo && !HasSelection();
  m_typingRun = typing;
  if (undoable && !continues) {
    m_undoText = m_text;
    m_undoAnchor = m_anchor;
    m_undoCaret = m_caret;
    m_canUndo = true;
  }
  // SelStart is read before the replacement, while the anchor and caret still describe the old
  // text.
  size_t start = SelStart();
  m_text.replace(start, SelEnd() - start, text);
  m_anchor = m_caret = start + text.size();
}

bool EditText::Undo() {
  if (!m_canUndo) return false;
  std::swap(m_text, m_undoText);
  std::swap(m_anchor, m_undoAnchor);
  std::swap(m_caret, m_undoCaret);
  // Ends the run, so the next typed character saves the state reached by this undo.
  m_typingRun = false;
  return true;
}

size_t EditText::LineCount() const {
  if (!m_multiLine) return 1;
  size_t count = 1;
  // Written as i + 1 < size so that an empty text does not wrap below zero. It counts as one line,
  // and "a\r\n" as two, the second empty.
  for (size_t i = 0; i + 1 < m_text.size(); ++i)
    if (m_text[i] == L'\r' && m_text[i + 1] == L'\n') ++count;
  return count;
}

size_t EditText::LineStart(size_t line) const {
  if (!m_multiLine || line == 0) return 0;
  size_t found = 0;
  for (size_t i = 0; i + 1 < m_text.size(); ++i) {
    if (m_text[i] == L'\r' && m_text[i + 1] == L'\n' && ++found == line) return i + 2;
  }
  return m_text.size();
}

// Takes a character position, not a line number, and returns the index just before that line's
// break.
size_t EditText::LineEnd(size_t position) const {
  if (!m_multiLine) return m_text.size();
  size_t start = LineHome(position);
  size_t end = m_text.find(L"\r\n", start);
  return end == std::wstring::npos ? m_text.size() : end;
}

size_t EditText::LineLength(size_t line) const {
  size_t start = LineStart(line);
  return LineEnd(start) - start;
}

size_t EditText::LineOf(size_t position) const {
  if (!m_multiLine) return 0;
  position = std::min(position, m_text.size());
  size_t line = 0;
  for (size_t i = 0; i + 1 < m_text.size() && i + 2 <= position; ++i)
    if (m_text[i] == L'\r' && m_text[i + 1] == L'\n') ++line;
  return line;
}

std::wstring EditText::Line(size_t line) const {
  size_t start = LineStart(line);
  return m_text.substr(start, LineEnd(start) - start);
}

size_t EditText::PreviousPosition(size_t position) const {
  if (position == 0) return 0;
  if (m_multiLine && position >= 2 && m_text[position - 2] == L'\r' && m_text[position - 1] == L'\n')
    return position - 2;
  return position - 1;
}

size_t EditText::NextPosition(size_t position) const {
  if (position >= m_text.size()) return m_text.size();
  if (m_multiLine && position + 1 < m_text.size() && m_text[position] == L'\r' && m_text[position + 1] == L'\n')
    return position + 2;
  return position + 1;
}

// Skips separators to the left, then the word before them: from the end of "foo bar  " it stops at
// 4, the start of "bar".
size_t EditText::PreviousWord(size_t position) const {
  while (position > 0 && !IsWordChar(m_text[position - 1])) --position;
  while (position > 0 && IsWordChar(m_text[position - 1])) --position;
  return position;
}

// Goes to the start of the next word, not the end of this one: from 0 in "foo bar" it gives 4.
size_t EditText::NextWord(size_t position) const {
  size_t n = m_text.size();
  while (position < n && IsWordChar(m_text[position])) ++position;
  while (position < n && !IsWordChar(m_text[position])) ++position;
  return position;
}

size_t EditText::OnLine(size_t position, size_t line) const {
  // Cannot go below zero, as a line's start is never after a position on it. Column 5 moved to a
  // line of three characters becomes column 3.
  size_t column = position - LineHome(position);
  return LineStart(line) + std::min(column, LineLength(line));
}

void EditText::WordAt(size_t position, size_t& start, size_t& end) const {
  // Grows both ways from the position, so just after "foo" in "foo bar" still finds 0 to 3. With
  // no word character on either side, start and end stay equal.
  start = end = std::min(position, m_text.size());
  while (start > 0 && IsWordChar(m_text[start - 1])) --start;
  while (end < m_text.size() && IsWordChar(m_text[end])) ++end;
}

}  // namespace vx::win32::controls
