#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

#include "PlatformFixture.h"
#include "host/message_box.h"
#include "host/nav_dialog.h"
#include "host/task_dialog.h"

namespace {

class DialogTest : public vx::test::PlatformFixture {};

TEST_F(DialogTest, MessageBoxAsksTheUserWithTheProductAsDefaultCaption) {
  user().expectMessageBox(L"Mivo\n注册表打开失败!", IDOK).expectMessageBox(L"Multiple-Document Mode Required", IDCANCEL);
  EXPECT_EQ(VxUiMessageBox(L"注册表打开失败!", nullptr, MB_OK), IDOK);
  EXPECT_EQ(VxUiMessageBox(L"Publish?", L"Multiple-Document Mode Required", MB_OKCANCEL | MB_ICONERROR), IDCANCEL);
  ASSERT_EQ(user().asked().size(), 2u);
  EXPECT_EQ(user().asked()[0].caption, L"Mivo");
  EXPECT_EQ(user().asked()[1].flags, MB_OKCANCEL | MB_ICONERROR);
}

TEST_F(DialogTest, TaskDialogKeepsTheVerificationAnswer) {
  CVxUiTaskDialog dialog;
  dialog.SetWindowTitle(L"Plot - Plot Scale Confirmation");
  dialog.SetContent(L"Note scale is not equal to print scale.");
  dialog.SetOptions(TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW);
  dialog.AddCommandControl(1, L"Continue");
  dialog.SetCommonButtons(TDCBF_CANCEL_BUTTON);
  dialog.SetMainIcon(TD_WARNING_ICON);
  dialog.SetVerificationCheckboxText(L"In these cases, always continue");
  dialog.SetVerificationCheckbox(false);

  user().expectTaskDialog(L"Plot Scale Confirmation", 1, true);
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.GetSelectedCommandControlID(), 1);
  EXPECT_TRUE(dialog.GetVerificationCheckboxState());
  ASSERT_EQ(user().asked().size(), 1u);
  EXPECT_EQ(user().asked()[0].buttons, (std::vector<int>{1, IDCANCEL}));

  user().expectTaskDialog(L"Plot Scale Confirmation", IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(dialog.GetVerificationCheckboxState());
}

TEST_F(DialogTest, TaskDialogRefusesButtonsItDoesNotShow) {
  CVxUiTaskDialog dialog(L"Save the sheet list?", nullptr, L"Publish - Save Sheet List",
                         TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
  user().expectTaskDialog(L"Save", IDOK);
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(), "has no button 1");
  EXPECT_EQ(result, IDNO);  // abandoned: its last button
}

TEST_F(DialogTest, SaveDialogConfirmsReplacingAFile) {
  const std::wstring existing = temp().wide("old.pdf");
  { std::ofstream(temp().path() / "old.pdf") << "%PDF"; }
  CNavDataArray data;
  CNavFilterArray filters;
  filters.Add(L"打印文件 ", L"*.pdf");
  CVxUiNavDialog dialog(data, filters);
  dialog.SetDialogCaption(L"浏览打印文件");
  dialog.SetFileName(L"plan-模型.pdf");
  dialog.SetCreateFile(true);
  dialog.SetConfirmReplace(true);

  user()
      .expectFileDialog(L"浏览打印文件", existing)
      .expectMessageBox(L"already exists", IDNO)
      .expectFileDialog(L"浏览打印文件", existing)
      .expectMessageBox(L"already exists", IDYES);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFileName(), CString(existing.c_str()));
  ASSERT_EQ(data.GetCount(), 1);
  const auto& asked = user().asked();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].initialName, L"plan-模型.pdf");
  ASSERT_EQ(asked[0].filters.size(), 1u);
  EXPECT_EQ(asked[0].filters[0].description, L"打印文件 ");
  EXPECT_EQ(asked[1].flags & MB_TYPEMASK, MB_YESNO);
}

TEST_F(DialogTest, CancelledDialogKeepsTheDataArray) {
  CNavDataArray data;
  data.Add(CNavData(L"/earlier.dsd"));
  CNavFilterArray filters;
  filters.Add(L"图形集说明", L"*.dsd");
  CVxUiNavDialog dialog(data, filters);
  dialog.SetDialogCaption(L"加载图纸列表");
  user().expectFileDialogCancel(L"加载图纸列表");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetFileName(), CString());
  EXPECT_EQ(data.GetCount(), 1);

  // An open dialog never asks about replacing.
  user().expectFileDialog(L"加载图纸列表", L"/earlier.dsd");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFileName(), CString(L"/earlier.dsd"));
}

TEST(PlatformFixtureTest, UnexpectedAndLeftoverQuestionsFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        vx::test::FreshPlatform platform;
        VxUiMessageBox(L"注册表打开失败!", nullptr, MB_OK);
      },
      "unexpected message box");
  EXPECT_NONFATAL_FAILURE(
      {
        vx::test::FreshPlatform platform;
        platform.user().expectPrompt(L"驱动", L"PDF");
      },
      "was never asked");
}

}  // namespace
