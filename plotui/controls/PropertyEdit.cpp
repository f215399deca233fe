/*
 * Records Enter before the key message is translated and drops line-break characters, which a box
 * created with ES_MULTILINE would otherwise insert.
 */
#include "controls/PropertyEdit.h"

#include "win32/input.h"

IMPLEMENT_DYNAMIC(CPropertyEdit, CVxUiEdit)

BEGIN_MESSAGE_MAP(CPropertyEdit, CVxUiEdit)
  ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CPropertyEdit::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) m_bEnterPressed = true;
  return CVxUiEdit::PreTranslateMessage(message);
}

void CPropertyEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  if (ch == L'\r' || ch == L'\n') return;
  CVxUiEdit::OnChar(ch, repeat, flags);
}
