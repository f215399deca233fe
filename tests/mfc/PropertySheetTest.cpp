// Property sheets and wizards: pages made when first shown, Next / Back /
// Finish, pages that refuse or redirect, wizard buttons, OK and Cancel.
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace {

constexpr char kScript[] = R"(
201 DIALOGEX 0, 0, 150, 80
STYLE DS_SETFONT | WS_CHILD
CAPTION "名称"
FONT 9, "宋体"
BEGIN
  EDITTEXT 10, 7, 7, 60, 14
END
202 DIALOGEX 0, 0, 160, 90
STYLE DS_SETFONT | WS_CHILD
CAPTION "文件"
FONT 9, "宋体"
BEGIN
  AUTOCHECKBOX "x", 11, 7, 7, 60, 10
END
203 DIALOGEX 0, 0, 150, 80
STYLE DS_SETFONT | WS_CHILD
CAPTION "完成"
FONT 9, "宋体"
BEGIN
  LTEXT "done", -1, 7, 7, 60, 10
END
)";

std::vector<std::string> g_events;

class CTestPage : public CPropertyPage {
 public:
  CTestPage(UINT id, const char* name) : CPropertyPage(id), m_name(name) {}
  LRESULT nextAnswer = 0;
  DWORD buttons = PSWIZB_BACK | PSWIZB_NEXT;
  bool refuseKill = false;
  int inits = 0;
  CString m_text = L"初值";

 protected:
  BOOL OnInitDialog() override {
    ++inits;
    g_events.push_back(m_name + " init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    g_events.push_back(m_name + " active");
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(buttons);
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    g_events.push_back(m_name + " kill");
    return refuseKill ? FALSE : CPropertyPage::OnKillActive();
  }
  LRESULT OnWizardNext() override {
    g_events.push_back(m_name + " next");
    return nextAnswer;
  }
  BOOL OnWizardFinish() override {
    g_events.push_back(m_name + " finish");
    return TRUE;
  }
  BOOL OnApply() override {
    g_events.push_back(m_name + " apply");
    return CPropertyPage::OnApply();
  }
  void OnReset() override { g_events.push_back(m_name + " reset"); }
  void DoDataExchange(CDataExchange* dx) override {
    if (GetDlgItem(10)) DDX_Text(dx, 10, m_text);
  }

 private:
  std::string m_name;
};

class PropertySheetTest : public vx::test::MfcWindowTest {
 protected:
  void SetUp() override {
    MfcWindowTest::SetUp();
    UseResources(kScript);
    g_events.clear();
    // The pages were made before the module: they look in it from now on.
    for (CTestPage* page : {&name, &file, &last}) page->m_psp.hInstance = AfxGetResourceHandle();
  }
  CTestPage name{201, "name"};
  CTestPage file{202, "file"};
  CTestPage last{203, "last"};
};

bool Shown(HWND sheet, int id) {
  HWND button = GetDlgItem(sheet, id);
  return button && IsWindowVisible(button);
}

TEST_F(PropertySheetTest, WizardPagesAreMadeWhenFirstShown) {
  CPropertySheet sheet(L"向导");
  sheet.AddPage(&name);
  sheet.AddPage(&file);
  sheet.AddPage(&last);
  sheet.SetWizardMode();
  last.buttons = PSWIZB_BACK | PSWIZB_FINISH;
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    EXPECT_EQ(Text(window), L"向导");
    EXPECT_NE(name.m_hWnd, nullptr);
    EXPECT_EQ(file.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(Text(GetDlgItem(name.m_hWnd, 10)), L"初值");
    SetWindowTextW(GetDlgItem(name.m_hWnd, 10), L"新名");
    EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_NE(file.m_hWnd, nullptr);
    EXPECT_FALSE(name.IsWindowVisible());
    EXPECT_TRUE(file.IsWindowVisible());
    EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    // The last page shows Finish where Next was.
    EXPECT_FALSE(Shown(window, ID_WIZNEXT));
    EXPECT_TRUE(Shown(window, ID_WIZFINISH));
    EXPECT_FALSE(sheet.PressButton(PSBTN_NEXT));
    EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
  EXPECT_EQ(name.inits, 1);
  EXPECT_EQ(file.inits, 1);
  EXPECT_EQ(name.m_text, CString(L"新名"));
  EXPECT_EQ(g_events, (std::vector<std::string>{"name init", "name active", "name next", "name kill", "file init",
                                                "file active", "file kill", "name active", "name next", "name kill",
                                                "file active", "file next", "file kill", "last init", "last active",
                                                "last kill", "last finish"}));
  EXPECT_EQ(vx::win32::WindowCount(), 0);
}

TEST_F(PropertySheetTest, NextCanStayOrJump) {
  CPropertySheet sheet(L"向导");
  sheet.AddPage(&name);
  sheet.AddPage(&file);
  sheet.AddPage(&last);
  sheet.SetWizardMode();
  vx::mfc::SetModalRunner([&](HWND) -> INT_PTR {
    name.nextAnswer = -1;
    sheet.PressButton(PSBTN_NEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    name.nextAnswer = 203;
    sheet.PressButton(PSBTN_NEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(file.m_hWnd, nullptr);
    // A page that refuses to be left keeps the wizard where it is.
    last.refuseKill = true;
    sheet.PressButton(PSBTN_BACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    last.refuseKill = false;
    sheet.PressButton(PSBTN_BACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.PressButton(PSBTN_CANCEL);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(file.inits, 1);
}

TEST_F(PropertySheetTest, WizardButtonsFollowTheFlags) {
  CPropertySheet sheet(L"向导");
  sheet.AddPage(&name);
  sheet.SetWizardMode();
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    struct Case {
      DWORD flags;
      bool back, next, finishShown, finishEnabled;
    };
    const Case cases[] = {
        {PSWIZB_NEXT, false, true, false, false},
        {PSWIZB_BACK | PSWIZB_NEXT, true, true, false, false},
        {PSWIZB_BACK | PSWIZB_FINISH, true, false, true, true},
        {PSWIZB_DISABLEDFINISH, false, false, true, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.flags);
      sheet.SetWizardButtons(c.flags);
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(window, ID_WIZBACK)) != 0, c.back);
      EXPECT_EQ(Shown(window, ID_WIZNEXT), !c.finishShown);
      if (!c.finishShown) {
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(window, ID_WIZNEXT)) != 0, c.next);
      }
      EXPECT_EQ(Shown(window, ID_WIZFINISH), c.finishShown);
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(window, ID_WIZFINISH)) != 0, c.finishEnabled);
      EXPECT_EQ(LOWORD(SendMessageW(window, DM_GETDEFID, 0, 0)), c.finishShown ? ID_WIZFINISH : ID_WIZNEXT);
    }
    // A disabled Finish cannot be pressed.
    EXPECT_FALSE(sheet.PressButton(PSBTN_FINISH));
    vx::win32::KeyPress(VK_ESCAPE);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, SheetOkAppliesEveryPageMade) {
  CPropertySheet sheet(L"选项", nullptr, 1);
  sheet.AddPage(&name);
  sheet.AddPage(&file);
  sheet.AddPage(&last);
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    CTabCtrl* tab = sheet.GetTabControl();
    EXPECT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetItemCount(), 3);
    EXPECT_EQ(tab->GetCurSel(), 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, ID_APPLY_NOW)));
    file.SetModified();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, ID_APPLY_NOW)));
    EXPECT_TRUE(sheet.SetActivePage(0));
    vx::win32::KeyPress(VK_RETURN);
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(last.inits, 0);
  EXPECT_EQ(g_events, (std::vector<std::string>{"file init", "file active", "file kill", "name init", "name active",
                                                "name kill", "name apply", "file apply"}));
}

TEST_F(PropertySheetTest, CancelResetsThePagesMade) {
  CPropertySheet sheet(L"选项");
  sheet.AddPage(&name);
  sheet.AddPage(&file);
  vx::mfc::SetModalRunner([&](HWND) -> INT_PTR {
    sheet.PressButton(PSBTN_CANCEL);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(g_events, (std::vector<std::string>{"name init", "name active", "name reset"}));
}

}  // namespace
