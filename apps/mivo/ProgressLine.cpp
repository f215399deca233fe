/*
 * Follows the plot module's progress window through window events and shows its state as text on
 * the terminal. OnEvent passes events to the live ProgressLine; Handle adopts the window when it
 * is shown, waits for a bar to move and then has Update read the controls and print. Hiding or
 * destroying the window leads to Finish, which makes the object ready for the next one. Handle and
 * the destructor hold m_lock while they touch this state.
 */
#include "ProgressLine.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "win32/controls/progress.h"
#include "win32/window.h"

namespace {

// The controls of the plot module's progress window (its dialog template).
constexpr int kSheetLine = 2108;
constexpr int kStatusLine = 2106;
constexpr int kSheetBar = 2031;
constexpr int kJobBar = 1608;

// The event callback has no parameter for user data, so it finds its object here. That allows one
// ProgressLine at a time.
std::atomic<ProgressLine*> g_line{nullptr};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  if (!window) return {};
  const int length = GetWindowTextLengthW(window);
  // One character more for the terminator; the text is then cut to the length actually copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

bool IsBar(HWND window) { return window && ClassOf(window) == L"msctls_progress32"; }

// A top-level dialog with the progress window's bars and status line.
bool IsProgressWindow(HWND window) {
  // #32770 is the class of standard Windows dialogs in general, so the control ids are what tell
  // this one apart.
  return GetAncestor(window, GA_ROOT) == window && ClassOf(window) == L"#32770" &&
         IsBar(GetDlgItem(window, kSheetBar)) && IsBar(GetDlgItem(window, kJobBar)) &&
         GetDlgItem(window, kStatusLine) != nullptr;
}

struct Bar {
  int low = 0, high = 0, pos = 0;
};

Bar ReadBar(HWND bar) {
  PBRANGE range{};
  SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  return {range.iLow, range.iHigh, static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0))};
}

ProgressLine::State ReadState(HWND window) {
  ProgressLine::State state;
  state.caption = TextOf(window);
  // The job bar runs over the sheets: its position is the sheet's index.
  const Bar job = ReadBar(GetDlgItem(window, kJobBar));
  // At least one sheet, which also keeps the clamp's bounds in order. A job bar from 0 to 3 at
  // position 1 gives sheet 2 of 3; at position 3 the clamp holds it at 3 of 3.
  state.sheets = std::max(1, job.high - job.low);
  state.sheet = std::clamp(job.pos - job.low + 1, 1, state.sheets);
  state.sheetLine = TextOf(GetDlgItem(window, kSheetLine));
  const Bar sheet = ReadBar(GetDlgItem(window, kSheetBar));
  // An empty range gives 0 instead of a division by zero. With a range of 0 to 200, position 50
  // gives 25.
  state.percent = sheet.high > sheet.low
                      ? static_cast<int>((static_cast<long long>(sheet.pos) - sheet.low) * 100 / (sheet.high - sheet.low))
                      : 0;
  state.status = TextOf(GetDlgItem(window, kStatusLine));
  return state;
}

// What a transcript line is printed for.
bool Differs(const ProgressLine::State& a, const ProgressLine::State& b) {
  // Percent counts in steps of ten: 41 to 49 prints nothing new, 49 to 50 does.
  return a.sheet != b.sheet || a.sheets != b.sheets || a.sheetLine != b.sheetLine || a.status != b.status ||
         a.percent / 10 != b.percent / 10;
}

int TerminalColumns() {
  winsize size{};
  // 80 columns are assumed when the output is no terminal or reports no width.
  return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

}  // namespace

ProgressLine::ProgressLine(vx::user::TerminalUser& user, bool rewrite) : m_user(user), m_rewrite(rewrite) {
  // Set before the hook exists, so that the first event already finds its object.
  g_line = this;
  // In context: the window's own thread tells us, while the window is as
  // the event says.
  m_hook = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_VALUECHANGE, nullptr, &ProgressLine::OnEvent, 0, 0,
                           WINEVENT_INCONTEXT);
}

ProgressLine::~ProgressLine() {
  // Events are cut off before the lock is taken; taking it then waits for a Handle call that still
  // holds it.
  if (m_hook) UnhookWinEvent(m_hook);
  g_line = nullptr;
  std::lock_guard<std::mutex> guard(m_lock);
  Finish();
}

// Caption "Plot", sheet 2 of 3 at 40 percent gives "[Plot] Sheet 2 of 3 | 40%". An empty status or
// sheet line is left out together with its separator.
std::wstring ProgressLine::Format(const State& state) {
  // What matters most first: a narrow terminal cuts the end off.
  std::wstring line = L"[" + state.caption + L"] Sheet " + std::to_wstring(state.sheet) + L" of " +
                      std::to_wstring(state.sheets) + L" | " + std::to_wstring(state.percent) + L"%";
  if (!state.status.empty()) line += L" | " + state.status;
  if (!state.sheetLine.empty()) line += L" | " + state.sheetLine;
  return line;
}

void CALLBACK ProgressLine::OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD) {
  if (ProgressLine* line = g_line) line->Handle(event, window);
}

void ProgressLine::Handle(DWORD event, HWND window) {
  std::lock_guard<std::mutex> guard(m_lock);
  // While one window is followed, others are ignored. The test runs on show because it needs the
  // dialog's controls to exist.
  if (event == EVENT_OBJECT_SHOW && !m_window && IsProgressWindow(window)) {
    m_window = window;
    m_started = m_printed = false;
    return;
  }
  if (!m_window) return;
  // Whichever of the two events comes first clears m_window, so the other one stops at the check
  // above.
  if (window == m_window && (event == EVENT_OBJECT_HIDE || event == EVENT_OBJECT_DESTROY)) {
    Finish();
    return;
  }
  const bool own = window == m_window || GetParent(window) == m_window;
  if (!own || (event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_VALUECHANGE)) return;
  // Until a bar moves the owner is still giving the window its texts.
  if (event == EVENT_OBJECT_VALUECHANGE && IsBar(window)) m_started = true;
  if (m_started) Update();
}

void ProgressLine::Update() {
  const State state = ReadState(m_window);
  if (m_rewrite) {
    if (m_printed && state == m_last) return;
    std::wstring line = Format(state);
    // The last column stays free: 80 columns leave room for 79 characters. Very narrow terminals
    // still get 10.
    const size_t room = static_cast<size_t>(std::max(TerminalColumns() - 1, 10));
    if (line.size() > room) line.resize(room);  // a wrapped line cannot be rewritten
    m_user.rewriteLine(line);
  } else {
    if (m_printed && !Differs(state, m_last)) return;
    m_user.freshLine();
    m_user.print(Format(state) + L"\n");
  }
  // Reached only after output, so the next comparison is with what was last printed, not with the
  // last event.
  m_last = state;
  m_printed = true;
}

// Callers already hold m_lock; a std::mutex must not be locked twice by one thread, so it is not
// taken here.
void ProgressLine::Finish() {
  // Only the rewritten line is wiped; transcript lines stay as a record.
  if (m_rewrite && m_printed) m_user.clearRewrittenLine();
  m_window = nullptr;
  m_started = m_printed = false;
}
