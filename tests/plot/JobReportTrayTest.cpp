// The job report's tray item: made on first need and put on the status bar,
// the job-complete balloon and its link, the "HideBallon" switch, the context
// menu and the folder of plotted files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JobReportFixture.h"
#include "ResourceFiles.h"
#include "base/Utf.h"
#include "host/nav_dialog.h"
#include "host/profile_paths.h"
#include "host/registry_access.h"
#include "host/status_bar.h"
#include "host/system.h"
#include "win32/registry.h"
#include "win32/shell.h"

namespace {

using namespace jobreport;
using vx::test::DetailsScript;
using vx::test::JobReportTest;

constexpr const wchar_t* kTitle = L"Plot and Publish Job Complete";

// The default of -1 tells a value that was never stored from a stored 0, balloons shown, and 1,
// balloons hidden.
int HideBallon() { return CQnSystem::instance()->profileSettings()->getInt(L"General", L"HideBallon", -1); }

// A host item already on the status bar.
class HostItem : public VxStatusBarItem {};

class JobReportTrayTest : public JobReportTest {
 protected:
  // Logs one job with a single sheet, a failed one if a reason is given. No balloon appears yet:
  // that waits for RunIdle, so a test can queue its expected balloon after the commit.
  void Commit(const wchar_t* failure = nullptr) {
    const PlotLayoutEx record = Record(L"Plan A3");
    log->beginJob();
    if (failure) log->addFailedSheet(&record, failure);
    else log->addSheet(&record);
    log->commitJob();
  }
  // The folder the host's file dialog keeps for the next one.
  void KeepFolder(const std::wstring& folder) {
    // Writes the value the tray item reads for its folder, so a test can set any path, even a file
    // or a missing folder, without running the file dialog.
    CJwUiRegistryAccess state(HKEY_CURRENT_USER, vx::host::FileDialogStateKey().c_str(), true);
    state.writeString(L"InitialDirectory", folder.c_str());
  }
};

TEST_F(JobReportTrayTest, TheFirstCommitPutsTheItemOnTheStatusBar) {
  VxApplicationStatusBar* bar = vxedGetApplicationStatusBar();
  ASSERT_NE(bar, nullptr);
  HostItem first, last;
  bar->insert(&first, 0, true);
  bar->insert(&last, 1, true);
  Commit();
  // The host's two items and the new one, which went in at index 1 and moved the last item to
  // index 2.
  ASSERT_EQ(bar->count(), 3);
  // Before the host's last item.
  auto* item = dynamic_cast<VxPlotPrintBubbleItem*>(bar->item(1));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item, GetPlotPrintBubbleItem());
  EXPECT_EQ(std::wstring(item->GetIconLabel().c_str()), L"STATUS_PRINTBUBBLE");
  EXPECT_EQ(std::wstring(item->GetToolTipText().c_str()),
            L"Plot/Publish Detail Report Availble:No New Errors or Warnings");
  EXPECT_EQ(item->DetailsDialog().AllJobs().size(), 1u);
  item->Destroy();  // the host may destroy it; the next need makes a new one
  EXPECT_EQ(bar->count(), 2);
  EXPECT_NE(GetPlotPrintBubbleItem(), nullptr);
  // The jobs belong to the item's own details dialog, so destroying the item drops them and the
  // new item starts with an empty store.
  EXPECT_TRUE(GetPlotPrintBubbleItem()->DetailsDialog().AllJobs().empty());
}

TEST_F(JobReportTrayTest, TheItemShowsTheHostsIconWhenTheHostHasOne) {
  const std::filesystem::path icons = std::filesystem::path(VX_TEST_DATA_DIR) / ".." / ".." / "plotui" / "resources";
  // The resource scripts below name the images without a path, so both are copied next to the
  // library that is built from them.
  std::filesystem::copy_file(icons / "icons" / "copy_824.ico", hostDir() / "bubble.ico");
  std::filesystem::copy_file(icons / "open.bmp", hostDir() / "bubble.bmp");
  struct Case {
    const char* name;
    const char* library;  // null: the host has none
    bool icon;
  };
  // In the last row the name is right but the resource is a bitmap, so looking it up as an icon
  // must still give none.
  const Case cases[] = {
      {"no image library", nullptr, false},
      {"an icon", "STATUS_PRINTBUBBLE ICON \"bubble.ico\"", true},
      {"a bitmap of that name", "STATUS_PRINTBUBBLE BITMAP \"bubble.bmp\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A library left by the row before would otherwise still be there to supply its image.
    std::filesystem::remove(hostDir() / "mivores.dll");
    if (c.library) vx::test::WriteResourceModule(hostDir() / "mivores.dll", c.library);
    VxPlotPrintBubbleItem* item = GetPlotPrintBubbleItem();
    EXPECT_EQ(item->GetIcon() != nullptr, c.icon);
    // The next row then gets a new item, which looks for its icon again instead of showing one
    // found earlier.
    item->Destroy();
  }
}

TEST_F(JobReportTrayTest, TheBalloonsLinkOpensTheDetails) {
  Commit();
  user.expectBalloon(kTitle, true);
  user.expectDialog(DetailsScript().ok());
  EXPECT_EQ(RunIdle(), 1);
  user.finish();
  ASSERT_FALSE(user.asked().empty());
  // The last thing asked is the details dialog that the link opened, so the balloon is the entry
  // before it.
  const auto& balloon = user.asked()[user.asked().size() - 2];
  EXPECT_EQ(balloon.kind, vx::user::QuestionKind::Balloon);
  EXPECT_EQ(balloon.text, L"No errors or warnings found\nClick to view plot and publish details…");
  EXPECT_TRUE(vx::host::ShownBalloons().empty());
}

TEST_F(JobReportTrayTest, AnUnclickedBalloonStaysUntilTheNextJobsBalloon) {
  Commit();
  // The false means the scripted user does not click the link, which leaves the balloon among the
  // shown ones.
  user.expectBalloon(kTitle, false);
  RunIdle();
  ASSERT_EQ(vx::host::ShownBalloons().size(), 1u);

  // A job with an error says so; the older balloon is closed first.
  Commit(L"The port LPT1: is no file.");
  user.expectBalloon(L"Errors were found", false);
  RunIdle();
  // One and not two: the second job's balloon took the place of the first.
  ASSERT_EQ(vx::host::ShownBalloons().size(), 1u);
  EXPECT_EQ(vx::host::ShownBalloons().front().text, L"Errors were found: see the plot and publish details");

  // Clicked later, the link still opens the details; other codes do not.
  OnBalloonCallback(GetPlotPrintBubbleItem(), kBalloonTimedOut);
  user.expectDialog(DetailsScript().ok());
  EXPECT_TRUE(vx::host::ClickBalloonLink());
  // The first click used up the balloon, so there is no link left to click.
  EXPECT_FALSE(vx::host::ClickBalloonLink());
}

TEST_F(JobReportTrayTest, BalloonsSwitchedOffAreNotShown) {
  ASSERT_TRUE(CQnSystem::instance()->profileSettings()->setInt(L"General", L"HideBallon", 1));
  Commit();
  EXPECT_EQ(RunIdle(), 1);  // the callback ran and showed nothing
  EXPECT_TRUE(vx::host::ShownBalloons().empty());
  // The switch affects the balloon only; the job is still in the store.
  EXPECT_EQ(Store().AllJobs().size(), 1u);
}

TEST_F(JobReportTrayTest, TheMenuSwitchesTheBalloonAndOpensTheDetails) {
  struct Case {
    const char* name;
    int stored;  // -1: no value
    bool checked;
    int written;
  };
  // The check mark is the reverse of the stored value, and choosing the entry flips it: a stored 0
  // shows checked and becomes 1, a stored 1 shows unchecked and becomes 0. No value counts as
  // shown. That row must come first, because the later ones leave a value behind.
  const Case cases[] = {{"never set", -1, true, 1}, {"shown", 0, true, 1}, {"hidden", 1, false, 0}};
  GetPlotPrintBubbleItem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored >= 0) CQnSystem::instance()->profileSettings()->setInt(L"General", L"HideBallon", c.stored);
    // Clears the questions of the row before, so that exactly one, this row's menu, is counted
    // below.
    user.reset();
    user.expectMenu(L"Enable Balloon Notification", kMenuBalloonId);
    ASSERT_TRUE(vx::host::ClickStatusBarItem(kItemLabel, true));
    user.finish();
    ASSERT_EQ(user.asked().size(), 1u);
    const auto& items = user.asked().front().menuItems;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, kMenuCancelSheetId);
    EXPECT_EQ(items[0].text, L"Cancel Sheet...");
    EXPECT_FALSE(items[0].enabled);
    EXPECT_FALSE(items[1].enabled);
    EXPECT_TRUE(items[2].enabled);
    EXPECT_EQ(items[3].text, L"View Plotted File...");
    EXPECT_EQ(items[4].checked, c.checked);
    EXPECT_EQ(HideBallon(), c.written);
  }
  user.reset();
  user.expectMenu(L"View Plot and Publish Detail", kMenuViewDetailsId);
  user.expectDialog(DetailsScript().ok());
  ASSERT_TRUE(vx::host::ClickStatusBarItem(kItemLabel, true));
  // The icon itself opens them too.
  user.expectDialog(DetailsScript().ok());
  ASSERT_TRUE(vx::host::ClickStatusBarItem(kItemLabel));
}

TEST_F(JobReportTrayTest, OnlyAnExistingFolderIsOpenedAsTheFolderOfPlottedFiles) {
  const std::filesystem::path plots = temp.path() / "plots";
  std::filesystem::create_directories(plots);
  std::ofstream(plots / "plan.pdf") << "%PDF";
  struct Case {
    const char* name;
    std::wstring kept;  // empty: nothing kept
    bool opened;
  };
  // The row with nothing kept must run first, since each later row writes the folder value and
  // none removes it.
  const Case cases[] = {
      {"nothing kept", L"", false},
      {"a file", vx::Utf8ToWide((plots / "plan.pdf").string()), false},
      {"a folder that is gone", vx::Utf8ToWide((temp.path() / "gone").string()), false},
      {"a folder", vx::Utf8ToWide(plots.string()), true},
  };
  GetPlotPrintBubbleItem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.kept.empty()) KeepFolder(c.kept);
    // Forgets the shell calls of earlier rows, so the count below is this row's alone: one for the
    // existing folder, none for the others.
    vx::win32::ResetShell();
    user.expectMenu(L"View Plotted File", kMenuViewPlottedFileId);
    ASSERT_TRUE(vx::host::ClickStatusBarItem(kItemLabel, true));
    user.finish();
    const auto& calls = vx::win32::ShellCalls();
    ASSERT_EQ(calls.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(calls[0].operation, L"open");
      EXPECT_EQ(calls[0].file, c.kept);
      EXPECT_EQ(calls[0].showCommand, SW_SHOW);
      EXPECT_TRUE(calls[0].opened);
    }
  }
}

TEST_F(JobReportTrayTest, TheFolderIsTheOneTheFileDialogLastUsed) {
  const std::filesystem::path plots = temp.path() / "chosen";
  std::filesystem::create_directories(plots);
  CNavDataArray data;
  CNavFilterArray filters;
  CVxUiNavDialog dialog(data, filters, nullptr);
  // Only the folder is created, not plan.pdf. The dialog keeps the parent of the chosen file, and
  // that is what the tray item must return.
  user.expectFileDialog(L"", vx::Utf8ToWide((plots / "plan.pdf").string()));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  OdString folder;
  ASSERT_TRUE(GetPlotPrintBubbleItem()->GetPlottedFileFolder(folder));
  EXPECT_EQ(std::wstring(folder.c_str()), vx::Utf8ToWide(plots.string()));
}

TEST_F(JobReportTrayTest, WithoutTheStatusBarTheItemIsMadeButNotShown) {
  // Switched off before the item is first asked for, so the item is made with no bar to go on.
  // Jobs must still reach its store.
  vx::host::SetStatusBarPresent(false);
  VxPlotPrintBubbleItem* item = GetPlotPrintBubbleItem();
  Commit();
  RunIdle();  // no balloon, no menu: the scripted user is asked nothing
  item->ShowContextMenu(POINT{4, 4});
  EXPECT_EQ(item->DetailsDialog().AllJobs().size(), 1u);
  // The bar is switched back on before the item is destroyed, so it is not left off for what
  // follows.
  vx::host::SetStatusBarPresent(true);
  item->Destroy();
}

}  // namespace
