/*
 * Builds a sample stamp record, compares records member by member, and carries raw bytes between
 * tests and files. Tests can write bytes, read them through a record, and check the result against
 * the sample or a newly constructed record. The comparisons use non-fatal expectations, so one run
 * reports every field that differs.
 */
#include "StampTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "base/Utf.h"
#include "stamp/StampFontFace.h"

namespace vx::test {

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Old contents are dropped, and the stream closes on return, so the bytes can be read back at
// once.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CString WidePath(const std::filesystem::path& file) { return CString(vx::Utf8ToWide(file.string())); }

// Lowest byte first, whatever the machine's own order: 0x01020304 becomes the bytes 04 03 02 01.
std::string Dword(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// The nine offsets and heights all differ, so two of them swapped on the way through a file show
// up in the comparison.
VxPlotStampMark FullRecord() {
  VxPlotStampMark m;
  m.drawingNameOn = m.deviceNameOn = m.layoutNameOn = m.paperSizeOn = 1;
  m.dateTimeOn = m.plotScaleOn = m.loginNameOn = 1;
  m.singleLine = m.upsideDown = 1;
  m.createLog = 0;
  m.offsetFromPrintableArea = 0;
  m.extraFlag1 = m.extraFlag2 = 1;
  m.offsetXMm = 12.7;
  m.offsetYMm = -3.25;
  m.heightMm = 7.5;
  m.offsetXIn = 0.5;
  // One third has no exact binary or short decimal form, so digits lost in storing it show up.
  m.offsetYIn = 1.0 / 3.0;
  m.heightIn = 0.3;
  m.offsetXPx = 11;
  m.offsetYPx = 22;
  m.heightPx = 33;
  m.corner = BottomRight;
  m.orientation = Vertical;
  m.units = Pixels;
  m.userFields[L"客户"] = L"北京设计院";
  m.userFields[L"Project"] = L"塔楼 A";
  // An entry with an empty value, which must not be confused with a missing entry.
  m.userFields[L"图号"] = L"";
  m.userField1Name = L"客户";
  m.userField2Name = L"Project";
  m.userField1Value = L"北京设计院";
  m.userField2Value = L"塔楼 A";
  m.logPath = L"/logs/打印.log";
  m.font.lfHeight = -21;
  m.font.lfWidth = 7;
  m.font.lfEscapement = 900;
  m.font.lfOrientation = -900;
  m.font.lfWeight = 700;
  m.font.lfItalic = 1;
  m.font.lfUnderline = 1;
  m.font.lfStrikeOut = 1;
  m.font.lfCharSet = 134;
  m.font.lfOutPrecision = 3;
  m.font.lfClipPrecision = 2;
  m.font.lfQuality = 5;
  m.font.lfPitchAndFamily = 0x31;
  vx::stamp::SetFaceName(m.font, L"仿宋");
  return m;
}

void ExpectSameStoredFields(const VxPlotStampMark& e, const VxPlotStampMark& a) {
  const int VxPlotStampMark::*ints[] = {
      &VxPlotStampMark::drawingNameOn, &VxPlotStampMark::deviceNameOn, &VxPlotStampMark::layoutNameOn,
      &VxPlotStampMark::paperSizeOn,   &VxPlotStampMark::dateTimeOn,   &VxPlotStampMark::plotScaleOn,
      &VxPlotStampMark::loginNameOn,   &VxPlotStampMark::singleLine,   &VxPlotStampMark::upsideDown,
      &VxPlotStampMark::createLog,     &VxPlotStampMark::offsetFromPrintableArea, &VxPlotStampMark::extraFlag1,
      &VxPlotStampMark::extraFlag2,    &VxPlotStampMark::corner,       &VxPlotStampMark::orientation,
      &VxPlotStampMark::units};
  // The index in the message is the position in the table above, since a member pointer has no
  // printable name.
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(e.*ints[i], a.*ints[i]) << "integer field " << i;
  const double VxPlotStampMark::*reals[] = {
      &VxPlotStampMark::offsetXMm, &VxPlotStampMark::offsetYMm, &VxPlotStampMark::heightMm,
      &VxPlotStampMark::offsetXIn, &VxPlotStampMark::offsetYIn, &VxPlotStampMark::heightIn,
      &VxPlotStampMark::offsetXPx, &VxPlotStampMark::offsetYPx, &VxPlotStampMark::heightPx};
  // Exact equality without a tolerance: a stored double must come back unchanged.
  for (std::size_t i = 0; i < std::size(reals); ++i) EXPECT_EQ(e.*reals[i], a.*reals[i]) << "real field " << i;
  EXPECT_EQ(e.userFields, a.userFields);
  EXPECT_EQ(e.userField1Name, a.userField1Name);
  EXPECT_EQ(e.userField2Name, a.userField2Name);
  EXPECT_EQ(e.userField1Value, a.userField1Value);
  EXPECT_EQ(e.userField2Value, a.userField2Value);
  EXPECT_EQ(e.logPath, a.logPath);
  // Compares the whole structure, including the characters after the face name's terminator, so
  // leftovers there count as a difference.
  EXPECT_EQ(0, std::memcmp(&e.font, &a.font, sizeof(LOGFONTW))) << "font";
}

// Expected values come from a new record rather than a list here. The legacy members are outside
// the shared comparison, so they are checked separately.
void ExpectDefaults(const VxPlotStampMark& mark) {
  VxPlotStampMark fresh;
  ExpectSameStoredFields(fresh, mark);
  EXPECT_EQ(0, mark.legacyComboMode);
  EXPECT_EQ(0, mark.legacyField1Kind);
  EXPECT_EQ(0, mark.legacyField2Kind);
}

}  // namespace vx::test
