#pragma once
// Window events for observers (SetWinEventHook): a program that watches
// windows it does not own (an accessibility tool, a console that mirrors a
// progress window) is told when windows are created, shown, hidden or
// destroyed, when a window's text changes and when a control's value
// changes.
//
// Guarantees:
// - The window system raises, for every window: EVENT_OBJECT_CREATE once
//   WM_CREATE has succeeded; EVENT_OBJECT_SHOW / EVENT_OBJECT_HIDE whenever
//   WS_VISIBLE turns on or off (ShowWindow, SetWindowPos, creation with
//   WS_VISIBLE); EVENT_OBJECT_NAMECHANGE when DefWindowProcW keeps a new
//   text (WM_SETTEXT); EVENT_OBJECT_DESTROY before WM_DESTROY, the handle
//   still valid. These carry OBJID_WINDOW and CHILDID_SELF. Progress bars
//   raise EVENT_OBJECT_VALUECHANGE (OBJID_CLIENT) when their position or
//   range changes. NotifyWinEvent raises any event.
// - WINEVENT_INCONTEXT: the procedure runs on the thread that raised the
//   event, before the raising call returns, with no lock of the window
//   system held (it may call any window function, and read the window).
//   Events of many threads may come at once: the procedure must be
//   thread-safe.
// - WINEVENT_OUTOFCONTEXT: the event is queued to the thread that set the
//   hook and delivered, in order, when that thread next takes messages
//   (GetMessageW, PeekMessageW, waiting in SendMessageW, ...).
// - idThread (0: all) picks the raising thread; idProcess may be 0 or this
//   process (GetCurrentProcessId). WINEVENT_SKIPOWNTHREAD leaves out the
//   hooking thread's own events; WINEVENT_SKIPOWNPROCESS leaves out all
//   (there is one process).
// - UnhookWinEvent waits until calls of the procedure running on other
//   threads have returned, and no call starts after it; queued events of
//   the hook are dropped. Called from the procedure itself it does not wait
//   for that call.
#include "win32/handles.h"

#define EVENT_MIN 0x00000001
#define EVENT_MAX 0x7FFFFFFF
#define EVENT_OBJECT_CREATE 0x8000
#define EVENT_OBJECT_DESTROY 0x8001
#define EVENT_OBJECT_SHOW 0x8002
#define EVENT_OBJECT_HIDE 0x8003
#define EVENT_OBJECT_NAMECHANGE 0x800C
#define EVENT_OBJECT_VALUECHANGE 0x800E

#define OBJID_WINDOW ((LONG)0x00000000)
#define OBJID_CLIENT ((LONG)0xFFFFFFFC)
#define CHILDID_SELF 0

#define WINEVENT_OUTOFCONTEXT 0x0000
#define WINEVENT_SKIPOWNTHREAD 0x0001
#define WINEVENT_SKIPOWNPROCESS 0x0002
#define WINEVENT_INCONTEXT 0x0004

DECLARE_HANDLE(HWINEVENTHOOK);

typedef void(CALLBACK* WINEVENTPROC)(HWINEVENTHOOK hook, DWORD event, HWND window, LONG idObject, LONG idChild,
                                      DWORD idEventThread, DWORD dwmsEventTime);

// Null (ERROR_INVALID_PARAMETER) for no procedure, eventMin above eventMax,
// or another process; module is not used.
HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE module, WINEVENTPROC procedure,
                              DWORD idProcess, DWORD idThread, DWORD flags);
BOOL UnhookWinEvent(HWINEVENTHOOK hook);
void NotifyWinEvent(DWORD event, HWND window, LONG idObject, LONG idChild);
