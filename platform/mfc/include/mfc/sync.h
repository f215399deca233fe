#pragma once
// Synchronisation objects: CEvent (auto-reset unless asked), CCriticalSection
// (recursive on its thread, like CRITICAL_SECTION) and CSingleLock, which
// locks one of them for a scope.
#include "mfc/runtime_class.h"
#include "win32/threads.h"

class CSyncObject : public CObject {
 public:
  ~CSyncObject() override;
  CSyncObject(const CSyncObject&) = delete;
  CSyncObject& operator=(const CSyncObject&) = delete;

  // TRUE when acquired within the time.
  virtual BOOL Lock(DWORD timeout = INFINITE);
  virtual BOOL Unlock() = 0;
  operator HANDLE() const { return m_hObject; }  // NOLINT

  HANDLE m_hObject = nullptr;

 protected:
  CSyncObject() = default;
};

class CEvent : public CSyncObject {
 public:
  explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE, LPCWSTR name = nullptr,
                  LPSECURITY_ATTRIBUTES security = nullptr);
  BOOL SetEvent() { return ::SetEvent(m_hObject); }
  BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
  // Sets and resets at once: only threads already waiting may be released.
  BOOL PulseEvent();
  BOOL Unlock() override { return TRUE; }
};

class CCriticalSection : public CSyncObject {
 public:
  CCriticalSection();
  ~CCriticalSection() override;
  BOOL Lock(DWORD timeout = INFINITE) override;
  BOOL Unlock() override;
  operator CRITICAL_SECTION*() { return &m_sect; }  // NOLINT

  CRITICAL_SECTION m_sect;
};

class CSingleLock {
 public:
  explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
  ~CSingleLock();
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  BOOL Lock(DWORD timeout = INFINITE);
  BOOL Unlock();
  BOOL IsLocked() const { return m_bAcquired; }

 private:
  CSyncObject* m_pObject;
  BOOL m_bAcquired = FALSE;
};
