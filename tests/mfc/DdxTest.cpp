// DDX / DDV: what each exchange reads and writes, and what a refusal does.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "base/Utf.h"

namespace {

constexpr char kScript[] = R"(
300 DIALOGEX 0, 0, 200, 120
STYLE DS_SETFONT | WS_POPUP
FONT 9, "宋体"
BEGIN
  EDITTEXT 10, 0, 0, 40, 14
  AUTOCHECKBOX "c", 11, 0, 20, 40, 10
  AUTORADIOBUTTON "a", 12, 0, 30, 40, 10, WS_GROUP
  AUTORADIOBUTTON "b", 13, 0, 40, 40, 10
  AUTORADIOBUTTON "c", 14, 0, 50, 40, 10
  AUTOCHECKBOX "end", 15, 0, 60, 40, 10, WS_GROUP
  COMBOBOX 16, 50, 0, 60, 60, CBS_DROPDOWN
  LISTBOX 17, 50, 20, 60, 40
  DEFPUSHBUTTON "OK", IDOK, 120, 100, 30, 14
END
)";

// A dialog whose exchange the test gives; it counts the edit's
// notifications that reach it.
class CExchangeDialog : public CDialog {
 public:
  CExchangeDialog() : CDialog(300) {}
  std::function<void(CDataExchange*)> exchange;
  int editChanges = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    if (exchange) exchange(dx);
  }
  afx_msg void OnEditChange() { ++editChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExchangeDialog, CDialog)
  ON_EN_CHANGE(10, &CExchangeDialog::OnEditChange)
END_MESSAGE_MAP()

class DdxTest : public vx::test::MfcWindowTest {
 protected:
  void SetUp() override {
    MfcWindowTest::SetUp();
    UseResources(kScript);
    vx::mfc::SetMessageBoxHook([this](HWND, const std::wstring& text, const std::wstring&, UINT) {
      prompts.push_back(text);
      return IDOK;
    });
    ASSERT_TRUE(dialog.Create(300));
    for (const wchar_t* item : {L"Alpha", L"Beta", L"beta two"}) {
      dialog.SendDlgItemMessage(16, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      dialog.SendDlgItemMessage(17, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
  }
  void TearDown() override {
    dialog.DestroyWindow();
    MfcWindowTest::TearDown();
  }
  std::wstring EditText() { return Text(::GetDlgItem(dialog.m_hWnd, 10)); }
  void SetEdit(const wchar_t* text) { ::SetDlgItemTextW(dialog.m_hWnd, 10, text); }

  CExchangeDialog dialog;
  std::vector<std::wstring> prompts;
};

struct TextCase {
  const wchar_t* text;
  bool ok;
  long long value;
};

TEST_F(DdxTest, IntegersParseWholeTextsOnly) {
  const TextCase ints[] = {{L"42", true, 42},  {L"  -7 ", true, -7}, {L"12abc", false, 0},
                           {L"", false, 0},    {L"abc", false, 0},   {L"2147483648", false, 0}};
  for (const TextCase& c : ints) {
    SCOPED_TRACE(testing::Message() << "int " << vx::WideToUtf8(c.text));
    int value = 5;
    dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, 10, value); };
    SetEdit(c.text);
    prompts.clear();
    EXPECT_EQ(dialog.UpdateData(TRUE), c.ok ? TRUE : FALSE);
    EXPECT_EQ(value, c.ok ? c.value : 5);
    EXPECT_EQ(prompts.size(), c.ok ? 0u : 1u);
    if (!c.ok) {
      EXPECT_EQ(prompts[0], L"Please enter an integer.");
    }
  }
  const TextCase uints[] = {{L"4000000000", true, 4000000000ll}, {L"-1", false, 0}, {L"4294967296", false, 0}};
  for (const TextCase& c : uints) {
    SCOPED_TRACE(testing::Message() << "uint " << vx::WideToUtf8(c.text));
    UINT value = 5;
    dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, 10, value); };
    SetEdit(c.text);
    prompts.clear();
    EXPECT_EQ(dialog.UpdateData(TRUE), c.ok ? TRUE : FALSE);
    EXPECT_EQ(value, c.ok ? static_cast<UINT>(c.value) : 5u);
    if (!c.ok) {
      EXPECT_EQ(prompts, std::vector<std::wstring>{L"Please enter a positive integer."});
    }
  }
}

TEST_F(DdxTest, RealsAndTheirText) {
  double value = 0.125;
  dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, 10, value); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(EditText(), L"0.125");
  const struct {
    const wchar_t* text;
    bool ok;
    double value;
  } cases[] = {{L"2.5", true, 2.5}, {L" 1e3 ", true, 1000}, {L"1,5", false, 0}, {L"x", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.text));
    value = -1;
    SetEdit(c.text);
    prompts.clear();
    EXPECT_EQ(dialog.UpdateData(TRUE), c.ok ? TRUE : FALSE);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
    } else {
      EXPECT_EQ(prompts, std::vector<std::wstring>{L"Please enter a number."});
    }
  }
  float single = 0.1f;
  dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, 10, single); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(EditText(), L"0.1");
}

TEST_F(DdxTest, RefusalFocusesTheFieldAndStopsTheExchange) {
  int first = 0, second = 0;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, 10, first);
    DDV_MinMaxInt(dx, first, 1, 10);
    DDX_Check(dx, 11, second);
  };
  dialog.ShowWindow(SW_SHOW);
  ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
  dialog.CheckDlgButton(11, BST_CHECKED);
  SetEdit(L"11");
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(prompts, std::vector<std::wstring>{L"Please enter an integer between 1 and 10."});
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, 10));
  EXPECT_EQ(second, 0);  // the exchange stopped at the refusal
  // Loading never validates.
  first = 50;
  prompts.clear();
  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(EditText(), L"50");
}

TEST_F(DdxTest, ButtonsRadiosAndLists) {
  int check = 1, radio = 1, comboIndex = 2, listIndex = 0;
  CString comboText = L"beta", exactText = L"BETA", listText = L"beta two";
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Check(dx, 11, check);
    DDX_Radio(dx, 12, radio);
    DDX_CBIndex(dx, 16, comboIndex);
    DDX_LBIndex(dx, 17, listIndex);
  };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.IsDlgButtonChecked(11), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(dialog.GetCheckedRadioButton(12, 14), 13);
  EXPECT_EQ(dialog.SendDlgItemMessage(16, CB_GETCURSEL), 2);
  EXPECT_EQ(dialog.SendDlgItemMessage(17, LB_GETCURSEL), 0);
  dialog.CheckRadioButton(12, 14, 14);
  dialog.CheckDlgButton(11, BST_UNCHECKED);
  dialog.SendDlgItemMessage(17, LB_SETCURSEL, 1);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(check, 0);
  EXPECT_EQ(radio, 2);
  EXPECT_EQ(listIndex, 1);
  // No radio checked is -1.
  dialog.CheckRadioButton(12, 14, 0);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(radio, -1);

  // Strings: a prefix selects (without regard to case); the exact form
  // needs the whole text; a text that is no item goes into the edit.
  dialog.exchange = [&](CDataExchange* dx) { DDX_CBString(dx, 16, comboText); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.SendDlgItemMessage(16, CB_GETCURSEL), 1);
  dialog.exchange = [&](CDataExchange* dx) { DDX_CBStringExact(dx, 16, exactText); };
  dialog.SendDlgItemMessage(16, CB_SETCURSEL, static_cast<WPARAM>(-1));
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.SendDlgItemMessage(16, CB_GETCURSEL), 1);
  exactText = L"Gamma";
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(exactText, CString(L"Gamma"));
  dialog.exchange = [&](CDataExchange* dx) { DDX_LBString(dx, 17, listText); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.SendDlgItemMessage(17, LB_GETCURSEL), 2);
  dialog.SendDlgItemMessage(17, LB_SETCURSEL, 0);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(listText, CString(L"Alpha"));
}

TEST_F(DdxTest, MaxCharsLimitsWhenLoadingAndRefusesWhenSaving) {
  CString text = L"abc";
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, 10, text);
    DDV_MaxChars(dx, text, 4);
  };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.SendDlgItemMessage(10, EM_GETLIMITTEXT), 4);
  // A program may still put a longer text in.
  SetEdit(L"abcdef");
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(prompts, std::vector<std::wstring>{L"Enter no more than 4 characters."});
}

TEST_F(DdxTest, ControlBindingAttachesOnceAndAMissingIdFailsTheExchange) {
  CEdit edit;
  dialog.exchange = [&](CDataExchange* dx) { DDX_Control(dx, 10, edit); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(edit.m_hWnd, ::GetDlgItem(dialog.m_hWnd, 10));
  EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  edit.UnsubclassWindow();

  // The framework's exception is reported to the user and ends the
  // exchange there; nothing escapes UpdateData.
  int value = 0;
  bool after = false;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, 999, value);
    after = true;
  };
  for (BOOL save : {TRUE, FALSE}) {
    SCOPED_TRACE(save);
    prompts.clear();
    EXPECT_FALSE(dialog.UpdateData(save));
    EXPECT_FALSE(after);
    EXPECT_EQ(prompts, std::vector<std::wstring>{L"An unsupported operation was attempted."});
  }
}

TEST_F(DdxTest, NotificationsRaisedByTheExchangeAreLockedOut) {
  CString text = L"12";
  dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, 10, text); };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(EditText(), L"12");
  EXPECT_EQ(dialog.editChanges, 0);
  // Outside the exchange the same change is heard.
  SetEdit(L"13");
  EXPECT_EQ(dialog.editChanges, 1);
  dialog.exchange = [&](CDataExchange*) { SetEdit(L"14"); };
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.editChanges, 1);
  SetEdit(L"15");
  EXPECT_EQ(dialog.editChanges, 2);
}

}  // namespace
