// CDialog: DoModal from a template of the current resource module, the
// modal runner, Enter / Esc, and data exchange on OK.
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace {

constexpr char kScript[] = R"(
100 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "打印"
FONT 9, "宋体"
BEGIN
  EDITTEXT 760, 40, 7, 40, 14, ES_AUTOHSCROLL
  AUTOCHECKBOX "打印到文件", 761, 7, 30, 80, 10
  DEFPUSHBUTTON "确定", IDOK, 90, 80, 50, 14
  PUSHBUTTON "取消", IDCANCEL, 143, 80, 50, 14
END
)";

class CCopiesDialog : public CDialog {
 public:
  CCopiesDialog() : CDialog(100) {}
  int m_copies = 3;
  int m_toFile = 1;
  int initCount = 0;
  int okCount = 0;
  bool postEnter = false;

 protected:
  BOOL OnInitDialog() override {
    ++initCount;
    CDialog::OnInitDialog();
    if (postEnter) ::PostMessageW(::GetDlgItem(m_hWnd, 760), WM_KEYDOWN, VK_RETURN, 0);
    return TRUE;
  }
  void OnOK() override {
    ++okCount;
    CDialog::OnOK();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 760, m_copies);
    DDV_MinMaxInt(dx, m_copies, 1, 99);
    DDX_Check(dx, 761, m_toFile);
  }
};

class DialogTest : public vx::test::MfcWindowTest {
 protected:
  void SetUp() override {
    MfcWindowTest::SetUp();
    UseResources(kScript);
    vx::mfc::SetMessageBoxHook([this](HWND, const std::wstring& text, const std::wstring&, UINT) {
      prompts.push_back(text);
      return IDOK;
    });
  }
  std::vector<std::wstring> prompts;
};

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  CDialog dialog(555);
  bool ran = false;
  vx::mfc::SetModalRunner([&](HWND) -> INT_PTR {
    ran = true;
    return IDOK;
  });
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_FALSE(ran);
  // A template of another module is not found either.
  AfxSetResourceHandle(nullptr);
  CCopiesDialog other;
  EXPECT_EQ(other.DoModal(), -1);
}

TEST_F(DialogTest, RunnerSeesTheInitialisedDialogAndEnterSavesTheData) {
  CCopiesDialog dialog;
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    EXPECT_EQ(dialog.m_hWnd, window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(dialog.initCount, 1);
    EXPECT_EQ(Text(GetDlgItem(window, 760)), L"3");
    EXPECT_EQ(IsDlgButtonChecked(window, 761), BST_CHECKED);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 760));
    SetWindowTextW(GetDlgItem(window, 760), L" 12 ");
    vx::win32::ClickButton(GetDlgItem(window, 761));
    vx::win32::KeyPress(VK_RETURN);
    EXPECT_TRUE(vx::win32::IsDialogEnded(window, nullptr));
    return 0;
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.okCount, 1);
  EXPECT_EQ(dialog.m_copies, 12);
  EXPECT_EQ(dialog.m_toFile, 0);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(vx::win32::WindowCount(), 0);
}

TEST_F(DialogTest, EscapeCancelsWithoutSaving) {
  CCopiesDialog dialog;
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    SetWindowTextW(GetDlgItem(window, 760), L"50");
    vx::win32::KeyPress(VK_ESCAPE);
    return 0;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.okCount, 0);
  EXPECT_EQ(dialog.m_copies, 3);
}

TEST_F(DialogTest, RefusedValueKeepsTheDialogOpen) {
  CCopiesDialog dialog;
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    HWND edit = GetDlgItem(window, 760);
    struct Try {
      const wchar_t* text;
      const wchar_t* prompt;
    };
    const Try tries[] = {{L"abc", L"Please enter an integer."}, {L"150", L"Please enter an integer between 1 and 99."}};
    for (const Try& t : tries) {
      prompts.clear();
      SetWindowTextW(edit, t.text);
      SetFocus(GetDlgItem(window, IDOK));
      vx::win32::KeyPress(VK_RETURN);
      EXPECT_FALSE(vx::win32::IsDialogEnded(window, nullptr));
      EXPECT_EQ(prompts, std::vector<std::wstring>{t.prompt});
      // The focus is back on the refused field, its text selected.
      EXPECT_EQ(GetFocus(), edit);
      DWORD start = 0, end = 0;
      SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, static_cast<DWORD>(wcslen(t.text)));
    }
    return IDCANCEL;
  });
  // The runner gave up: its answer ends the dialog. The range check came
  // after the member took the value, as with MFC.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_copies, 150);
}

TEST_F(DialogTest, WithoutRunnerTheModalLoopRuns) {
  CCopiesDialog dialog;
  dialog.postEnter = true;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.okCount, 1);
  EXPECT_EQ(dialog.m_copies, 3);
}

TEST_F(DialogTest, ModelessDialogAndItsItems) {
  CCopiesDialog dialog;
  ASSERT_TRUE(dialog.Create(100));
  EXPECT_EQ(dialog.initCount, 1);
  EXPECT_EQ(dialog.GetDlgItem(999), nullptr);
  CWnd* edit = dialog.GetDlgItem(760);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetDlgCtrlID(), 760);
  dialog.SetDlgItemInt(760, 77);
  BOOL translated = FALSE;
  EXPECT_EQ(dialog.GetDlgItemInt(760, &translated), 77u);
  EXPECT_TRUE(translated);
  EXPECT_EQ(LOWORD(dialog.GetDefID()), IDOK);
  dialog.SetDefID(IDCANCEL);
  EXPECT_EQ(LOWORD(dialog.GetDefID()), IDCANCEL);
  dialog.ShowWindow(SW_SHOW);
  dialog.GotoDlgCtrl(dialog.GetDlgItem(761));
  EXPECT_EQ(GetFocus(), ::GetDlgItem(dialog.m_hWnd, 761));
  dialog.NextDlgCtrl();
  EXPECT_EQ(GetFocus(), ::GetDlgItem(dialog.m_hWnd, IDOK));
  // The close box cancels: a modeless dialog is ended (hidden), not destroyed.
  dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  vx::win32::PumpMessages();
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_TRUE(IsWindow(dialog.m_hWnd));
  EXPECT_TRUE(dialog.DestroyWindow());
}

TEST_F(DialogTest, MessageBoxWithoutHookAnswersOk) {
  vx::mfc::SetMessageBoxHook(nullptr);
  EXPECT_EQ(AfxMessageBox(L"text", MB_YESNO), IDOK);
  std::vector<std::wstring> captions;
  vx::mfc::SetMessageBoxHook([&](HWND, const std::wstring&, const std::wstring& caption, UINT type) {
    captions.push_back(caption);
    return type == MB_YESNO ? IDNO : IDOK;
  });
  EXPECT_EQ(AfxMessageBox(L"text", MB_YESNO), IDNO);
  EXPECT_EQ(captions, std::vector<std::wstring>{L"Mivo"});
}

}  // namespace
