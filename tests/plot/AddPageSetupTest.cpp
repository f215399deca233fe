// The Add Page Setup dialog and the Plot dialog's Add... button: the proposed
// name, the refused names, redefining an existing page setup in place, and
// IsNameInList.
#include <gtest/gtest.h>

#include <string>

#include "PlotDlgFixture.h"
#include "frame/HostServices.h"
#include "host/plot_mivo_service.h"
#include "plot/AddPlotPageDlg.h"
#include "sdk/DbPlotSettings.h"

namespace {

using namespace plotdlg;
using vx::test::PlotDialogTest;
using vx::test::PlotProbe;
using vx::test::PlotScript;
using vx::test::W;
using vx::user::DialogRobot;
using vx::user::DialogScript;

DialogScript AddScript() { return DialogScript::ForTemplate(addpagesetup::kTemplate); }

class AddPageSetupTest : public PlotDialogTest {
 protected:
  // The ids come first and the names are read from them. The tests count the result to tell a
  // setup that was added from one that was redefined.
  OdArray<OdString> PageSetupNames() const {
    OdArray<OdDbObjectId> ids;
    OdArray<OdString> names;
    GetPlotMivoService()->getPlotSettingsIds(db, 2, ids);
    GetPlotMivoService()->getPlotSettingsNames(ids, names);
    return names;
  }
  // Puts the setup straight into the drawing's dictionary without the dialog, so a name the dialog
  // would trim, such as one with a trailing blank, can be set up here.
  void AddNamed(const wchar_t* name) {
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(name);
    setup->addToPlotSettingsDict(db);
  }
};

// With 1 and 3 taken, the highest number plus one would give 4. Getting 2 shows that the gap is
// searched for, and that the entry with a trailing blank does not fill it.
TEST_F(AddPageSetupTest, ProposesTheSmallestFreeNumberedName) {
  AddNamed(L"设置1");
  AddNamed(L"设置3");
  AddNamed(L"设置2 ");  // not the same name: compared exactly
  CVxAddPlotPageDlg dialog;
  std::wstring proposed;
  // The text is read in a script step because the scripted steps run while DoModal is running. The
  // proposal is kept in a local and compared afterwards.
  user.expectDialog(AddScript().inspect([&](DialogRobot& r) { proposed = r.text(addpagesetup::kName); }).cancel());
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  user.finish();
  EXPECT_EQ(proposed, L"设置2");
}

TEST_F(AddPageSetupTest, RefusesEmptyNamesAndNamesWithRefusedCharacters) {
  struct Case {
    const wchar_t* typed;
    bool accepted;
    std::wstring kept;
  };
  const Case cases[] = {
      {L"   ", false, L""},       {L"a;b", false, L""},     {L"a<b", false, L""}, {L"a`b", false, L""},
      {L"a=b", false, L""},       {L"a:b", false, L""},
      // The shared page-setup name rule also refuses the closing quotation mark.
      {L"a\u201Db", false, L""}, {L"  Big sheet  ", true, L"Big sheet"},
  };
  for (const Case& c : cases) {
    // The narrowing goes character by character, which is enough for a label in failure messages.
    SCOPED_TRACE(std::string(c.typed, c.typed + wcslen(c.typed)));
    CVxAddPlotPageDlg dialog;
    bool stillOpen = false;
    DialogScript script = AddScript().type(addpagesetup::kName, c.typed).ok();
    // A refused name leaves the dialog open, so the script needs a further Cancel to end DoModal.
    // An accepted name closes it at OK, and a further step would have no dialog to act on.
    if (!c.accepted) script.inspect([&](DialogRobot& r) { stillOpen = !r.closed(); }).cancel();
    user.expectDialog(script);
    if (!c.accepted) {
      // The message quotes the text without its leading blanks. For three blanks find_first_not_of
      // returns npos and the quoted name is empty; a;b is quoted unchanged.
      std::wstring shown = c.typed;
      const size_t first = shown.find_first_not_of(L' ');
      shown = first == std::wstring::npos ? L"" : shown.substr(first);
      user.expectMessageBox(L"页面设置名称中包含无效字符: " + shown + L"。", IDOK);
    }
    const INT_PTR result = dialog.DoModal();
    user.finish();
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    if (c.accepted) {
      EXPECT_EQ(std::wstring(dialog.m_strName), c.kept);
    } else {
      EXPECT_TRUE(stillOpen);
    }
  }
}

TEST_F(AddPageSetupTest, AddSavesTheSettingsAsANamedPageSetup) {
  PlotProbe dialog;
  std::wstring selected;
  bool applyEnabled = false;
  int rotation = -1;
  double paperWidth = 0;
  // The name dialog opens inside the Plot dialog's click on Add..., so its script is queued by the
  // nested callback, which RunPlot calls after queuing the outer script.
  RunPlot(dialog,
          PlotScript()
              .pick(pagesetup::kDevice, kPrinter)
              .check(pagesetup::kPortrait)
              .click(kAddPageSetup)
              .inspect([&](DialogRobot& r) {
                // Read after the name dialog has closed and before Cancel, so that the stored page
                // setup can be compared with what the Plot dialog held at that moment.
                selected = r.text(kPageSetupList);
                applyEnabled = r.enabled(kApplyToLayout);
                rotation = dialog.record().plotRotation;
                paperWidth = dialog.record().plotpaperWidth;
              })
              .click(pagesetup::kCancel),
          [&] { user.expectDialog(AddScript().type(addpagesetup::kName, L"Desk landscape").ok()); });
  EXPECT_EQ(selected, L"Desk landscape");
  EXPECT_TRUE(applyEnabled);
  const OdDbObjectId added = PageSetupId(L"Desk landscape");
  ASSERT_FALSE(added.isNull());
  const PlotLayoutEx stored = StoredRecord(added);
  EXPECT_EQ(W(stored.plotsettingName), L"Desk landscape");
  EXPECT_EQ(W(stored.plotCfgName), kPrinter);
  EXPECT_EQ(stored.plotRotation, rotation);
  EXPECT_DOUBLE_EQ(stored.plotpaperWidth, paperWidth);
  EXPECT_NE(rotation, 1);  // not the layout's own
  // The drawing's two page setups and the one just added.
  EXPECT_EQ(PageSetupNames().size(), 3u);
  // The layout itself was not written (the dialog was cancelled).
  EXPECT_EQ(W(StoredRecord(LayoutId(L"Plan A3")).plotCfgName), L"DWG To PDF.pc3");
}

// The typed name differs from the stored one only in case, yet the question is asked, so this
// check ignores case, unlike IsNameInList.
TEST_F(AddPageSetupTest, AnExistingNameInAnotherCaseIsRedefinedInPlaceOrLeftAlone) {
  struct Case {
    const char* name;
    int answer;
    bool redefined;
  };
  // Both rows work on the same drawing, so No must run first: after Yes the setup holds the
  // printer, and the No row would no longer find Office Plotter.
  for (const Case& c : {Case{"no", IDNO, false}, Case{"yes", IDYES, true}}) {
    SCOPED_TRACE(c.name);
    const OdDbObjectId before = PageSetupId(L"A4 plotter color");
    PlotProbe dialog;
    RunPlot(dialog, PlotScript().pick(pagesetup::kDevice, kPrinter).click(kAddPageSetup).click(pagesetup::kCancel), [&] {
      user.expectDialog(AddScript().type(addpagesetup::kName, L"a4 PLOTTER color").ok());
      user.expectMessageBox(L"已有一个模型页面设置的名称定义为 a4 PLOTTER color。是否要重定义？", c.answer);
    });
    const OdArray<OdString> names = PageSetupNames();
    EXPECT_EQ(names.size(), 2u);  // never a second page setup of one name
    // Redefining writes into the existing object. A setup that was erased and made again would
    // have another id, and whatever refers to the old one would lose it.
    EXPECT_TRUE(PageSetupId(L"A4 plotter color") == before);
    const PlotLayoutEx stored = StoredRecord(before);
    // The question quotes the name as typed, but the stored spelling is kept even after Yes.
    EXPECT_EQ(W(stored.plotsettingName), L"A4 plotter color");
    EXPECT_EQ(W(stored.plotCfgName), c.redefined ? std::wstring(kPrinter) : std::wstring(L"Office Plotter"));
  }
}

// Cancel goes back to the name dialog, so the script has steps left after OK. No, in the test
// above, ends the name dialog, whose script stops at OK.
TEST_F(AddPageSetupTest, CancelAtTheQuestionKeepsTheNameDialogOpen) {
  CVxAddPlotPageDlg dialog;
  bool stillOpen = false;
  user.expectDialog(AddScript()
                        .type(addpagesetup::kName, L"A3 PDF MONO")
                        .ok()
                        .inspect([&](DialogRobot& r) { stillOpen = !r.closed(); })
                        .cancel());
  user.expectMessageBox(L"是否要重定义", IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  user.finish();
  EXPECT_TRUE(stillOpen);
}

// Needs no drawing or dialog, only a list. An empty list matches nothing, and a difference in
// case, a trailing blank or an empty name is enough to fail.
TEST(IsNameInListTest, MatchesExactlyOnly) {
  OdArray<OdString> names;
  EXPECT_FALSE(IsNameInList(names, L"Setup"));
  names.append(L"Setup");
  names.append(L"Other");
  EXPECT_TRUE(IsNameInList(names, L"Setup"));
  EXPECT_TRUE(IsNameInList(names, L"Other"));
  EXPECT_FALSE(IsNameInList(names, L"setup"));
  EXPECT_FALSE(IsNameInList(names, L"Setup "));
  EXPECT_FALSE(IsNameInList(names, L""));
}

}  // namespace
