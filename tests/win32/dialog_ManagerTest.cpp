// The dialog manager: dialogs from templates of a resource module, their
// controls in pixels, DefDlgProcW and modal dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ResourceFiles.h"
#include "TempDir.h"
#include "win32/controls/button.h"
#include "win32/controls/edit.h"
#include "win32/dialog.h"
#include "win32/modules.h"
#include "win32/windows.h"

namespace {

// Template 100 is shared by most tests below. The order of its controls is the tab order, and the
// static text is no tab stop, so the edit 760 comes first and the check box 761 second. Moving a
// control or changing the font changes the pixel and focus expectations.
constexpr char kScript[] = R"(
100 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "打印"
FONT 9, "宋体"
BEGIN
  LTEXT "份数:", -1, 7, 9, 30, 8
  EDITTEXT 760, 40, 7, 40, 14, ES_AUTOHSCROLL
  AUTOCHECKBOX "打印到文件", 761, 7, 30, 80, 10
  DEFPUSHBUTTON "确定", IDOK, 90, 80, 50, 14
  PUSHBUTTON "取消", IDCANCEL, 143, 80, 50, 14
END
)";

// Holds what LoggingProc saw and the two switches that steer it. A switch has to be set before the
// dialog is created, because WM_INITDIALOG arrives inside CreateDialogParamW.
struct DialogLog {
  std::vector<UINT> messages;
  HWND initFocus = nullptr;
  LPARAM initParam = 0;
  // The answer to WM_INITDIALOG: TRUE lets the dialog manager place the focus, FALSE says the
  // procedure has dealt with it.
  INT_PTR initAnswer = TRUE;
  std::vector<WORD> commands;
  bool endOnCommand = true;
};

// A dialog procedure is a plain function, so it reaches the running test's log through this
// pointer. It is set at the end of SetUp and null again from the start of TearDown.
DialogLog* g_log = nullptr;

// Records each message before acting on it. Apart from WM_INITDIALOG and a command that ends the
// dialog, it answers FALSE, which leaves the message to the default dialog handling.
INT_PTR CALLBACK LoggingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!g_log) return FALSE;
  g_log->messages.push_back(message);
  if (message == WM_INITDIALOG) {
    g_log->initFocus = reinterpret_cast<HWND>(wParam);
    g_log->initParam = lParam;
    return g_log->initAnswer;
  }
  if (message == WM_COMMAND) {
    // Just the control id is kept and the notification code in the high word is dropped, so focus
    // notifications of the edit are logged as 760 beside the button commands.
    g_log->commands.push_back(LOWORD(wParam));
    if (g_log->endOnCommand && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
      // 42 and 7 differ from the ids IDOK (1) and IDCANCEL (2), so a modal result can't be
      // mistaken for the command id.
      EndDialog(dialog, LOWORD(wParam) == IDOK ? 42 : 7);
      return TRUE;
    }
  }
  return FALSE;
}

class DialogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vx::win32::ResetWindowSystem();
    vx::win32::ResetModules();
    vx::win32::SetMessageFilter(nullptr);
    vx::test::WriteResourceModule(dir.path() / "dialogs.dll", kScript);
    module = LoadLibraryW(dir.wide("dialogs.dll").c_str());
    // A failed load ends SetUp here, the test body is skipped and g_log stays null.
    ASSERT_NE(module, nullptr);
    g_log = &log;
  }
  void TearDown() override {
    // The log is detached first, so a message delivered during the resets is not recorded.
    g_log = nullptr;
    vx::win32::ResetWindowSystem();
    vx::win32::ResetModules();
  }

  // Gives a control's rectangle in the client pixels of its dialog. MapWindowPoints treats the
  // RECT as two points, hence the count of 2, and the result does not depend on where the dialog
  // stands on the screen.
  RECT ChildRect(HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
  }

  // Destroyed after TearDown has run, so the modules are reset before the folder object goes.
  vx::test::TempDir dir;
  HMODULE module = nullptr;
  DialogLog log;
};

TEST_F(DialogManagerTest, ControlsComeFromTheTemplateInPixels) {
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 99);
  ASSERT_NE(dialog, nullptr);
  wchar_t text[32] = {};
  GetClassNameW(dialog, text, 32);
  EXPECT_STREQ(text, WC_DIALOG);
  GetWindowTextW(dialog, text, 32);
  EXPECT_STREQ(text, L"打印");
  // The template's style has no WS_VISIBLE, so creation alone leaves the dialog hidden.
  EXPECT_FALSE(IsWindowVisible(dialog));

  // 9 points at 96 dpi is 12 pixels: base units 6 x 12.
  const SIZE units = vx::win32::DialogBaseUnits(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  EXPECT_EQ(units.cx, 6);
  EXPECT_EQ(units.cy, 12);
  RECT client{};
  GetClientRect(dialog, &client);
  // 200 x 6 / 4 is 300 and 100 x 12 / 8 is 150. The template's size is that of the client area, so
  // the caption comes on top of it.
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 150);

  struct Expect {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    RECT rect;
  };
  // Edges in client pixels, with halves rounded up. For 760, the left edge is 40 x 6 / 4 = 60, the
  // top 7 x 12 / 8 = 10.5, so 11, and the height 14 x 12 / 8 = 21, which puts the bottom at 32.
  const Expect controls[] = {
      {760, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {60, 11, 120, 32}},
      {761, L"Button", L"打印到文件", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {11, 45, 131, 60}},
      {IDOK, L"Button", L"确定", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, {135, 120, 210, 141}},
  };
  for (const Expect& c : controls) {
    SCOPED_TRACE(c.id);
    HWND control = GetDlgItem(dialog, c.id);
    ASSERT_NE(control, nullptr);
    GetClassNameW(control, text, 32);
    EXPECT_STREQ(text, c.className);
    GetWindowTextW(control, text, 32);
    EXPECT_STREQ(text, c.text);
    // The mask drops bits of the high word that the table doesn't list, so additional window
    // styles are tolerated. The low word, which holds the control's own styles, has to match
    // exactly, and a listed bit that is missing still fails.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & ~static_cast<DWORD>(0xFFFF0000 & ~c.style),
              c.style);
    const RECT r = ChildRect(dialog, c.id);
    EXPECT_EQ(r.left, c.rect.left);
    EXPECT_EQ(r.top, c.rect.top);
    EXPECT_EQ(r.right, c.rect.right);
    EXPECT_EQ(r.bottom, c.rect.bottom);
    // The dialog and its controls answer with the same font handle.
    EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), SendMessageW(dialog, WM_GETFONT, 0, 0));
  }
  // The same rounding through the API: 7 becomes 10.5 and then 11, 9 becomes 13.5 and then 14, 37
  // becomes 55.5 and then 56.
  RECT mapped{7, 9, 37, 17};
  ASSERT_TRUE(MapDialogRect(dialog, &mapped));
  EXPECT_EQ(mapped.left, 11);
  EXPECT_EQ(mapped.top, 14);
  EXPECT_EQ(mapped.right, 56);
  EXPECT_EQ(mapped.bottom, 26);

  // WM_INITDIALOG after the controls, with the first tab stop and the
  // parameter.
  EXPECT_EQ(log.initFocus, GetDlgItem(dialog, 760));
  EXPECT_EQ(log.initParam, 99);
  DestroyWindow(dialog);
}

// The two calls report failure differently: the modeless one gives null, the modal one -1. The
// window count shows that no half-built dialog stays behind.
TEST_F(DialogManagerTest, MissingTemplateMakesNoDialog) {
  EXPECT_EQ(CreateDialogParamW(module, MAKEINTRESOURCEW(555), nullptr, &LoggingProc, 0), nullptr);
  EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(555), nullptr, &LoggingProc, 0), -1);
  EXPECT_EQ(vx::win32::WindowCount(), 0);
}

TEST_F(DialogManagerTest, DefaultButtonFollowsSetDefId) {
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 0);
  ASSERT_NE(dialog, nullptr);
  // The low word is the id of the default button, here from the template's DEFPUSHBUTTON, and the
  // high word says that there is one.
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  SendMessageW(dialog, DM_SETDEFID, IDCANCEL, 0);
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
  // Changing the id also has to restyle both buttons. The mask leaves just the button type, since
  // the other style bits don't matter here.
  EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  DestroyWindow(dialog);
}

TEST_F(DialogManagerTest, ShownDialogFocusesAndNavigates) {
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 0);
  ASSERT_NE(dialog, nullptr);
  vx::win32::ShowDialog(dialog);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 760));
  // With lParam 0, wParam is a direction: 0 goes to the next tab stop and nonzero to the previous
  // one. With lParam TRUE, as in the last call, wParam is the handle of the control to focus.
  SendMessageW(dialog, WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 761));
  SendMessageW(dialog, WM_NEXTDLGCTL, 1, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 760));
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
  DestroyWindow(dialog);
}

TEST_F(DialogManagerTest, InitDialogFalseLeavesTheFocusAlone) {
  log.initAnswer = FALSE;
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 0);
  ASSERT_NE(dialog, nullptr);
  // Without a kept control the first tab item gets it on activation.
  SetFocus(nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  DestroyWindow(dialog);
}

// A key, the command it should turn into and the value with which LoggingProc then ends the
// dialog.
struct KeyCase {
  const char* name;
  int key;
  INT_PTR result;
  WORD command;
};

TEST_F(DialogManagerTest, ModalLoopEndsOnEnterAndEscape) {
  const KeyCase cases[] = {{"enter", VK_RETURN, 42, IDOK}, {"escape", VK_ESCAPE, 7, IDCANCEL}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in place, so g_log still points at it, and the commands of the previous key are
    // gone.
    log = DialogLog{};
    HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 0);
    ASSERT_NE(dialog, nullptr);
    // The key waits in the queue until the loop takes it.
    PostMessageW(GetDlgItem(dialog, 760), WM_KEYDOWN, static_cast<WPARAM>(c.key), 0);
    // The key is posted to the edit, but Enter has to reach the default button and Escape the
    // Cancel button. LoggingProc then ends the dialog with 42 or 7.
    EXPECT_EQ(vx::win32::RunModalLoop(dialog), c.result);
    // The edit's focus notifications come too; the key gives one button command.
    EXPECT_EQ(std::count(log.commands.begin(), log.commands.end(), c.command), 1);
    // The loop hides the dialog and leaves destroying it to the caller, whereas DialogBoxParamW
    // does both.
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowVisible(dialog));
    DestroyWindow(dialog);
  }
}

TEST_F(DialogManagerTest, CloseBoxIsCancel) {
  HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, &LoggingProc, 0);
  ASSERT_NE(dialog, nullptr);
  // The close command has to become an IDCANCEL command, which LoggingProc answers by ending the
  // dialog with 7.
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(vx::win32::RunModalLoop(dialog), 7);
  // A disabled Cancel button keeps the dialog open.
  log.commands.clear();
  EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  // Delivers what WM_CLOSE may have posted, so the empty log also rules out a command still
  // waiting in the queue.
  vx::win32::PumpMessages();
  EXPECT_TRUE(log.commands.empty());
  DestroyWindow(dialog);
}

TEST_F(DialogManagerTest, DialogBoxDisablesTheOwnerAndDestroysTheDialog) {
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof(cls);
  cls.lpfnWndProc = DefWindowProcW;
  cls.lpszClassName = L"OwnerTest";
  RegisterClassExW(&cls);
  HWND owner = CreateWindowExW(0, L"OwnerTest", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
  log.endOnCommand = true;
  // The first message the loop handles ends the dialog from inside it.
  bool ownerDisabled = false;
  // A lambda converts to a DLGPROC only without captures, so it reaches the test's locals through
  // statics. They are set before the dialog starts and point at this run's variables.
  static bool* s_disabled = nullptr;
  static HWND s_owner = nullptr;
  s_disabled = &ownerDisabled;
  s_owner = owner;
  const DLGPROC proc = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      // Posted, not sent: the message waits until the modal loop runs, and by then the owner must
      // be disabled.
      PostMessageW(dialog, WM_APP, 0, 0);
      return TRUE;
    }
    if (message == WM_APP) {
      *s_disabled = !IsWindowEnabled(s_owner);
      EndDialog(dialog, 5);
      return TRUE;
    }
    return FALSE;
  };
  // The count includes the owner, so the same number afterwards means that the dialog and its
  // controls are gone.
  const int before = vx::win32::WindowCount();
  EXPECT_EQ(DialogBoxParamW(module, MAKEINTRESOURCEW(100), owner, proc, 0), 5);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(vx::win32::WindowCount(), before);
  DestroyWindow(owner);
}

TEST_F(DialogManagerTest, IndirectTemplateBuiltInCode) {
  vx::win32::DialogTemplate t;
  // DS_SETFONT announces the point size and typeface that are set below.
  t.style = WS_POPUP | DS_SETFONT;
  t.cx = 40;
  t.cy = 20;
  t.pointSize = 8;
  t.typeface = L"MS Shell Dlg";
  vx::win32::DialogItemTemplate button;
  button.windowClass = vx::win32::TemplateId::Ordinal(DLGITEM_BUTTON);
  button.title = vx::win32::TemplateId::Named(L"Go");
  button.id = 12;
  button.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
  button.cx = 20;
  button.cy = 10;
  t.items.push_back(button);
  // Kept in a variable because the create call reads the template through a bare pointer into it.
  const std::vector<BYTE> bytes = vx::win32::WriteDialogTemplate(t);
  HWND dialog = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), nullptr,
                                           &LoggingProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND control = GetDlgItem(dialog, 12);
  ASSERT_NE(control, nullptr);
  RECT r{};
  GetClientRect(control, &r);
  // 8 points: 11 pixels high, 6 wide: 20 x 10 units are 30 x 14 pixels.
  EXPECT_EQ(r.right, 30);
  // The height is 10 x 11 / 8 = 13.75, rounded to 14.
  EXPECT_EQ(r.bottom, 14);
  DestroyWindow(dialog);
}

}  // namespace
