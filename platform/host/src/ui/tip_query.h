#pragma once
// How the host's edits and combo boxes answer the tip queries of the
// notification message: a text that does not fit its area gets a text tip.
#include "host/ui/notify.h"
#include "mfc/wnd.h"

namespace vx::host::detail {

// The reply of `control` to `code`, for a text shown in `textArea` (client
// coordinates) with the control's font.
LRESULT AnswerTipQuery(CWnd& control, JWUI_NOTIFY code, LPARAM data, const CRect& textArea, const CString& text);
// Tells the control's parent that the mouse is over the control.
void NotifyMouseOver(CWnd& control);

}  // namespace vx::host::detail
