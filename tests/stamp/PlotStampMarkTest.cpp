/*
 * Checks the stamp record in memory, without any settings file: the values a new record starts
 * with, what ResetToDefaults clears and keeps, and how a user field is looked up by name. Each
 * test builds its own record, so they can run in any order. The default font is compared with the
 * system's GUI font, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "StampTestSupport.h"
#include "base/Utf.h"
#include "stamp/StampFontFace.h"

namespace {

using vx::test::StampTest;

TEST_F(StampTest, ConstructionGivesTheDefaults) {
  VxPlotStampMark m;
  const struct {
    const char* name;
    int actual, expected;
  } ints[] = {
      {"drawingNameOn", m.drawingNameOn, 0}, {"deviceNameOn", m.deviceNameOn, 0},
      {"layoutNameOn", m.layoutNameOn, 0},   {"paperSizeOn", m.paperSizeOn, 0},
      {"dateTimeOn", m.dateTimeOn, 0},       {"plotScaleOn", m.plotScaleOn, 0},
      {"loginNameOn", m.loginNameOn, 0},     {"singleLine", m.singleLine, 0},
      {"upsideDown", m.upsideDown, 0},       {"createLog", m.createLog, 1},
      {"offsetFromPrintableArea", m.offsetFromPrintableArea, 1},
      {"extraFlag1", m.extraFlag1, 0},       {"extraFlag2", m.extraFlag2, 0},
      {"corner", m.corner, BottomLeft},      {"orientation", m.orientation, Horizontal},
      {"units", m.units, Inches},
  };
  // The trace names the field, since the expectation itself would show only two numbers.
  for (const auto& c : ints) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, c.actual);
  }
  const struct {
    const char* name;
    double actual, expected;
  } reals[] = {
      {"offsetXMm", m.offsetXMm, 2.54}, {"offsetYMm", m.offsetYMm, 2.54}, {"heightMm", m.heightMm, 5.08},
      {"offsetXIn", m.offsetXIn, 0.1},  {"offsetYIn", m.offsetYIn, 0.1},  {"heightIn", m.heightIn, 0.2},
      {"offsetXPx", m.offsetXPx, 10.0}, {"offsetYPx", m.offsetYPx, 10.0}, {"heightPx", m.heightPx, 10.0},
  };
  for (const auto& c : reals) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.expected, c.actual);
  }
  EXPECT_EQ(CString(L"plot.log"), m.logPath);
  EXPECT_TRUE(m.userFields.empty());
  EXPECT_TRUE(m.settingsPath.IsEmpty());
  LOGFONTW gui{};
  // GetObjectW returns the number of bytes it stored. On failure gui would stay zeroed and the
  // font comparisons below would mean nothing, so the test stops here.
  ASSERT_EQ(static_cast<int>(sizeof gui), GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui));
  EXPECT_EQ(vx::stamp::FaceName(gui), vx::stamp::FaceName(m.font));
  EXPECT_EQ(gui.lfHeight, m.font.lfHeight);
  EXPECT_EQ(gui.lfPitchAndFamily, m.font.lfPitchAndFamily);
}

// The pending text outlives the reset because a text file may leave words for the next read to
// use, as PendingTextCarriesIntoTheNextReadOfTheRecord shows.
TEST_F(StampTest, ResetToDefaultsKeepsOnlyThePendingText) {
  VxPlotStampMark m = vx::test::FullRecord();
  m.legacyPendingText = L"carried";
  m.legacyComboMode = 1;
  m.legacyField1Kind = 2;
  m.ResetToDefaults();
  vx::test::ExpectDefaults(m);
  EXPECT_EQ(CString(L"carried"), m.legacyPendingText);
}

// Case and trailing spaces count. An unknown name gives an empty string, so the caller can't tell
// it from a field whose value is empty.
TEST_F(StampTest, FindUserFieldValueMatchesNamesExactly) {
  VxPlotStampMark m;
  m.userFields[L"Client"] = L"北京";
  m.userFields[L"客户"] = L"上海";
  const struct {
    const wchar_t* name;
    const wchar_t* value;
  } cases[] = {{L"Client", L"北京"}, {L"client", L""}, {L"CLIENT", L""}, {L"客户", L"上海"}, {L"", L""},
               {L"Client ", L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.name));
    EXPECT_EQ(CString(c.value), m.FindUserFieldValue(c.name));
  }
}

}  // namespace
