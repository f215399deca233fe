// The plot and publish details dialog: its two trees, newest job first and
// open, the filter between them, Copy to the clipboard and Help.
#include <gtest/gtest.h>

#include "JobReportFixture.h"
#include "host/help.h"
#include "win32/controls/clipboard.h"
#include "win32/controls/treeview.h"

namespace {

using namespace jobreport;
using vx::test::DetailsScript;
using vx::test::JobReportTest;
using vx::user::DialogRobot;
using vx::user::RobotResult;

// The sole item of a tree that has no job to show; both trees are compared with exactly this
// one-element list.
constexpr const wchar_t* kNothing = L"There are no plot or publish details to view.";

// Builds a job with one sheet. A failure text goes into the sheet's spare field and sets errors to
// 1, while sheetsPlotted keeps its default; without a failure one sheet counts as plotted and
// spare stays unset. A value changed here must be changed in JobLines too, which repeats them as
// text.
PlotJobRecord Job(const wchar_t* number, const wchar_t* setName, const wchar_t* failure = nullptr) {
  PlotJobRecord job;
  job.jobNumber = number;
  job.sheetSetName = setName;
  job.startTime = L"2026-03-14 09:26:53";
  job.endTime = L"2026-03-14 09:27:01";
  job.user = L"drafter";
  job.profile = L"<<Unnamed Profile>>";
  PlotSheetRecord sheet;
  sheet.drawingFile = L"/plans/site.dxf";
  sheet.pageSetup = L"Layout1";
  sheet.deviceName = L"DWG To PDF.pc3 - Plot to File";
  sheet.plotFilePath = L"/plots/site.pdf";
  sheet.paperSize = L"ISO A3";
  if (failure) {
    sheet.spare = failure;
    job.errors = 1;
  } else {
    job.sheetsPlotted = 1;
  }
  job.sheets.push_back(sheet);
  return job;
}

// The lines Copy gives for a job made by Job().
std::wstring JobLines(const wchar_t* number, const wchar_t* setName, const wchar_t* failure = nullptr) {
  // Job sets neither a category name nor a warning count, so these read as an empty value and 0.
  // The blank lines belong to the text: one after each heading, one before the sheet and one at
  // the end.
  std::wstring text = std::wstring(L"Job:- Plotted\n\nJob ID:") + number + L"\nSheet set name:" + setName +
                      L"\nDate and time started:2026-03-14 09:26:53\nDate and time completed:2026-03-14 09:27:01\n"
                      L"UserID:drafter\nProfile ID:<<Unnamed Profile>>\nTotal sheets:1\nSheets plotted:" +
                      (failure ? L"0" : L"1") + L"\nNumber of errors:" + (failure ? L"1" : L"0") +
                      L"\nNumber of warnings:0\n\nSheet:- Plotted\n\nFile:/plans/site.dxf\nCategory name:\n"
                      L"Page setup:Layout1\nDevice name:DWG To PDF.pc3 - Plot to File\n"
                      L"Plot file path:/plots/site.pdf\nPaper size:ISO A3\n\n";
  // A failed sheet has one more line, and a blank one after it; an empty spare field adds neither.
  if (failure) text += std::wstring(failure) + L"\n\n";
  return text;
}

// The returned state is masked again, so other bits in it cannot make a closed item look open.
bool Expanded(DialogRobot& robot, int tree, HTREEITEM item) {
  return (TreeView_GetItemState(robot.control(tree), item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

class PlotTipBubbleDlgTest : public JobReportTest {
 protected:
  // Registers the script before ShowDetails opens the dialog, so its steps are ready by then. The
  // script's lambdas fill locals of the test by reference, so those locals are declared before
  // this call and checked after it.
  void Show(vx::user::DialogScript script) {
    user.expectDialog(std::move(script));
    GetPlotPrintBubbleItem()->ShowDetails();
    user.finish();
  }
};

TEST_F(PlotTipBubbleDlgTest, WithoutJobsBothTreesSayThereIsNothingToView) {
  std::vector<std::wstring> all, errors;
  // The flags start at the opposite of what is expected, so a step that did not run fails the test
  // instead of passing by default.
  bool allShown = false, errorsShown = true, swapped = false;
  Show(DetailsScript()
           .act(L"read",
                [&](DialogRobot& r) {
                  all = r.items(kAllTree);
                  errors = r.items(kErrorTree);
                  allShown = r.visible(kAllTree);
                  errorsShown = r.visible(kErrorTree);
                  return RobotResult::Done();
                })
           .pick(kFilter, L"Errors Only")
           .act(L"swapped",
                [&](DialogRobot& r) {
                  swapped = !r.visible(kAllTree) && r.visible(kErrorTree);
                  return RobotResult::Done();
                })
           .ok());
  EXPECT_EQ(all, std::vector<std::wstring>{kNothing});
  EXPECT_EQ(errors, std::vector<std::wstring>{kNothing});
  EXPECT_TRUE(allShown);
  EXPECT_FALSE(errorsShown);
  EXPECT_TRUE(swapped);
}

TEST_F(PlotTipBubbleDlgTest, TheNewestJobComesFirstAndAloneIsOpen) {
  // Added oldest first, so the expected order 3, 2, 1 is the reverse of the order of adding.
  for (const wchar_t* number : {L"1", L"2", L"3"}) Store().AddJob(Job(number, number));
  std::vector<std::wstring> items;
  std::vector<bool> open;
  bool sheetOpen = false;
  Show(DetailsScript()
           .act(L"read",
                [&](DialogRobot& r) {
                  items = r.items(kAllTree);
                  HWND tree = r.control(kAllTree);
                  // Walks the top level, where the jobs are, and so collects one flag per job.
                  for (HTREEITEM job = TreeView_GetRoot(tree); job; job = TreeView_GetNextSibling(tree, job))
                    open.push_back(Expanded(r, kAllTree, job));
                  // The sheet is the thirteenth child of its job: a blank line, ten detail lines
                  // and another blank line come first, so twelve steps from the first child reach
                  // it. In the flat list it is items[13], since the job's heading is items[0].
                  HTREEITEM sheet = TreeView_GetChild(tree, TreeView_GetRoot(tree));
                  for (int i = 0; i < 12; ++i) sheet = TreeView_GetNextSibling(tree, sheet);
                  sheetOpen = Expanded(r, kAllTree, sheet);
                  return RobotResult::Done();
                })
           .ok());
  std::vector<std::wstring> ids;
  // The prefix is nine characters long, two of them indent, so substr(9) leaves just the number.
  for (const std::wstring& item : items)
    if (item.rfind(L"  Job ID:", 0) == 0) ids.push_back(item.substr(9));
  EXPECT_EQ(ids, (std::vector<std::wstring>{L"3", L"2", L"1"}));
  EXPECT_EQ(open, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(sheetOpen);
  ASSERT_GE(items.size(), 22u);
  EXPECT_EQ(items[0], L"Job:- Plotted");
  EXPECT_EQ(items[13], L"  Sheet:- Plotted");
  EXPECT_EQ(items[15], L"    File:/plans/site.dxf");
  EXPECT_EQ(items[20], L"    Paper size:ISO A3");
  EXPECT_EQ(items[21], L"    ");
  EXPECT_EQ(items[22], L"Job:- Plotted");  // no line for an empty spare field
}

TEST_F(PlotTipBubbleDlgTest, CopyPutsTheShownTreeOnTheClipboard) {
  // One job succeeds and one fails, so the two filters must give different texts.
  Store().AddJob(Job(L"1", L"first"));
  Store().AddJob(Job(L"2", L"second", L"Error: The device cannot write PNG."));
  std::optional<std::wstring> allText, errorsText;
  Show(DetailsScript()
           .click(kCopy)
           .act(L"read all",
                [&](DialogRobot&) {
                  allText = vx::win32::ClipboardText();
                  return RobotResult::Done();
                })
           .pick(kFilter, L"Errors Only")
           .click(kCopy)
           .act(L"read errors",
                [&](DialogRobot&) {
                  errorsText = vx::win32::ClipboardText();
                  return RobotResult::Done();
                })
           .ok());
  const wchar_t* failure = L"Error: The device cannot write PNG.";
  ASSERT_TRUE(allText);
  // With all jobs shown, a further blank line follows each job; the errors text holds the failed
  // job alone and lacks that extra line.
  EXPECT_EQ(*allText, JobLines(L"2", L"second", failure) + L"\n" + JobLines(L"1", L"first") + L"\n");
  ASSERT_TRUE(errorsText);
  EXPECT_EQ(*errorsText, JobLines(L"2", L"second", failure));
}

TEST_F(PlotTipBubbleDlgTest, AClipboardThatCannotBeOpenedIsLeftAsItWas) {
  Store().AddJob(Job(L"1", L"first"));
  // Known text goes in first, and the simulated failure is switched off before reading back, so
  // the comparison shows what Copy left behind. The script still closes the dialog with OK after
  // the failed copy.
  ASSERT_TRUE(vx::win32::PutClipboardText(L"kept"));
  vx::win32::SetClipboardOpenFails(true);
  Show(DetailsScript().click(kCopy).ok());
  vx::win32::SetClipboardOpenFails(false);
  EXPECT_EQ(vx::win32::ClipboardText(), std::optional<std::wstring>(L"kept"));
}

TEST_F(PlotTipBubbleDlgTest, HelpOpensThePlotCommandsTopic) {
  // No job is added, so Help is expected to work on the empty dialog too, and OK can still be
  // pressed after it.
  Show(DetailsScript().click(kHelp).ok());
  ASSERT_EQ(vx::host::HelpRequests().size(), 1u);
  EXPECT_EQ(vx::host::HelpRequests().front().topic, L"PLOT command");
  EXPECT_EQ(vx::host::HelpRequests().front().file, L"");
}

TEST_F(PlotTipBubbleDlgTest, EachShowingIsBuiltAfreshFromTheStore) {
  std::vector<std::wstring> first, second;
  Show(DetailsScript()
           .act(L"read", [&](DialogRobot& r) { first = r.items(kAllTree); return RobotResult::Done(); })
           .ok());
  // Added between the two showings, so a tree kept from the first one would still say there is
  // nothing to view. Index 3 below is the set name, after the heading, a blank line and the job
  // ID.
  Store().AddJob(Job(L"1", L"later"));
  Show(DetailsScript()
           .act(L"read", [&](DialogRobot& r) { second = r.items(kAllTree); return RobotResult::Done(); })
           .ok());
  EXPECT_EQ(first, std::vector<std::wstring>{kNothing});
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0], L"Job:- Plotted");
  EXPECT_EQ(second[3], L"  Sheet set name:later");
}

}  // namespace
