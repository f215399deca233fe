#pragma once
// The plot module's progress window, shown on the terminal as a line while
// a plot, preview or publish runs: the window's caption, which sheet of how
// many (its job bar), the sheet bar's percent, the status line and the
// sheet line, all read from the window itself as its window events report
// changes (win32/win_events.h).
//
// At a terminal the line is rewritten in place and taken away when the
// window goes. Elsewhere (a script's transcript, a pipe) a line is printed
// only when the sheet, the status or the percent's tens change, so that the
// transcript stays short and the same from run to run; the first line comes
// with the first move of a bar, once the window's owner has given it its
// texts.
#include <mutex>
#include <string>

#include "user/terminal_user.h"
#include "win32/win_events.h"

class ProgressLine {
 public:
  // `rewrite`: the output is a terminal. One at a time.
  ProgressLine(vx::user::TerminalUser& user, bool rewrite);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // What the window shows now, as one line.
  struct State {
    std::wstring caption;
    int sheet = 1;
    int sheets = 1;
    std::wstring sheetLine;
    int percent = 0;
    std::wstring status;
    bool operator==(const State&) const = default;
  };
  static std::wstring Format(const State& state);

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                               DWORD time);
  void Handle(DWORD event, HWND window);
  void Update();
  void Finish();

  vx::user::TerminalUser& m_user;
  bool m_rewrite;
  HWINEVENTHOOK m_hook = nullptr;
  std::mutex m_lock;
  HWND m_window = nullptr;  // the progress window followed now
  bool m_started = false;   // a bar has moved
  bool m_printed = false;
  State m_last;
};
