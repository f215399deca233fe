#pragma once
// Threads, kernel handles and synchronisation.
//
// A thread made by CreateThread runs on a std::thread; its handle is
// signalled when the thread function returns, and stays valid until
// CloseHandle (the thread itself may end first). Windows of the thread that
// are still alive when the function returns are destroyed, as on Windows.
// Thread ids are small numbers given out in order (the first thread to ask
// gets 1); the main thread gets its id on first use like any other.
#include <memory>

#include "win32/types.h"

#define INFINITE 0xFFFFFFFFul
#define WAIT_OBJECT_0 0x00000000ul
#define WAIT_ABANDONED 0x00000080ul
#define WAIT_TIMEOUT 0x00000102ul
#define WAIT_FAILED 0xFFFFFFFFul
#define MAXIMUM_WAIT_OBJECTS 64
#define STILL_ACTIVE 0x00000103ul
#define CREATE_SUSPENDED 0x00000004ul
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

#define MWMO_WAITALL 0x0001
#define MWMO_ALERTABLE 0x0002
#define MWMO_INPUTAVAILABLE 0x0004

typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID);
typedef HANDLE* LPHANDLE;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID param, DWORD flags, LPDWORD threadId);
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while running.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DWORD GetThreadId(HANDLE thread);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Any kernel handle: thread or event (or one registered below).
BOOL CloseHandle(HANDLE object);
// A second handle to the same object (the process handles are ignored).
BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, LPHANDLE target,
                     DWORD access, BOOL inherit, DWORD options);
HANDLE GetCurrentProcess();
#define DUPLICATE_CLOSE_SOURCE 0x00000001
#define DUPLICATE_SAME_ACCESS 0x00000002

// An auto-reset event that satisfies a wait is reset by it.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds);
// As WaitForMultipleObjects, but also returns WAIT_OBJECT_0 + count while a
// message of the kinds in wakeMask (QS_*) waits for the calling thread
// (already waiting ones count, as with MWMO_INPUTAVAILABLE); messages sent
// to the thread are handled while it waits.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask);
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* objects, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags);

// Critical sections are recursive: the owning thread may enter again and
// must leave as often.
struct CRITICAL_SECTION {
  void* impl;
  LONG LockCount;
  LONG RecursionCount;
  DWORD OwningThread;
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;
void InitializeCriticalSection(LPCRITICAL_SECTION section);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

LONG InterlockedIncrement(LONG volatile* value);
LONG InterlockedDecrement(LONG volatile* value);
LONG InterlockedExchange(LONG volatile* target, LONG value);
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);
LONG InterlockedExchangeAdd(LONG volatile* target, LONG value);

namespace vx::win32 {

// Kernel objects other parts of the stand-in may add (files, mutexes...):
// CloseHandle, DuplicateHandle and the waits work on them. Signalled() and
// Acquire() are called under the window system's lock, so they must not
// call back into it; a change of state must be followed by
// NotifyKernelObjects() so that waiters look again.
class KernelObject {
 public:
  virtual ~KernelObject() = default;
  virtual bool Waitable() const { return false; }
  virtual bool Signalled() const { return false; }
  // Called when a wait is satisfied by this object (auto-reset events
  // reset here).
  virtual void Acquire() {}
};
HANDLE AddKernelObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);
void NotifyKernelObjects();
// Kernel handles open now, for leak checks.
int KernelHandleCount();

}  // namespace vx::win32
