#pragma once
// The "Edit" class's state, shared by its messages, input and painting.
#include "control_base.h"
#include "edit_text.h"
#include "win32/controls/edit.h"

namespace vx::win32::controls {

class Edit : public ControlBase {
 public:
  Edit(HWND window, const CREATESTRUCTW& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool MultiLine() const { return (Style() & ES_MULTILINE) != 0; }
  bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
  // What is shown: the text, or one password character for each.
  std::wstring Shown(const std::wstring& text) const;

  EditText text;
  bool focused = false;
  bool modified = false;
  wchar_t passwordChar = 0;
  size_t limit = 32767;
  int leftMargin = 2;
  int rightMargin = 2;
  int scrollX = 0;       // pixels the text is scrolled to the left
  size_t topLine = 0;    // first visible line (multi-line)
  bool hasRect = false;  // EM_SETRECT gave a formatting rectangle
  RECT formatRect{};

  // Layout (edit_paint.cpp).
  RECT FormatRect() const;
  int LineHeight() const;
  POINT PositionOf(size_t index) const;  // client coordinates of a character
  size_t IndexAt(POINT client) const;
  void ScrollCaretIntoView();
  // A multi-line edit created with WS_VSCROLL keeps its bar in step with
  // the lines (shown disabled when all fit, as Windows edits do).
  void UpdateScrollBar();
  int TextWidth(const std::wstring& text) const;
  void Paint(HDC dc) override;

  // Changes (edit_input.cpp). `user` changes honour read-only, the limit,
  // ES_NUMBER and the case styles, set the modified flag and can be undone.
  bool Insert(std::wstring text, bool user, bool checkNumber, bool typing = false);
  void Changed();  // EN_UPDATE, EN_CHANGE, repaint
  bool OnChar(wchar_t c);
  bool OnKeyDown(int key);
  void Copy();
  void Cut();
  void Paste();
  void Clear();
  void OnMouse(UINT message, WPARAM wParam, POINT client);

 private:
  LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  void SetText(const std::wstring& value);
  void SyncWindowText();
  bool m_dragging = false;
  bool m_hasScrollBar = false;
};

}  // namespace vx::win32::controls
