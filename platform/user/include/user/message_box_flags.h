#pragma once
// The message-box style bits and button ids of the Win32 API, which the user
// and the host's message box share, and the task dialog's flags.
#include "win32/dialog_nav.h"
#include "win32/message_box.h"

// Task-dialog common buttons, options and stock icons.
#ifndef TDCBF_OK_BUTTON
#define TDCBF_OK_BUTTON 0x0001
#define TDCBF_YES_BUTTON 0x0002
#define TDCBF_NO_BUTTON 0x0004
#define TDCBF_CANCEL_BUTTON 0x0008
#define TDCBF_RETRY_BUTTON 0x0010
#define TDCBF_CLOSE_BUTTON 0x0020
#define TDF_ENABLE_HYPERLINKS 0x0001
#define TDF_ALLOW_DIALOG_CANCELLATION 0x0008
#define TDF_USE_COMMAND_LINKS 0x0010
#define TDF_USE_COMMAND_LINKS_NO_ICON 0x0020
#define TDF_VERIFICATION_FLAG_CHECKED 0x0100
#define TDF_POSITION_RELATIVE_TO_WINDOW 0x1000
#define TD_WARNING_ICON 0xFFFF
#define TD_ERROR_ICON 0xFFFE
#define TD_INFORMATION_ICON 0xFFFD
#define TD_SHIELD_ICON 0xFFFC
#endif
