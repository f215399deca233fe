#pragma once
// Message queues: one per thread, made on first use.
//
// Guarantees:
// - SendMessageW to a window of the calling thread calls its procedure
//   directly. To a window of another thread the message is queued to that
//   thread and the sender waits; while waiting it handles messages sent to
//   its own windows (so two threads sending to each other do not deadlock).
//   The receiver handles a sent message whenever it calls GetMessageW,
//   PeekMessageW, WaitMessage, MsgWaitForMultipleObjects or itself sends to
//   another thread. A sent message whose window is destroyed before it is
//   handled returns 0.
// - GetMessageW / PeekMessageW take, in this order: sent messages (handled,
//   never returned), posted messages in order, input (mouse and keyboard,
//   in order), WM_PAINT for a window of the thread that needs painting
//   (parents before children) when nothing else waits, then WM_TIMER for a
//   due timer. WM_PAINT and WM_TIMER are made when taken, never queued: a
//   window gets one WM_PAINT however often it was invalidated, and a timer
//   one WM_TIMER however many periods passed.
// - WM_QUIT (PostQuitMessage) is returned after the posted messages, and
//   GetMessageW returns 0 for it.
// - Filters: hwnd null takes any window of the thread and thread messages;
//   (HWND)-1 only thread messages; min/max 0/0 take any message.
#include <functional>
#include <vector>

#include "win32/handles.h"
#include "win32/messages.h"

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_ALLPOSTMESSAGE 0x0100
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY)
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE)

#define HWND_BROADCAST ((HWND)0xffff)

#define ISMEX_NOSEND 0x00000000
#define ISMEX_SEND 0x00000001
#define ISMEX_NOTIFY 0x00000002

// 0 for a window that does not exist (last error ERROR_INVALID_WINDOW_HANDLE).
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// As SendMessageW for the calling thread's windows; to another thread's it
// queues the message and returns at once.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A null window posts a thread message to the calling thread.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Fails (ERROR_INVALID_THREAD_ID) for a thread id no thread of the process has.
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Returns 0 on WM_QUIT, -1 for an invalid window filter, TRUE otherwise.
// Blocks until a message comes (on the test clock, advancing the clock wakes
// it for timers).
BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
// Blocks until something is there for the calling thread.
BOOL WaitMessage();
// WM_KEYDOWN / WM_SYSKEYDOWN of a key that types a character post WM_CHAR /
// WM_SYSCHAR (shift state from the simulated keyboard, input.h; Ctrl+letter
// gives the control character). A VK_PACKET key carries its character in
// bits 32-63 of lParam. Returns TRUE when a character was posted.
BOOL TranslateMessage(const MSG* message);
// Calls the window procedure (WM_TIMER with a TIMERPROC in lParam calls
// the procedure instead). Returns what the procedure returned.
LRESULT DispatchMessageW(const MSG* message);

// Codes 0xC000 to 0xFFFF; the same name (compared without regard to case)
// always gives the same code. 0 for an empty or null name.
UINT RegisterWindowMessageW(LPCWSTR name);

// TRUE while the calling thread handles a message sent from another thread.
BOOL InSendMessage();
DWORD InSendMessageEx(LPVOID reserved);
// Lets a sender from another thread go on with the given result.
BOOL ReplyMessage(LRESULT result);

// Position and time of the last message GetMessageW took.
DWORD GetMessagePos();
LONG GetMessageTime();
// Flags of what is waiting (high word: since the last check; low: all).
DWORD GetQueueStatus(UINT flags);

namespace vx::win32 {

// How the pump helpers below take a message: return TRUE when the filter
// has handled it (PreTranslateMessage, a dialog's IsDialogMessageW);
// otherwise the pump translates and dispatches it. The MFC layer installs
// one per process; null restores the default, which gives the message to
// IsDialogMessageW of the nearest ancestor of the dialog class ("#32770")
// and otherwise translates and dispatches it.
using MessageFilter = std::function<BOOL(MSG&)>;
void SetMessageFilter(MessageFilter filter);
// Runs one message through the filter, or through the default.
void ProcessMessage(MSG& message);

// Takes and handles every message the calling thread has (sent, posted,
// input, painting; due timers too) until none is left, then returns how
// many it handled. WM_QUIT is put back (PostQuitMessage again) and ends the
// pump. Stops after 100000 messages, so that a window that never validates
// cannot hang a test.
int PumpMessages();
// The same for another thread: asks it to pump (it must be in GetMessageW,
// WaitMessage or a wait on messages) and waits until it has done so, at
// most timeoutMs. FALSE on timeout or when the thread has no queue.
BOOL PumpThreadMessages(DWORD threadId, DWORD timeoutMs);

// Posted messages waiting for the calling thread, oldest first, without
// taking them (sent and generated ones do not count).
std::vector<MSG> PeekPostedMessages();

}  // namespace vx::win32
