#pragma once
// What the program asks the person in front of it, and what comes back.
// The host builds these from its prompts, message boxes, task dialogs and
// file dialogs; a User answers them.
#include <string>
#include <vector>

#include "win32/handles.h"

namespace vx::user {

enum class QuestionKind { Prompt, MessageBox, TaskDialog, FileDialog, Dialog, Balloon, Menu };

// "prompt", "message box", ... for reports.
const char* KindName(QuestionKind kind);

// A command-line prompt. `keywords` is the keyword list in force (empty when
// none), shown so that a person knows the choices; `flags` the VXRSG_* bits
// the program set for it with vxedInitGet.
struct PromptQuestion {
  std::wstring prompt;
  std::wstring keywords;
  int flags = 0;
};

// A message box; `flags` are the MB_* bits (buttons, icon, default button).
struct MessageBoxQuestion {
  std::wstring caption;
  std::wstring text;
  unsigned flags = 0;
};

struct TaskDialogButton {
  int id = 0;
  std::wstring text;
  std::wstring explanation;
};

// A task dialog. Choosing a common button answers its IDOK/IDYES/... id, a
// command link its own id.
struct TaskDialogQuestion {
  std::wstring title;
  std::wstring mainInstruction;
  std::wstring content;
  std::vector<TaskDialogButton> commandLinks;
  unsigned commonButtons = 0;  // TDCBF_* bits
  bool cancellable = false;    // Esc closes it with IDCANCEL
  std::wstring verificationText;  // empty: no check box
  bool verificationChecked = false;
};

struct TaskDialogAnswer {
  int button = 0;
  bool verificationChecked = false;
};

struct FileFilter {
  std::wstring description;
  std::wstring pattern;  // "*.dwg" or "*.jpg;*.jpeg"
};

struct FileDialogQuestion {
  bool save = false;  // a file to be created rather than an existing one
  std::wstring caption;
  std::wstring initialName;
  std::wstring initialFolder;
  std::vector<FileFilter> filters;
  bool multiSelect = false;
};

struct FileDialogAnswer {
  bool cancelled = true;
  std::vector<std::wstring> paths;
};

// A modal dialog window, shown and waiting for a person (user/window_hooks.h
// builds it from the dialog DoModal made). `window` is the live dialog that
// a user acts on through the robot (user/dialog_robot.h); a question without
// a window only asks for the end code.
struct DialogQuestion {
  DialogQuestion() = default;
  DialogQuestion(std::wstring caption, int templateId = 0, HWND window = nullptr, std::string className = {})
      : caption(std::move(caption)), templateId(templateId), window(window), className(std::move(className)) {}

  std::wstring caption;
  int templateId = 0;         // 0: not made from a numbered template
  HWND window = nullptr;
  std::string className;      // the run-time class, e.g. "CPropertySheet"; empty when unknown
};

// A balloon of the host's status-bar tray: it stays until the person clicks
// its link or it goes away.
struct BalloonQuestion {
  std::wstring title;
  std::wstring text;
  std::wstring link;  // empty: no link to click
};

// One item of a pop-up menu, as the person sees it ('&' mnemonics removed).
struct MenuChoice {
  unsigned id = 0;
  std::wstring text;
  bool enabled = true;
  bool checked = false;
};

// A pop-up menu opened for the person to pick from; separators and sub-menus
// are left out.
struct MenuQuestion {
  std::vector<MenuChoice> items;
};

// The items' texts, one a line, for reports and matching.
std::wstring MenuText(const MenuQuestion& question);

// Where a dialog comes from, for reports: "template 100, class CPlotDlg",
// either part alone, or empty when neither is known.
std::wstring DialogOrigin(const DialogQuestion& question);

// The ids of the buttons of a message box, in the order they are shown.
std::vector<int> MessageBoxButtons(unsigned flags);
// What Esc gives in a message box: IDCANCEL when it has a Cancel button, IDOK
// for an OK-only box; 0 when Esc does nothing there.
int MessageBoxEscapeAnswer(unsigned flags);
// The answer when a question is abandoned: the Esc answer, or the last button
// of a box that Esc cannot close (IDNO for Yes/No).
int MessageBoxCancelAnswer(unsigned flags);
// The ids of a task dialog's command links and common buttons, in that order.
std::vector<int> TaskDialogButtons(const TaskDialogQuestion& question);
// IDCANCEL for a cancellable task dialog, else its last button.
TaskDialogAnswer TaskDialogCancelAnswer(const TaskDialogQuestion& question);
// "ok", "cancel", "abort", "retry", "ignore", "yes", "no", "close", "help",
// "tryagain", "continue"; null for other ids.
const wchar_t* ButtonWord(int id);
// The id of a button word (without regard to case); 0 when unknown.
int ButtonFromWord(const std::wstring& word);

}  // namespace vx::user
