// The UI service's small bits of plot UI: the plot-file name dialog and the
// warning about unreconciled new layers.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "base/Utf.h"
#include "host/documents.h"
#include "host/result_codes.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "user/message_box_flags.h"

namespace {

using vx::test::ModuleTest;

class BrowsePlotFileTest : public ModuleTest {
 protected:
  // Makes a saved drawing of that file name current; none for an empty name.
  void OpenDrawingNamed(const std::string& fileName) {
    // Leaves no current drawing, which is how the row without a name gets its proposal
    // "-Layout1.png".
    if (fileName.empty()) return;
    VxDocManager* documents = vxDocManagerPtr();
    VxDocument* document = documents->newDocument();
    // Saving gives the document its file name; the dialog's proposal takes "plan" from "plan.dxf".
    ASSERT_EQ(documents->saveDocumentAs(document, OdString(vx::Utf8ToWide((temp.path() / fileName).string()))),
              eOk);
  }
};

TEST_F(BrowsePlotFileTest, ProposesANameAndFilterFromTheDrawingLayoutAndExtension) {
  struct Case {
    const char* name;
    std::string drawing;
    const wchar_t* layout;
    const wchar_t* extension;
    std::wstring pattern;
    std::wstring initialName;
    bool cancel;
  };
  // The proposed name is drawing, hyphen, layout, dot, extension. An empty extension becomes plt,
  // and the layout "model" appears under its translated name. "JPG" selects the lower-case pattern
  // for both jpg spellings, yet the proposed name keeps the capitals as passed.
  const Case cases[] = {
      {"model space, no extension", "plan.dxf", L"model", L"", L"*.plt", L"plan-模型.plt", false},
      {"jpg in capitals", "plan.dxf", L"Layout1", L"JPG", L"*.jpg;*.jpeg", L"plan-Layout1.JPG", false},
      {"other extension", "plan.dxf", L"Sheet A", L"pdf", L"*.pdf", L"plan-Sheet A.pdf", true},
      {"no drawing name", "", L"Layout1", L"png", L"*.png", L"-Layout1.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's drawing would otherwise still be current, and the last row needs none.
    vx::host::ResetDocuments();
    OpenDrawingNamed(c.drawing);
    // Forgets the dialogs of earlier rows, so that exactly one is counted below.
    user.reset();
    const std::wstring chosen = vx::Utf8ToWide((temp.path() / "chosen.plt").string());
    if (c.cancel) user.expectFileDialogCancel(L"浏览打印文件");
    else user.expectFileDialog(L"浏览打印文件", chosen);
    const OdString result = service->BrowsePlotFile(c.layout, c.extension);
    // The picked path comes back unchanged: "chosen.plt" stays so even in the jpg and png rows. A
    // cancelled dialog gives an empty string.
    EXPECT_EQ(std::wstring(result.c_str()), c.cancel ? std::wstring() : chosen);
    ASSERT_EQ(user.asked().size(), 1u);
    const auto& asked = user.asked().front();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.initialName, c.initialName);
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].pattern, c.pattern);
    EXPECT_EQ(asked.filters[0].description, L"打印文件 ");
  }
}

TEST_F(BrowsePlotFileTest, AnExistingFileIsReplacedOnlyAfterConfirmation) {
  const auto existing = temp.path() / "old.plt";
  // The file has to exist before the call, since that is what brings up the question answered with
  // IDYES.
  std::ofstream(existing) << "x";
  const std::wstring path = vx::Utf8ToWide(existing.string());
  user.expectFileDialog(L"浏览打印文件", path).expectMessageBox(L"", IDYES);
  EXPECT_EQ(std::wstring(service->BrowsePlotFile(L"Layout1", L"plt").c_str()), path);
}

TEST_F(BrowsePlotFileTest, NoLayoutNameShowsNoDialog) {
  EXPECT_TRUE(service->BrowsePlotFile(L"", L"pdf").isEmpty());
}

class UnreconciledLayersTest : public ModuleTest {
 protected:
  // The functions put into the user settings hold references to locals of the test, so they must
  // not stay registered after it.
  void TearDown() override {
    CQnSystem::instance()->userSettings()->clear();
    ModuleTest::TearDown();
  }
};

TEST_F(UnreconciledLayersTest, WarnsOnlyWhenNotifyingAndTheHostReportsNewLayers) {
  // Absent means the host has no check function at all; No means it has one that returns false.
  // Neither leads to a warning.
  enum class Check { Absent, No, Yes };
  struct Case {
    short notify;
    Check check;
    std::optional<int> answer;  // the warning is shown when set
    bool dialog;                // the host offers its layer dialog
    bool result;
  };
  // Values 1 and 3 allow the warning, while 0, 2 and -1 do not. As -1 has its lowest bit set just
  // like 1 and 3, testing that bit alone would not be enough. The last row answers yes but has no
  // layer dialog to open, so the result is false.
  const Case cases[] = {
      {0, Check::Yes, std::nullopt, true, false},  {2, Check::Yes, std::nullopt, true, false},
      {-1, Check::Yes, std::nullopt, true, false}, {1, Check::Absent, std::nullopt, true, false},
      {1, Check::No, std::nullopt, true, false},   {1, Check::Yes, IDNO, true, false},
      {1, Check::Yes, IDYES, true, true},          {3, Check::Yes, IDYES, true, true},
      {3, Check::Yes, IDYES, false, false},
  };
  CQnUserSettings* settings = CQnSystem::instance()->userSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LAYERNOTIFY " << c.notify << ", check " << static_cast<int>(c.check)
                                    << ", answer " << c.answer.value_or(0) << ", dialog " << c.dialog);
    // Removes the functions of the previous row, whose captured vectors no longer exist.
    settings->clear();
    ASSERT_EQ(vxedSetVarEx(L"LAYERNOTIFY", c.notify), VXRT_NORM);
    std::vector<std::pair<int, int>> checks;
    if (c.check != Check::Absent) {
      const bool found = c.check == Check::Yes;
      // The vector is captured by reference to outlive the call, but found by value, because it
      // goes out of scope before the function is called.
      settings->setFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer, [&checks, found](int a, int b) {
        checks.emplace_back(a, b);
        return found;
      });
    }
    std::vector<std::wstring> titles;
    if (c.dialog)
      settings->setFunction<void(const wchar_t*)>(CQnUserSettings::kLayerDialog,
                                                  [&titles](const wchar_t* title) { titles.push_back(title); });
    if (c.answer) user.expectMessageBox(L"Unreconciled new layers exist", *c.answer);

    EXPECT_EQ(service->CheckUnreconciledLayers(), c.result);
    // Nothing left pending proves that a queued answer was really used, so the warning did appear.
    EXPECT_EQ(user.pendingCount(), 0u);
    if (c.answer) {
      ASSERT_EQ(checks.size(), 1u);
      EXPECT_EQ(checks[0], std::make_pair(0, 1));
      // The list of asked questions is not reset between rows, so the newest entry is the one to
      // look at.
      EXPECT_EQ(user.asked().back().caption, L"Layer Notification Warning");
      EXPECT_EQ(user.asked().back().flags, MB_YESNO | MB_ICONWARNING);
    }
    // A true result goes together with exactly one opening of the layer dialog; in all other rows
    // it must not open.
    EXPECT_EQ(titles, c.result ? std::vector<std::wstring>{L"Unreconciled New Layers"} : std::vector<std::wstring>{});
  }
}

}  // namespace
