// The terminal user's answers: lines read for command-line prompts (text,
// keywords, numbers, points, distances), message boxes, task dialogs, file
// dialogs, a tray balloon and its menu, and a dialog driven by action lines,
// until the input ends.
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "host/command_line.h"
#include "host/startup.h"
#include "user/terminal_user.h"
#include "user/window_hooks.h"
#include "win32/controls/combobox.h"
#include "win32/controls/listbox.h"
#include "win32/dialog.h"
#include "win32/messages.h"
#include "win32/modules.h"
#include "win32/resource_compiler.h"
#include "win32/window.h"

namespace {

// A dialog with a control of each kind the terminal acts on.
constexpr char kDialogScript[] = R"(#pragma code_page(65001)
100 DIALOGEX 0, 0, 240, 160
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "打印"
FONT 9, "宋体"
BEGIN
  LTEXT "&Name:", -1, 7, 9, 50, 8
  EDITTEXT 1001, 60, 7, 120, 14, ES_AUTOHSCROLL
  COMBOBOX 1002, 60, 26, 120, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
  COMBOBOX 1003, 60, 44, 120, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP
  AUTOCHECKBOX "Plot to &file", 1004, 7, 62, 80, 10
  AUTORADIOBUTTON "&Portrait", 1005, 14, 76, 60, 10, WS_GROUP | WS_TABSTOP
  AUTORADIOBUTTON "&Landscape", 1006, 14, 88, 60, 10
  LISTBOX 1007, 124, 62, 100, 40, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP
  PUSHBUTTON "&More...", 1008, 186, 7, 47, 14
  DEFPUSHBUTTON "OK", IDOK, 129, 140, 50, 14
  PUSHBUTTON "Cancel", IDCANCEL, 183, 140, 50, 14
END
)";

// Loaded once by LLVMFuzzerInitialize and kept for the whole process; each round of questions
// makes its dialog from it.
HMODULE g_dialogs = nullptr;

// Fills both combo boxes and the list box with the same three items, so action lines have
// something to select. The dialog is modeless, so OK and Cancel end it with DestroyWindow;
// EndDialog is for modal ones.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    for (const wchar_t* item : {L"None", L"DWG To PDF.pc3", L"PublishToWeb PNG.pc3"}) {
      SendDlgItemMessageW(dialog, 1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      SendDlgItemMessageW(dialog, 1003, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      SendDlgItemMessageW(dialog, 1007, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    DestroyWindow(dialog);
    return TRUE;
  }
  return FALSE;
}

// One round of every kind of question, in a fixed order, each taking its answer from the input.
// The answers themselves are not checked: the round passes if nothing crashes. The vxed prompts
// are not handed `user`, so it must already be the current user.
void AskEverything(vx::user::TerminalUser& user) {
  wchar_t text[256];
  // Words before the underscore are what the user types, those after it what the program gets
  // back. The setting holds for the next prompt only, so it must directly precede vxedGetKword.
  vxedInitGet(0, L"PDF PNG LWeight _PDF PNG LWeight");
  vxedGetKword(L"Kind: ", text);
  // With 1 the answer may contain spaces; with 0, on the next line, a space ends it.
  vxedGetString(1, L"Name: ", text);
  vxedGetString(0, L"Word: ", text);
  int number = 0;
  vxedGetInt(L"Copies: ", &number);
  double real = 0, point[3] = {}, base[3] = {1, 2, 0};
  vxedGetReal(L"Scale: ", &real);
  vxedGetPoint(nullptr, L"Corner: ", point);
  vxedGetCorner(base, L"Other corner: ", point);
  vxedGetDist(base, L"Distance: ", &real);
  // 0x23 is 0x20, the question icon, plus 3, the Yes, No and Cancel buttons.
  user.answerMessageBox({L"Plot", L"Save changes?", 0x23});  // MB_YESNOCANCEL | MB_ICONQUESTION
  vx::user::TaskDialogQuestion task;
  task.title = L"Plot";
  task.mainInstruction = L"Plot to file?";
  // One link without a note and one with, so both shapes are presented.
  task.commandLinks = {{101, L"Continue", L""}, {102, L"Stop", L"explained"}};
  task.commonButtons = 8;  // TDCBF_CANCEL_BUTTON
  task.cancellable = true;
  task.verificationText = L"Always";
  user.answerTaskDialog(task);
  vx::user::FileDialogQuestion file;
  file.caption = L"Save";
  file.save = true;
  file.initialName = L"plot.pdf";
  file.initialFolder = L".";
  user.answerFileDialog(file);
  user.answerBalloon({L"Plot and Publish Job Complete", L"No errors or warnings found", L"Click to view"});
  user.answerMenu({{{51001, L"Cancel Sheet...", false, false},
                    {51003, L"View Plot and Publish Detail...", true, false},
                    {51005, L"Enable Balloon Notification", true, true}}});
  if (HWND dialog = CreateDialogParamW(g_dialogs, MAKEINTRESOURCEW(100), nullptr, DialogProc, 0)) {
    user.runDialog(vx::user::DialogQuestionFor(dialog));
    // DialogProc has already destroyed the window if an answer pressed OK or Cancel; otherwise it
    // is still open and would pile up round after round.
    if (IsWindow(dialog)) DestroyWindow(dialog);
  }
}

}  // namespace

// The fuzzer calls this once, before the first input. Any failure here is one of setup, not of an
// input, so it aborts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Snapshots and file answers land in the scratch folder.
  if (::chdir(vx::fuzz::ScratchFolder().c_str()) != 0) std::abort();
  std::vector<vx::win32::ResourceError> errors;
  // The script is compiled in memory, written out as a resource file and loaded as a module,
  // because CreateDialogParamW finds a template by module and id.
  auto entries = vx::win32::CompileResourceScript(kDialogScript, L".", errors);
  if (!entries) std::abort();
  const std::vector<BYTE> bytes = vx::win32::WriteResourceFile(*entries);
  const std::string path = vx::fuzz::ScratchFile("dialogs.dll", bytes.data(), bytes.size());
  g_dialogs = LoadLibraryW(vx::Utf8ToWide(path).c_str());
  if (!g_dialogs) std::abort();
  vx::host::ResetHost();
  return 0;
}

// Repeats whole rounds until the input is used up. A round that runs out of lines midway still
// asks its remaining questions, so the prompts also meet the end of input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  vx::user::TerminalUser user(in, out, true);
  vx::user::SetCurrent(&user);
  while (in.good() && in.peek() != EOF) AskEverything(user);
  // `user` lives on this stack frame, so the global pointer to it must be cleared before
  // returning.
  vx::user::SetCurrent(nullptr);
  return 0;
}
