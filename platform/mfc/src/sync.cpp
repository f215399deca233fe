/*
 * Puts kernel handles and critical sections behind the same Lock and Unlock calls, with a BOOL for
 * the outcome. CSyncObject owns its handle and closes it on destruction. CSingleLock records
 * whether it holds the object, so its destructor releases only a lock that was really taken.
 */
#include "mfc/sync.h"

#include <chrono>
#include <thread>

CSyncObject::~CSyncObject() {
  if (m_hObject) ::CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD timeout) { return ::WaitForSingleObject(m_hObject, timeout) == WAIT_OBJECT_0; }

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset, LPCWSTR name, LPSECURITY_ATTRIBUTES security) {
  m_hObject = ::CreateEventW(security, manualReset, initiallyOwn, name);
}

BOOL CEvent::PulseEvent() {
  const BOOL set = ::SetEvent(m_hObject);
  ::ResetEvent(m_hObject);
  return set;
}

CCriticalSection::CCriticalSection() { ::InitializeCriticalSection(&m_sect); }
CCriticalSection::~CCriticalSection() { ::DeleteCriticalSection(&m_sect); }

BOOL CCriticalSection::Lock(DWORD timeout) {
  if (timeout == INFINITE) {
    ::EnterCriticalSection(&m_sect);
    return TRUE;
  }
  // A bounded wait polls, since a critical section has no timed entry; it
  // counts real time whatever the window system's clock does.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
  // The first try comes before the deadline check, so a timeout of 0 still makes one attempt.
  while (!::TryEnterCriticalSection(&m_sect)) {
    if (std::chrono::steady_clock::now() >= until) return FALSE;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return TRUE;
}

BOOL CCriticalSection::Unlock() {
  ::LeaveCriticalSection(&m_sect);
  return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_pObject(object) {
  if (initialLock) Lock();
}

CSingleLock::~CSingleLock() { Unlock(); }

BOOL CSingleLock::Lock(DWORD timeout) {
  if (!m_pObject) return FALSE;
  m_bAcquired = m_pObject->Lock(timeout);
  return m_bAcquired;
}

BOOL CSingleLock::Unlock() {
  if (!m_pObject || !m_bAcquired) return FALSE;
  // If the release fails the lock still counts as held, and a later Unlock or the destructor tries
  // again.
  m_bAcquired = !m_pObject->Unlock();
  return !m_bAcquired;
}
