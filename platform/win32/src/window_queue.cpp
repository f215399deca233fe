// Message queues: sending, posting, retrieving and dispatching.
#include "window_queue.h"

#include <chrono>

#include "win32/dialog_nav.h"
#include "win32/error.h"
#include "win32/input.h"
#include "win32/paint.h"
#include "win32/threads.h"
#include "win32/timers.h"
#include "win32/ui_errors.h"
#include "window_text_util.h"

using namespace vx::win32::detail;

namespace vx::win32::detail {

// Moves messages between threads: sent ones run in the receiver's thread while the sender waits,
// posted ones and input lie in per-thread queues until fetched. PeekCore sets the order in which a
// thread gets them: sent, posted, quit, input with hover, paint, timers; the last two are made up
// on request and never stored. The queues share St().mutex and one condition variable, so code
// that hands work to another thread calls WakeAll and the wait loops test their condition again.
// The lock is released before a window procedure, task or filter runs.
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m{};
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  m.pt = St().input.cursor;
  return m;
}

DWORD PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(window);
  if (w == nullptr) return 0;
  ThreadQueue* q = QueueOf(w->thread);
  if (q == nullptr) return 0;
  q->input.push_back(MakeMessage(window, message, wParam, lParam));
  // newBits remembers what arrived since GetQueueStatus last asked, even if it has been fetched by
  // then. Whatever is neither a key nor a mouse move counts as a button.
  q->newBits |= (message >= WM_KEYFIRST && message <= WM_KEYLAST) ? QS_KEY
                : message == WM_MOUSEMOVE                          ? QS_MOUSEMOVE
                                                                   : QS_MOUSEBUTTON;
  WakeAll();
  return w->thread;
}

void QueueSent(ThreadQueue& target, std::shared_ptr<SentMessage> message) {
  target.sent.push_back(std::move(message));
  target.newBits |= QS_SENDMESSAGE;
  WakeAll();
}

// Empties the queue of sent messages, including those that arrive while one is being handled. As
// the lock is released in between, a caller must not keep iterators or Window pointers across this
// call.
void HandleSentMessages(Lock& lock, ThreadQueue& queue) {
  while (!queue.sent.empty()) {
    // The shared pointer keeps the message alive while the lock is released, even if its sender
    // has given up waiting.
    std::shared_ptr<SentMessage> m = queue.sent.front();
    queue.sent.pop_front();
    if (m->done) continue;
    // InSendMessageEx and ReplyMessage look at the back of this stack to find the message being
    // handled. Nested calls push and pop their own entry, so the pop below removes this one.
    queue.handling.push_back(m);
    lock.unlock();
    LRESULT result = 0;
    if (m->task)
      m->task();
    else
      result = CallProcedure(m->hwnd, m->message, m->wParam, m->lParam);
    lock.lock();
    queue.handling.pop_back();
    // ReplyMessage may have answered already; its result stands and the procedure's return value
    // is dropped.
    if (!m->done) {
      m->result = result;
      m->done = true;
    }
    WakeAll();
  }
}

}  // namespace vx::win32::detail

namespace {

// A range of 0 to 0 means no filter at all.
bool InRange(UINT message, UINT min, UINT max) {
  return (min == 0 && max == 0) || (message >= min && message <= max);
}

bool Matches(const MSG& m, HWND filter, UINT min, UINT max) {
  if (!InRange(m.message, min, max)) return false;
  if (filter == nullptr) return true;
  // The handle -1 asks for messages that belong to no window, such as those from
  // PostThreadMessageW.
  if (filter == reinterpret_cast<HWND>(-1)) return m.hwnd == nullptr;
  return m.hwnd == filter;
}

// The first window of the thread, top-down, that needs painting.
HWND FindPaintWindow(const Window* w, DWORD thread, HWND filter) {
  for (HWND h : w->children) {
    const Window* c = Find(h);
    // A hidden window rules out everything inside it.
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    if (c->thread == thread && (!c->update.Empty() || c->internalPaint) && (filter == nullptr || filter == h))
      return h;
    // The search goes on below windows of other threads and below those that do not match the
    // filter, since a child may still qualify.
    if (HWND inner = FindPaintWindow(c, thread, filter)) return inner;
  }
  return nullptr;
}

// Turns hover requests that have fallen due into WM_MOUSEHOVER input for this thread's windows.
// There is no timer behind them, so it has to run before the input queue is searched.
void GenerateHover(ThreadQueue& q) {
  State& s = St();
  ULONGLONG now = GetTickCount64();
  for (Tracking& t : s.input.tracking) {
    if (!t.hover || now < t.hoverStart + t.hoverTime) continue;
    Window* w = Find(t.hwnd);
    if (w == nullptr || w->thread != q.id) continue;
    POINT origin = ClientOriginOnScreen(w);
    POINT p{s.input.cursor.x - origin.x, s.input.cursor.y - origin.y};
    // A request fires once and stays quiet until hover is set again.
    t.hover = false;
    q.input.push_back(MakeMessage(t.hwnd, WM_MOUSEHOVER, MouseKeyState(), MAKELPARAM(p.x, p.y)));
  }
}

bool TakeTimer(ThreadQueue& q, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  if (!InRange(WM_TIMER, min, max)) return false;
  ULONGLONG now = GetTickCount64();
  for (Timer& t : St().timers) {
    if (t.thread != q.id || now < t.due) continue;
    if (filter != nullptr && filter != t.hwnd && !(filter == reinterpret_cast<HWND>(-1) && t.hwnd == nullptr))
      continue;
    *out = MakeMessage(t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc));
    // The next due time counts from now, not from the missed one, so delays do not pile up: a 100
    // ms timer due at 1000 and taken at 1350 is next due at 1450. A peek without removal leaves it
    // due.
    if (remove) t.due = now + t.elapse;
    return true;
  }
  return false;
}

// Fetches the next message that passes the filter, or returns false without waiting. The caller
// holds the lock, which may be released and taken again while sent messages run.
bool PeekCore(MSG* out, HWND filter, UINT min, UINT max, UINT flags, Lock& lock) {
  ThreadQueue& q = CurrentQueue();
  bool remove = (flags & PM_REMOVE) != 0;
  HandleSentMessages(lock, q);
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it)
    if (Matches(*it, filter, min, max)) {
      *out = *it;
      if (remove) q.posted.erase(it);
      return true;
    }
  // Quit is a flag, not a queue entry, so posted messages that match come out first. The window
  // filter is not applied to it.
  if (q.quit && InRange(WM_QUIT, min, max)) {
    *out = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
    if (remove) q.quit = false;
    return true;
  }
  GenerateHover(q);
  for (auto it = q.input.begin(); it != q.input.end(); ++it)
    if (Matches(*it, filter, min, max)) {
      *out = *it;
      if (remove) q.input.erase(it);
      return true;
    }
  // WM_PAINT always belongs to a window, so the filter for messages without one cannot match.
  if (InRange(WM_PAINT, min, max) && filter != reinterpret_cast<HWND>(-1)) {
    if (HWND h = FindPaintWindow(Find(St().desktop), q.id, filter)) {
      *out = MakeMessage(h, WM_PAINT, 0, 0);
      // Just the internal request is cleared. The update region stays, and WM_PAINT comes back
      // until the window has been validated.
      if (remove) Find(h)->internalPaint = false;
      return true;
    }
  }
  return TakeTimer(q, filter, min, max, remove, out);
}

// How long a waiting thread may sleep before a timer or hover falls due.
std::chrono::milliseconds NextDue(DWORD thread) {
  // Real waiting time says nothing about when a timer falls due on the test clock, so a fixed
  // limit is used.
  if (vx::win32::IsTestClock()) return std::chrono::milliseconds(1000);
  ULONGLONG now = GetTickCount64();
  ULONGLONG next = now + 1000;
  for (const Timer& t : St().timers)
    if (t.thread == thread) next = std::min(next, std::max(t.due, now));
  for (const Tracking& t : St().input.tracking)
    if (t.hover) next = std::min(next, std::max(t.hoverStart + t.hoverTime, now));
  // At least 1 ms, and one more than the difference so that the due time has passed on waking: due
  // in 20 gives 21. With nothing due the limit is 1001 ms.
  return std::chrono::milliseconds(next - now + 1);
}

// Keeps the position and time of the message just fetched for GetMessagePos and GetMessageTime.
void Record(ThreadQueue& q, const MSG& m) {
  q.messagePos = static_cast<DWORD>(MAKELONG(m.pt.x, m.pt.y));
  q.messageTime = static_cast<LONG>(m.time);
}

}  // namespace

namespace vx::win32::detail {

DWORD QueueBits(ThreadQueue& q) {
  DWORD bits = 0;
  if (!q.sent.empty()) bits |= QS_SENDMESSAGE;
  if (!q.posted.empty() || q.quit) bits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  for (const MSG& m : q.input)
    bits |= (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ? QS_KEY
            : m.message == WM_MOUSEMOVE                            ? QS_MOUSEMOVE
                                                                   : QS_MOUSEBUTTON;
  if (FindPaintWindow(Find(St().desktop), q.id, nullptr)) bits |= QS_PAINT;
  ULONGLONG now = GetTickCount64();
  for (const Timer& t : St().timers)
    if (t.thread == q.id && now >= t.due) bits |= QS_TIMER;
  return bits;
}

}  // namespace vx::win32::detail

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == HWND_BROADCAST) {
    std::vector<HWND> tops;
    {
      Lock lock(St().mutex);
      // Copied, because procedures run without the lock and may create or destroy top-level
      // windows during the loop.
      tops = Find(St().desktop)->children;
    }
    for (HWND h : tops) SendMessageW(h, message, wParam, lParam);
    return 0;
  }
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  DWORD me = GetCurrentThreadId();
  // A direct call on the same thread; queueing the message would leave the thread waiting for
  // itself.
  if (w->thread == me || w->thread == 0) {
    lock.unlock();
    return CallProcedure(window, message, wParam, lParam);
  }
  ThreadQueue* target = QueueOf(w->thread);
  if (target == nullptr) return 0;
  auto m = std::make_shared<SentMessage>();
  m->hwnd = window;
  m->message = message;
  m->wParam = wParam;
  m->lParam = lParam;
  m->sender = me;
  QueueSent(*target, m);
  ThreadQueue& own = CurrentQueue();
  while (!m->done) {
    // While waiting, this thread goes on answering messages sent to it. Otherwise two threads
    // sending to each other would wait forever.
    if (!own.sent.empty()) {
      HandleSentMessages(lock, own);
      continue;
    }
    St().cv.wait(lock);
  }
  return m->result;
}

// Like SendMessageW on the caller's own thread, but for another thread it queues the message and
// returns without the result.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return FALSE;
  if (w->thread == GetCurrentThreadId() || w->thread == 0) {
    lock.unlock();
    CallProcedure(window, message, wParam, lParam);
    return TRUE;
  }
  ThreadQueue* target = QueueOf(w->thread);
  if (target == nullptr) return FALSE;
  auto m = std::make_shared<SentMessage>();
  m->hwnd = window;
  m->message = message;
  m->wParam = wParam;
  m->lParam = lParam;
  m->notify = true;
  m->sender = GetCurrentThreadId();
  QueueSent(*target, m);
  return TRUE;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a window the message goes to the calling thread's own queue, before the lock is taken
  // here.
  if (window == nullptr) return PostThreadMessageW(GetCurrentThreadId(), message, wParam, lParam);
  Lock lock(St().mutex);
  std::vector<HWND> targets;
  if (window == HWND_BROADCAST)
    targets = Find(St().desktop)->children;
  else
    targets.push_back(window);
  for (HWND h : targets) {
    Window* w = FindOrFail(h);
    if (w == nullptr) return FALSE;
    ThreadQueue* q = QueueOf(w->thread);
    if (q == nullptr) continue;
    q->posted.push_back(MakeMessage(h, message, wParam, lParam));
    q->newBits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  }
  WakeAll();
  return TRUE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  Lock lock(St().mutex);
  // CurrentQueue serves the calling thread; for another one a missing queue is an error.
  ThreadQueue* q = threadId == GetCurrentThreadId() ? &CurrentQueue() : QueueOf(threadId);
  if (q == nullptr) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  q->posted.push_back(MakeMessage(nullptr, message, wParam, lParam));
  q->newBits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  WakeAll();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  q.quit = true;
  q.quitCode = exitCode;
  q.newBits |= QS_POSTMESSAGE;
  WakeAll();
}

BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
  Lock lock(St().mutex);
  if (window != nullptr && window != reinterpret_cast<HWND>(-1) && Find(window) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    // Neither TRUE nor FALSE: a loop that tests the result for non-zero carries on after this
    // error.
    return -1;
  }
  ThreadQueue& q = CurrentQueue();
  MSG m{};
  // The time limit is there for timers and hover, which fall due without anyone signalling the
  // condition variable.
  while (!PeekCore(&m, window, filterMin, filterMax, PM_REMOVE, lock)) {
    q.waiting = true;
    St().cv.wait_for(lock, NextDue(q.id));
    q.waiting = false;
  }
  Record(q, m);
  if (message != nullptr) *message = m;
  return m.message != WM_QUIT;
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  Lock lock(St().mutex);
  MSG m{};
  if (!PeekCore(&m, window, filterMin, filterMax, remove, lock)) return FALSE;
  // A message that was merely looked at does not change what GetMessagePos and GetMessageTime
  // report.
  if (remove & PM_REMOVE) Record(CurrentQueue(), m);
  if (message != nullptr) *message = m;
  return TRUE;
}

BOOL WaitMessage() {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  for (;;) {
    HandleSentMessages(lock, q);
    GenerateHover(q);
    // Sent messages have just been handled and do not count as a reason to return; anything else
    // that is waiting does.
    if (QueueBits(q) & ~static_cast<DWORD>(QS_SENDMESSAGE)) return TRUE;
    q.waiting = true;
    St().cv.wait_for(lock, NextDue(q.id));
    q.waiting = false;
  }
}

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
  Lock lock(St().mutex);
  wchar_t ch = 0;
  if (!CharForKey(static_cast<UINT>(message->wParam), message->lParam, ch)) return FALSE;
  Window* w = Find(message->hwnd);
  if (w == nullptr) return FALSE;
  ThreadQueue* q = QueueOf(w->thread);
  if (q == nullptr) return FALSE;
  UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  LPARAM lParam = message->lParam & 0xFFFFFFFF;
  // Put at the front, so the character arrives before messages that were already posted and keeps
  // its place right after its key.
  q->posted.push_front(MakeMessage(message->hwnd, charMessage, static_cast<WPARAM>(ch), lParam));
  WakeAll();
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* message) {
  if (message == nullptr) return 0;
  // Checked before the window, because a timer with a callback need not have one. The callback
  // travels in lParam, where TakeTimer put it.
  if (message->message == WM_TIMER && message->lParam != 0) {
    reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
    return 0;
  }
  if (message->hwnd == nullptr) return 0;
  {
    Lock lock(St().mutex);
    Window* w = Find(message->hwnd);
    if (w == nullptr) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    // A window procedure runs on the thread that owns the window, so a message for another
    // thread's window is refused.
    if (w->thread != GetCurrentThreadId()) {
      SetLastError(ERROR_MESSAGE_SYNC_ONLY);
      return 0;
    }
  }
  return CallProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

UINT RegisterWindowMessageW(LPCWSTR name) {
  if (name == nullptr || name[0] == L'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Lock lock(St().mutex);
  auto& names = St().registeredMessages;
  // The number is the position in the list, so entries must never move: the third name is 0xC002.
  // The same name in different case gets the same number.
  for (size_t i = 0; i < names.size(); ++i)
    if (EqualNoCase(names[i], name)) return static_cast<UINT>(0xC000 + i);
  // With 0x4000 names the last number is 0xFFFF, the end of the range.
  if (names.size() >= 0x4000) return 0;
  names.emplace_back(name);
  return static_cast<UINT>(0xC000 + names.size() - 1);
}

BOOL InSendMessage() { return InSendMessageEx(nullptr) != ISMEX_NOSEND; }

DWORD InSendMessageEx(LPVOID) {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  // A task from PumpThreadMessages runs through the same stack but is not a message, so it counts
  // as no send.
  if (q.handling.empty() || q.handling.back()->task) return ISMEX_NOSEND;
  const auto& m = q.handling.back();
  return m->notify ? ISMEX_NOTIFY : ISMEX_SEND;
}

// Lets the sender go on with this result while the procedure is still running. Fails outside a
// sent message and on a second reply.
BOOL ReplyMessage(LRESULT result) {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  if (q.handling.empty() || q.handling.back()->done || q.handling.back()->task) return FALSE;
  q.handling.back()->result = result;
  q.handling.back()->done = true;
  WakeAll();
  return TRUE;
}

DWORD GetMessagePos() {
  Lock lock(St().mutex);
  return CurrentQueue().messagePos;
}

LONG GetMessageTime() {
  Lock lock(St().mutex);
  return CurrentQueue().messageTime;
}

// The high word holds what arrived since the last call, the low word what is waiting now. With
// QS_KEY (1) and one unread key, the first call gives 0x00010001 and the next 0x00000001.
DWORD GetQueueStatus(UINT flags) {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  DWORD now = QueueBits(q) & flags;
  DWORD fresh = q.newBits & flags;
  // The bits asked for are cleared and the others are kept for a later call.
  q.newBits &= ~flags;
  return (fresh << 16) | now;
}

namespace vx::win32 {

void SetMessageFilter(MessageFilter filter) {
  Lock lock(St().mutex);
  St().filter = std::move(filter);
}

void ProcessMessage(MSG& message) {
  MessageFilter filter;
  HWND dialog = nullptr;
  {
    Lock lock(St().mutex);
    // The filter is copied so that it can run without the lock and may itself call functions that
    // take it. While one is set, dialog keys are left to it.
    filter = St().filter;
    if (!filter) {
      // The outermost dialog the window lies in takes its keys, as the
      // message loop of a dialog does.
      for (Window* w = Find(message.hwnd); w != nullptr && w->handle != St().desktop; w = Find(w->parent)) {
        if (ClassIs(w, WC_DIALOG)) dialog = w->handle;
        // A window without WS_CHILD ends the walk after its own check, so a dialog's owner is not
        // taken for its parent.
        if (!(w->style & WS_CHILD)) break;
      }
    }
  }
  if (filter) {
    if (filter(message)) return;
  } else if (dialog != nullptr && IsDialogMessageW(dialog, &message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int PumpMessages() {
  int count = 0;
  MSG m{};
  // The limit ends the call even if handling messages keeps producing new ones.
  while (count < 100000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // Fetching WM_QUIT cleared the flag, so it is set again for the outer message loop.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    ProcessMessage(m);
    ++count;
  }
  return count;
}

// Has another thread empty its queue and waits for that. For the calling thread the pumping
// happens directly and the timeout is not used.
BOOL PumpThreadMessages(DWORD threadId, DWORD timeoutMs) {
  if (threadId == GetCurrentThreadId()) {
    PumpMessages();
    return TRUE;
  }
  Lock lock(St().mutex);
  ThreadQueue* target = QueueOf(threadId);
  if (target == nullptr) return FALSE;
  auto m = std::make_shared<SentMessage>();
  // Captures nothing, so it can still run after this call has timed out and returned; the message
  // stays in the target's queue.
  m->task = [] { PumpMessages(); };
  m->sender = GetCurrentThreadId();
  QueueSent(*target, m);
  ThreadQueue& own = CurrentQueue();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!m->done) {
    if (!own.sent.empty()) {
      HandleSentMessages(lock, own);
      continue;
    }
    // The deadline is looked at when waiting, so handling messages sent to this thread can take
    // the call past it.
    if (St().cv.wait_until(lock, deadline) == std::cv_status::timeout && !m->done) {
      m->notify = true;
      return FALSE;
    }
  }
  return TRUE;
}

// Copies the posted messages and leaves the queue as it is; input, quit, paint and timers are not
// included.
std::vector<MSG> PeekPostedMessages() {
  Lock lock(St().mutex);
  ThreadQueue& q = CurrentQueue();
  return std::vector<MSG>(q.posted.begin(), q.posted.end());
}

}  // namespace vx::win32
