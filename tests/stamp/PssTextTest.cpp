// The older text form of the .pss file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StampTestSupport.h"
#include "base/Utf.h"
#include "stamp/StampFontFace.h"

namespace {

using vx::test::StampTest;

// The fixture is text in the ANSI code page of a Chinese system (GBK).
TEST_F(StampTest, HandWrittenTextFileReadsIntoTheRecord) {
  // The file gives offsets and heights in millimetres, and the record must hold the inch values
  // too: 5.08 becomes 0.2, and 7.62 becomes 0.3.
  VxPlotStampMark mark;
  mark.settingsPath = CString(vx::Utf8ToWide(VX_TEST_DATA_DIR "/stamp/legacy.pss"));
  ASSERT_TRUE(mark.ReadPssFile());
  for (int on : {mark.drawingNameOn, mark.deviceNameOn, mark.layoutNameOn, mark.paperSizeOn, mark.plotScaleOn,
                 mark.dateTimeOn})
    EXPECT_EQ(1, on);
  EXPECT_EQ(0, mark.loginNameOn);
  EXPECT_EQ(TopRight, mark.corner);  // the PLACE3 after CCOMBOX is text
  EXPECT_EQ(Vertical, mark.orientation);
  EXPECT_EQ(1, mark.upsideDown);
  EXPECT_EQ(Millimetres, mark.units);
  EXPECT_DOUBLE_EQ(5.08, mark.offsetXMm);
  EXPECT_DOUBLE_EQ(0.2, mark.offsetXIn);
  EXPECT_DOUBLE_EQ(2.54, mark.offsetYMm);
  EXPECT_DOUBLE_EQ(0.1, mark.offsetYIn);
  EXPECT_DOUBLE_EQ(7.62, mark.heightMm);
  EXPECT_DOUBLE_EQ(0.3, mark.heightIn);
  EXPECT_EQ(0, mark.createLog);
  EXPECT_EQ(0, mark.offsetFromPrintableArea);
  EXPECT_EQ(1, mark.singleLine);
  EXPECT_DOUBLE_EQ(12, mark.heightPx);
  EXPECT_DOUBLE_EQ(3, mark.offsetXPx);
  EXPECT_DOUBLE_EQ(4, mark.offsetYPx);
  EXPECT_EQ(-16, mark.font.lfHeight);
  EXPECT_EQ(700, mark.font.lfWeight);
  EXPECT_EQ(1, mark.font.lfItalic);
  EXPECT_EQ(134, mark.font.lfCharSet);
  EXPECT_EQ(49, mark.font.lfPitchAndFamily);
  EXPECT_EQ(L"SimSun", vx::stamp::FaceName(mark.font));
  EXPECT_EQ(CString(L"/logs/stamp.log"), mark.logPath);
  EXPECT_EQ(CString(L"客户"), mark.userField1Name);
  EXPECT_EQ(CString(L"北京设计院"), mark.userField1Value);
  EXPECT_EQ(CString(L"Job"), mark.userField2Name);
  EXPECT_EQ(CString(L"100%"), mark.userField2Value);
  EXPECT_TRUE(mark.userFields.empty());
  EXPECT_EQ(CString(L"%PLACE3%"), mark.legacyPendingText);
  EXPECT_EQ(0, mark.legacyComboMode);
}

// Each text is read into a new record. Tokens are matched without regard to case, an unknown one
// such as %WHAT% stays in the text as it stands, and a doubled percent sign after text gives one,
// so "100%%" leaves "100%".
TEST_F(StampTest, TextFormTokens) {
  const struct {
    const char* text;
    bool ok;
    std::function<void(const VxPlotStampMark&)> check;
  } cases[] = {
      {"%PATHNAME%%UNIT1%%OFFSETX5%", true,
       [](const VxPlotStampMark& m) {
         EXPECT_EQ(1, m.drawingNameOn);
         EXPECT_EQ(1, m.units);
         EXPECT_DOUBLE_EQ(5, m.offsetXMm);
         // The unit token comes before the offset, so 5 is taken as millimetres and the inch value
         // is computed from it.
         EXPECT_DOUBLE_EQ(5 / 25.4, m.offsetXIn);
       }},
      {"%offsetx0.5%%Height0.25%", true,
       [](const VxPlotStampMark& m) {
         // With no unit token the default, inches, applies: 0.5 is stored as 12.7 mm and a height
         // of 0.25 as 6.35 mm.
         EXPECT_DOUBLE_EQ(0.5 * 25.4, m.offsetXMm);
         EXPECT_DOUBLE_EQ(0.25 * 25.4, m.heightMm);
       }},
      {"%UNIT2%%OFFSETX7%", true,
       [](const VxPlotStampMark& m) {
         // With unit 2 the number goes into the inch field as it is and nothing is converted, so
         // the millimetre field keeps its default.
         EXPECT_DOUBLE_EQ(7, m.offsetXIn);
         EXPECT_DOUBLE_EQ(2.54, m.offsetXMm);
       }},
      {"%CBCURCHAR1%Client%SPACE%", true,
       [](const VxPlotStampMark& m) {
         // The text between the two tokens becomes the field's name, and the pending text is
         // emptied so that it isn't used again.
         EXPECT_EQ(CString(L"Client"), m.userField1Name);
         EXPECT_TRUE(m.legacyPendingText.IsEmpty());
       }},
      {"100%%", true, [](const VxPlotStampMark& m) { EXPECT_EQ(CString(L"100%"), m.legacyPendingText); }},
      {"%CCOMBOX%%PLACE3%", true,
       [](const VxPlotStampMark& m) {
         // The token right after CCOMBOX is kept as text and does not move the stamp. The mode is
         // back at 0 afterwards, so this holds for one token only.
         EXPECT_EQ(BottomLeft, m.corner);
         EXPECT_EQ(CString(L"%PLACE3%"), m.legacyPendingText);
         EXPECT_EQ(0, m.legacyComboMode);
       }},
      {"a%WHAT%b%CHARACTER%", true, [](const VxPlotStampMark& m) { EXPECT_EQ(CString(L"a%WHAT%b"), m.legacyPendingText); }},
      {"%OFFSETA7%%PLACEx%", true,
       [](const VxPlotStampMark& m) {
         // Neither the 7 nor the x is stored; the record holds 1 and 0.
         EXPECT_EQ(1, m.offsetFromPrintableArea);
         EXPECT_EQ(0, m.corner);
       }},
      {"%FONT1,2,3%", true,
       [](const VxPlotStampMark& m) {
         // A font token may stop early. The numbers fill the font's fields in order, so 3 is the
         // escapement, while the weight and the face keep their defaults.
         EXPECT_EQ(1, m.font.lfHeight);
         EXPECT_EQ(3, m.font.lfEscapement);
         EXPECT_EQ(400, m.font.lfWeight);
         EXPECT_EQ(L"MS Shell Dlg", vx::stamp::FaceName(m.font));
       }},
      {"%PATHNAME%%PLACE2", false, [](const VxPlotStampMark& m) { vx::test::ExpectDefaults(m); }},
      {"%", false, [](const VxPlotStampMark& m) { vx::test::ExpectDefaults(m); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VxPlotStampMark mark;
    // The text form has no field list, yet the earlier entry must go whether the read succeeds or
    // not. An unclosed token refuses the whole file, so the PATHNAME before it doesn't count
    // either.
    mark.userFields[L"earlier"] = L"read";
    EXPECT_EQ(c.ok, ReadBytes(mark, c.text));
    EXPECT_TRUE(mark.userFields.empty());
    c.check(mark);
  }
}

// The face name is cut to the 31 letters a font holds, but its token is consumed to the end;
// otherwise the log path after it would not be found. The 3000-letter path is kept whole.
TEST_F(StampTest, OverlongTokensAreReadWhole) {
  const std::string face(5000, 'F');
  const std::string path(3000, 'p');
  VxPlotStampMark mark;
  ASSERT_TRUE(ReadBytes(mark, "%FONT-9,0,0,0,400,0,0,0,1,0,0,0,0,0," + face + " rest%%LOGFILEPATH" + path + "%"));
  EXPECT_EQ(std::wstring(31, L'F'), vx::stamp::FaceName(mark.font));
  EXPECT_EQ(-9, mark.font.lfHeight);
  EXPECT_EQ(static_cast<int>(path.size()), mark.logPath.GetLength());
}

// The first file ends with text that no token claimed. The second read puts its own " too" after
// it, and the field's name takes both. Everything else in the record starts afresh with each read.
TEST_F(StampTest, PendingTextCarriesIntoTheNextReadOfTheRecord) {
  VxPlotStampMark mark;
  ASSERT_TRUE(ReadBytes(mark, "left over"));
  ASSERT_TRUE(ReadBytes(mark, "%CBCURCHAR2% too%SPACE%"));
  EXPECT_EQ(CString(L"left over too"), mark.userField2Name);
}

TEST_F(StampTest, ShortTextFileIsNotTakenForABinaryOne) {
  // Its fifth byte, read as a string length, would promise more than the file.
  VxPlotStampMark mark;
  // The fifth byte is E, which is 69 as a length, while only seven bytes follow it.
  ASSERT_TRUE(ReadBytes(mark, "%PAPERSIZE%x"));
  EXPECT_EQ(1, mark.paperSizeOn);
  EXPECT_EQ(CString(L"x"), mark.legacyPendingText);
}

}  // namespace
