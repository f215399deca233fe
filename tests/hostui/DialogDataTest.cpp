// Per-dialog data of the host dialog: values under the profile's dialog
// key, and the placement kept and restored.
#include "HostUiFixture.h"
#include "host/folders.h"
#include "host/profiles.h"
#include "host/ui/vx_dialog.h"

namespace vx::test {
namespace {

class NamedDialog : public CVxUiDialog {
 public:
  NamedDialog(UINT templateId, const wchar_t* name) : CVxUiDialog(templateId) { SetDialogName(name); }
};

using DialogDataTest = HostUiTest;

DWORD StoredDword(const std::wstring& key, const wchar_t* name, bool& found) {
  CRegKey opened;
  DWORD value = 0;
  found = opened.Open(HKEY_CURRENT_USER, key.c_str(), KEY_READ) == ERROR_SUCCESS &&
          opened.QueryDWORDValue(name, value) == ERROR_SUCCESS;
  return value;
}

TEST_F(DialogDataTest, ValuesLiveUnderTheProfilesDialogKey) {
  NamedDialog dialog(kMainDialog, L"PlotDlg");
  EXPECT_EQ(dialog.GetDialogData(L"Expanded", 5), 5);
  EXPECT_TRUE(dialog.SetDialogData(L"Expanded", 1));
  EXPECT_TRUE(dialog.SetDialogData(L"Offset", -3));
  EXPECT_EQ(dialog.GetDialogData(L"Expanded", 0), 1);
  EXPECT_EQ(dialog.GetDialogData(L"Offset", 0), -3);
  bool found = false;
  EXPECT_EQ(StoredDword(vx::host::CurrentProfileKey() + L"\\Dialogs\\PlotDlg", L"Expanded", found), 1u);
  EXPECT_TRUE(found);
  // Another dialog name is another key.
  NamedDialog other(kMainDialog, L"SelectPlotStyleDialog");
  EXPECT_EQ(other.GetDialogData(L"Expanded", 9), 9);
}

TEST_F(DialogDataTest, WithoutANameOrAProfileNothingIsKept) {
  NamedDialog unnamed(kMainDialog, nullptr);
  EXPECT_FALSE(unnamed.SetDialogData(L"Expanded", 1));
  EXPECT_EQ(unnamed.GetDialogData(L"Expanded", 4), 4);
  vx::host::SetProfiles({});
  NamedDialog named(kMainDialog, L"PlotDlg");
  EXPECT_FALSE(named.SetDialogData(L"Expanded", 1));
  EXPECT_EQ(named.GetDialogData(L"Expanded", 4), 4);
}

TEST_F(DialogDataTest, ThePlacementComesBackWhenTheDialogOpensAgain) {
  struct Case {
    UINT templateId;
    bool sizeKept;
  };
  for (const Case& c : {Case{kMainDialog, true}, Case{kFixedDialog, false}}) {
    SCOPED_TRACE(c.templateId);
    CRect made;
    {
      NamedDialog dialog(c.templateId, L"Placed");
      ASSERT_TRUE(dialog.Create(c.templateId));
      dialog.GetWindowRect(&made);
      dialog.SetWindowPos(nullptr, 123, 45, made.Width() + 40, made.Height() + 20, SWP_NOZORDER);
      EXPECT_TRUE(dialog.StorePixelData());
    }
    NamedDialog again(c.templateId, L"Placed");
    ASSERT_TRUE(again.Create(c.templateId));
    CRect placed;
    again.GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), CPoint(123, 45));
    EXPECT_EQ(placed.Width(), made.Width() + (c.sizeKept ? 40 : 0));
    EXPECT_EQ(placed.Height(), made.Height() + (c.sizeKept ? 20 : 0));
  }
}

TEST_F(DialogDataTest, TheTemplateComesFromTheDialogsOwnResources) {
  HINSTANCE ours = resources;
  AfxSetResourceHandle(nullptr);
  CVxUiDialog found(kFixedDialog, nullptr, ours);
  vx::mfc::SetModalRunner([](HWND dialog) -> INT_PTR {
    ::EndDialog(dialog, IDOK);
    return IDOK;
  });
  EXPECT_EQ(found.DoModal(), IDOK);
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
  CVxUiDialog missing(9999, nullptr, ours);
  EXPECT_EQ(missing.DoModal(), -1);
  CVxUiDialog elsewhere(kFixedDialog);
  EXPECT_EQ(elsewhere.DoModal(), -1);
}

}  // namespace
}  // namespace vx::test
