// The hidden confirmation states and the Plot dialog's three options.
#include <gtest/gtest.h>

#include <string>

#include "ModuleFixture.h"
#include "frame/HiddenMessageState.h"
#include "frame/PlotDialogOptions.h"
#include "frame/SystemVariable.h"
#include "host/folders.h"
#include "host/profiles.h"
#include "host/sysvars.h"
#include "mfc/atlbase.h"

namespace {

using vx::test::ModuleTest;

class PlotOptionsTest : public ModuleTest {
 protected:
  // The raw key below the profile.
  CRegKey ProfileKey(const wchar_t* subKey) {
    CRegKey key;
    const std::wstring path = std::wstring(vx::host::CurrentProfileKey()) + L"\\" + subKey;
    // Create opens the key or makes it if missing, so a test can prepare values before the module
    // has written any.
    EXPECT_EQ(key.Create(HKEY_CURRENT_USER, path.c_str()), ERROR_SUCCESS);
    return key;
  }
  int BackgroundPlot() {
    int value = -1;
    EXPECT_TRUE(ReadIntSystemVariable(L"BACKGROUNDPLOT", value));
    return value;
  }
};

TEST_F(PlotOptionsTest, HiddenStatesReadOnlyOneAsHidden) {
  struct Case {
    const char* name;
    bool stored;
    DWORD value;
    int expected;
  };
  // Only the exact value 1 counts as hidden. Other non-zero values read as 0, including
  // 0xFFFFFFFF, which would be -1 as a signed number.
  const Case cases[] = {
      {"missing", false, 0, 0}, {"shown", true, 0, 0}, {"hidden", true, 1, 1},
      {"two", true, 2, 0},      {"five", true, 5, 0},  {"all bits", true, 0xFFFFFFFFu, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRegKey options = ProfileKey(L"Dialogs\\Options");
    // Clears the value of the round before; the result is ignored because the first round may find
    // nothing to delete.
    options.DeleteValue(L"ConfirmationPlotScale");
    if (c.stored) {
      ASSERT_EQ(options.SetDWORDValue(L"ConfirmationPlotScale", c.value), ERROR_SUCCESS);
    }
    // 99 is neither possible outcome, so the check also shows that a missing value still writes 0
    // to the output.
    int state = 99;
    ReadHiddenMessageState(L"ConfirmationPlotScale", &state);
    EXPECT_EQ(state, c.expected);
  }
  // A value of the wrong type, the text "1" in place of a number, must not read as hidden.
  ProfileKey(L"Dialogs\\Options").SetStringValue(L"PublishSaveSheet", L"1");
  int state = 99;
  ReadHiddenMessageState(L"PublishSaveSheet", &state);
  EXPECT_EQ(state, 0);
  // A null output must simply be accepted; returning from the call is the whole check.
  ReadHiddenMessageState(L"PublishSaveSheet", nullptr);
}

TEST_F(PlotOptionsTest, HiddenStatesAreStoredAsZeroOrOne) {
  // Writing is looser than reading: any non-zero state is stored as 1, so 7 and -3 both come back
  // as hidden.
  for (const auto& [state, stored] : {std::pair{7, 1u}, std::pair{1, 1u}, std::pair{0, 0u}, std::pair{-3, 1u}}) {
    SCOPED_TRACE(state);
    WriteHiddenMessageState(L"PublishDSDConflict", state);
    DWORD value = 99;
    ASSERT_EQ(ProfileKey(L"Dialogs\\Options").QueryDWORDValue(L"PublishDSDConflict", value), ERROR_SUCCESS);
    EXPECT_EQ(value, stored);
  }
}

TEST_F(PlotOptionsTest, OptionsLoadWithTheirDefaultsAndTheBackgroundBit) {
  // Only the lowest bit of BACKGROUNDPLOT counts here: 3 is binary 11 and gives true, 2 is binary
  // 10 and gives false.
  for (const auto& [variable, background] :
       {std::pair{short(0), false}, std::pair{short(1), true}, std::pair{short(2), false}, std::pair{short(3), true}}) {
    SCOPED_TRACE(variable);
    ASSERT_EQ(vxedSetVarEx(L"BACKGROUNDPLOT", variable), VXRT_NORM);
    // Each flag starts as the opposite of what is expected, so an output left unwritten fails.
    // With nothing stored, the stamp defaults to false and saving to true.
    bool inBackground = !background, stamp = true, save = false;
    ASSERT_TRUE(LoadPlotDialogOptions(&inBackground, &stamp, &save));
    EXPECT_EQ(inBackground, background);
    EXPECT_FALSE(stamp);
    EXPECT_TRUE(save);
  }
  EXPECT_TRUE(LoadPlotDialogOptions(nullptr, nullptr, nullptr));
}

TEST_F(PlotOptionsTest, SavingChangesOnlyTheBackgroundBitAndStoresTheTexts) {
  struct Case {
    short before;
    bool background;
    bool stamp;
    bool save;
    int after;
  };
  // The second bit must survive: 2 with background on becomes 3, and 3 with it off becomes 2. In
  // the last two cases the bit already matches and the number stays.
  const Case cases[] = {{2, true, true, false, 3}, {3, false, false, true, 2}, {1, true, true, true, 1}, {0, false, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " " << c.background);
    ASSERT_EQ(vxedSetVarEx(L"BACKGROUNDPLOT", c.before), VXRT_NORM);
    ASSERT_TRUE(SavePlotDialogOptions(c.background, c.stamp, c.save));
    EXPECT_EQ(BackgroundPlot(), c.after);
    CRegKey plot = ProfileKey(L"Dialogs\\Plot");
    wchar_t text[16] = {};
    ULONG chars = 16;
    ASSERT_EQ(plot.QueryStringValue(L"stampmarkPrint", text, &chars), ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(text), c.stamp ? L"True" : L"False");
    // The call replaces the buffer size with the length it read, so the size is set again before
    // the next query.
    chars = 16;
    ASSERT_EQ(plot.QueryStringValue(L"SaveLayoutPrint", text, &chars), ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(text), c.save ? L"True" : L"False");

    // Reads the options back through the service, again from opposite values, to show that both
    // directions agree on the stored form.
    bool background = !c.background, stamp = !c.stamp, save = !c.save;
    ASSERT_TRUE(service->GetBackgroundPlotOptions(&background, &stamp, &save));
    EXPECT_EQ(background, c.background);
    EXPECT_EQ(stamp, c.stamp);
    EXPECT_EQ(save, c.save);
  }
}

TEST_F(PlotOptionsTest, WithoutAProfileTheOptionsAreNeitherReadNorWritten) {
  vx::host::SetProfiles({});
  // The stamp and save values are the reverse of the defaults, so filling in defaults despite the
  // failure would show.
  bool background = true, stamp = true, save = false;
  EXPECT_FALSE(LoadPlotDialogOptions(&background, &stamp, &save));
  EXPECT_TRUE(background);
  EXPECT_TRUE(stamp);
  EXPECT_FALSE(save);
  const int before = BackgroundPlot();
  // Asks for the opposite of the current bit, so that a write made before the profile is found
  // missing would change the variable.
  EXPECT_FALSE(SavePlotDialogOptions(!(before & 1), true, true));
  EXPECT_EQ(BackgroundPlot(), before);
}

}  // namespace
