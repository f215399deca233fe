// The page-setup override dialog: only its controls shown and laid out, the
// plotter fixed by the output type, OK writing the edited object and Cancel
// writing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "PageSetupFixture.h"
#include "base/Utf.h"
#include "pagesetup/PageSetupOverrideDlg.h"
#include "user/snapshot.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;

// Gives the text as a std::wstring, so that the comparisons below go by content and not by
// pointer.
std::wstring W(const OdString& text) { return text.c_str(); }

// What stays of the Page Setup dialog.
const std::set<int> kShown = {1039, kPaper,     1003,         kPlotStyleTable, kEditStyleTable, 1034, kPortrait,
                              kLandscape, kOrientationIcon, 1052, kFitToPaper, 1054, kStdScale, kPaperUnitsEdit,
                              kUnits, kScaleUnitsTip, kDrawingUnitsEdit, kScaleLabel, kScaleLineweights,
                              kPreviewPicture, kOk, kCancel, kHelp};

class PageSetupOverrideTest : public PageSetupTest {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs when the drawing did
  // not open.
  void SetUp() override {
    PageSetupTest::SetUp();
    ASSERT_NE(OpenDrawing(), nullptr);
    SetCurrentLayout(L"Plan A3");
  }
  // DoModal returns only when the dialog has closed, so everything the dialog needs is in place
  // before it: the object, the output type and the queued script. The id is passed by address and
  // belongs to the caller, whose variable outlives the dialog.
  INT_PTR RunOverride(uint32_t outputType, const OdDbObjectId& id, const wchar_t* name, DialogScript script) {
    CVxPageSetupOverrideDlg dialog;
    EXPECT_TRUE(dialog.SetPlotSettings(&id, name));
    // Set after SetPlotSettings and before DoModal, so the plotter that follows from the type can
    // be fixed no earlier than the opening of the dialog.
    dialog.m_nOutputType = outputType;
    user.expectDialog(std::move(script));
    const INT_PTR result = dialog.DoModal();
    user.finish();
    return result;
  }
};

TEST_F(PageSetupOverrideTest, OnPdfOutputShowsOnlyItsControlsWithThePdfPlotterAndWritesOnOk) {
  const OdDbObjectId id = PageSetupId(L"A4 plotter color");
  std::wstring caption, device;
  std::set<int> visible;
  std::vector<std::wstring> papers;
  bool inside = true;
  const char* snapshots = std::getenv("VX_SNAPSHOT_DIR");
  // The step runs before paper and orientation are touched, so the locals hold the state at
  // opening. They are captured by reference and compared only after RunOverride has returned.
  DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate).inspect([&](DialogRobot& r) {
    caption = r.caption();
    device = r.text(kDevice);
    papers = r.items(kPaper);
    RECT client{};
    GetClientRect(r.dialog(), &client);
    for (const auto& control : r.controls()) {
      if (!control.visible) continue;
      visible.insert(control.id);
      RECT rect{};
      GetWindowRect(control.window, &rect);
      // GetWindowRect gives screen coordinates, the client rectangle is relative to the dialog.
      // The rectangle is mapped as two points, its corners.
      MapWindowPoints(nullptr, r.dialog(), reinterpret_cast<POINT*>(&rect), 2);
      if (rect.right > client.right || rect.bottom > client.bottom) inside = false;
    }
    // The picture is written only when the environment variable is set; no expectation depends on
    // it.
    if (snapshots) vx::user::SnapshotWindow(r.dialog(), vx::Utf8ToWide(std::string(snapshots) + "/override.png"));
  });
  // The result of the chain is not kept, so the test relies on these calls adding their steps to
  // script itself, after the inspection.
  script.pick(kPaper, L"ISO A3 (420.00 x 297.00 毫米)").check(kLandscape).ok();
  EXPECT_EQ(RunOverride(pagesetupoverride::kPdf, id, L"A4 plotter color", script), IDOK);
  EXPECT_EQ(caption, L"Page Setup Override");
  EXPECT_EQ(device, L"DWG To PDF.pc3");
  EXPECT_EQ(visible, kShown);
  EXPECT_TRUE(inside) << "every shown control lies inside the dialog";
  EXPECT_NE(std::find(papers.begin(), papers.end(), L"ISO A3 (420.00 x 297.00 毫米)"), papers.end());
  // Read back from the object after OK: the plotter comes from the output type, the width of 420
  // from the A3 sheet picked in the script, and the setup's name is unchanged.
  const PlotLayoutEx stored = StoredRecord(id);
  EXPECT_EQ(W(stored.plotCfgName), L"DWG To PDF.pc3");
  EXPECT_DOUBLE_EQ(stored.plotpaperWidth, 420.0);
  EXPECT_EQ(W(stored.plotsettingName), L"A4 plotter color");
}

TEST_F(PageSetupOverrideTest, AnUnknownOutputTypeKeepsThePlotterAndCancelWritesNothing) {
  const OdDbObjectId id = PageSetupId(L"A3 PDF mono");
  // Taken before the dialog runs, as the reference for both the plotter shown and the rotation
  // left after Cancel.
  const PlotLayoutEx before = StoredRecord(id);
  std::wstring device;
  // The value 7 stands for a type the dialog does not know, so the device shown must still be the
  // record's own. Portrait is checked before Cancel to give the dialog an edit that it has to
  // drop.
  EXPECT_EQ(RunOverride(7, id, L"A3 PDF mono",
                        DialogScript::ForTemplate(kPageSetupTemplate)
                            .inspect([&](DialogRobot& r) { device = r.text(kDevice); })
                            .check(kPortrait)
                            .cancel()),
            IDCANCEL);
  EXPECT_EQ(device, W(before.plotCfgName));
  EXPECT_EQ(StoredRecord(id).plotRotation, before.plotRotation);
}

}  // namespace
