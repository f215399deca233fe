#pragma once
// The host's message box. The current user (vx::user::Current()) answers it;
// the result is one of the box's button ids (IDOK, IDCANCEL, IDYES, IDNO, ...).
// A null or empty caption shows the product name ("Mivo").
#include "user/message_box_flags.h"

int VxUiMessageBox(const wchar_t* text, const wchar_t* caption, unsigned flags);
