#pragma once
// The clipboard of this process: formats and their data blocks, owned by the
// clipboard once set, with an opener and an owner as on Windows.
//
// Behaviour kept from Windows:
// - OpenClipboard fails while another window (or another thread, for a null
//   window) has it open. EmptyClipboard needs it open, frees the data and
//   makes the opener the owner. SetClipboardData needs it open by the
//   caller's window and that window to be the owner (a clipboard opened with
//   a null window and emptied has no owner, so it fails); the clipboard then
//   owns the block (do not free it). GetClipboardData needs it open and
//   gives the block, which stays the clipboard's. CloseClipboard fails when
//   it is not open.
// - CF_UNICODETEXT is a block of WCHARs ending with 0.
// Steering for tests (vx::win32 below): make OpenClipboard fail, put text as
// another program would, read what is there, and reset.
#include <optional>
#include <string>

#include "win32/controls/global_memory.h"
#include "win32/handles.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16

#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

BOOL OpenClipboard(HWND newOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The handle on success, null on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

namespace vx::win32 {

// While set, OpenClipboard fails (as when another program holds it).
void SetClipboardOpenFails(bool fails);
// Replaces the contents with CF_UNICODETEXT text owned by no window, as
// another program would; fails (false) while the clipboard is open.
bool PutClipboardText(const std::wstring& text);
// The CF_UNICODETEXT text there now, if any.
std::optional<std::wstring> ClipboardText();
// Empty, closed, no owner, opening allowed. Part of ResetControls.
void ResetClipboard();

}  // namespace vx::win32
