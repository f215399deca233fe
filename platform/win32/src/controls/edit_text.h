#pragma once
// The text of an edit control: characters, selection, lines and the one
// level of undo Windows edits keep. No window here.
#include <cstddef>
#include <string>

namespace vx::win32::controls {

class EditText {
 public:
  const std::wstring& Text() const { return m_text; }
  size_t Size() const { return m_text.size(); }
  // The selection runs between the anchor and the caret (either order).
  size_t Anchor() const { return m_anchor; }
  size_t Caret() const { return m_caret; }
  size_t SelStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
  size_t SelEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
  bool HasSelection() const { return m_anchor != m_caret; }
  std::wstring Selected() const { return m_text.substr(SelStart(), SelEnd() - SelStart()); }

  // Replaces everything; the caret goes to the start and undo is emptied.
  void SetAll(const std::wstring& text);
  // Positions are clamped to the text and kept off the middle of a "\r\n".
  void Select(size_t anchor, size_t caret);
  void MoveCaret(size_t caret, bool extend);
  // Replaces the selection, leaving the caret after the new text. With
  // `undoable` the state before is kept for Undo; characters typed one
  // after another (`typing`, nothing selected, at the end of the last
  // typed run) are undone together, as in Windows edits.
  void ReplaceSelection(const std::wstring& text, bool undoable, bool typing = false);
  bool CanUndo() const { return m_canUndo; }
  // Swaps the text with the state kept before the last change (so a
  // second undo redoes).
  bool Undo();
  void EmptyUndo() { m_canUndo = false; }

  // Lines end at "\r\n" (multi-line) or there is one line.
  void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }
  bool MultiLine() const { return m_multiLine; }
  size_t LineCount() const;
  size_t LineStart(size_t line) const;
  size_t LineLength(size_t line) const;
  size_t LineOf(size_t position) const;
  std::wstring Line(size_t line) const;

  // Caret movements a key makes.
  size_t PreviousPosition(size_t position) const;
  size_t NextPosition(size_t position) const;
  size_t PreviousWord(size_t position) const;
  size_t NextWord(size_t position) const;
  size_t LineHome(size_t position) const { return LineStart(LineOf(position)); }
  size_t LineEnd(size_t position) const;
  // The same column (in characters) on another line, cut to its length.
  size_t OnLine(size_t position, size_t line) const;
  // The word around a position (double click).
  void WordAt(size_t position, size_t& start, size_t& end) const;

 private:
  size_t Clamp(size_t position) const;

  std::wstring m_text;
  size_t m_anchor = 0;
  size_t m_caret = 0;
  bool m_multiLine = false;
  bool m_canUndo = false;
  bool m_typingRun = false;  // the undo state is from before a run of typing
  std::wstring m_undoText;
  size_t m_undoAnchor = 0;
  size_t m_undoCaret = 0;
};

}  // namespace vx::win32::controls
