#pragma once
// Internal entry points of the message queues.
#include "window_state.h"

namespace vx::win32::detail {

// Builds a MSG stamped with the clock and the cursor. Needs the lock.
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues input for the window's thread; returns that thread (0 when the
// window is gone). Needs the lock.
DWORD PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message (or task) sent to the target's thread and wakes it.
// Needs the lock.
void QueueSent(ThreadQueue& target, std::shared_ptr<SentMessage> message);
// Handles every message sent to the calling thread. Needs the lock (which
// it releases while procedures run).
void HandleSentMessages(Lock& lock, ThreadQueue& queue);
// The QS_ bits of what waits for the queue now. Needs the lock.
DWORD QueueBits(ThreadQueue& queue);
// The MK_ state of the simulated mouse and keyboard. Needs the lock.
WPARAM MouseKeyState();
// The character a key makes with the simulated shift state, if any.
// Needs the lock.
bool CharForKey(UINT virtualKey, LPARAM lParam, wchar_t& character);

}  // namespace vx::win32::detail
