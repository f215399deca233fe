// The binary .pss form: the written bytes, round trips and the older versions.
#include <gtest/gtest.h>

#include <string>

#include "StampTestSupport.h"
#include "base/Utf.h"
#include "stamp/PssFile.h"
#include "stamp/StampFontFace.h"

namespace {

using vx::test::Dword;
using vx::test::FileBytes;
using vx::test::StampTest;

// Turns pairs of hex digits into bytes. Spaces may stand between pairs but not inside one: "ff
// fdff" gives FF FD FF.
std::string Hex(const char* hex) {
  std::string out;
  for (const char* p = hex; p[0] && p[1]; p += 2) {
    while (*p == ' ') ++p;
    out.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
  }
  return out;
}

// ASCII text as UTF-16LE code units.
std::string Utf16(const char* ascii) {
  std::string out;
  // The braces make a two-character string that keeps its zero byte; built from a C string it
  // would end before the zero.
  for (const char* c = ascii; *c; ++c) out += std::string{*c, '\0'};
  return out;
}

// A short wide string as the file holds it.
std::string WideString(const char* ascii) {
  // The length is a single byte counting code units, so this helper suits only strings shorter
  // than 255. "Job" becomes FF FE FF 03, then 4A 00 6F 00 62 00.
  return std::string("\xFF\xFE\xFF", 3) + static_cast<char>(std::char_traits<char>::length(ascii)) + Utf16(ascii);
}

// The start of a file up to the face name, by version, flags all 0 but
// createLog and offsetFromPrintableArea, orientation 1, the default doubles
// and the default GUI font ("MS Shell Dlg", -12, 400, charset 1, 0x22).
std::string DefaultHeader(uint32_t version) {
  // The version takes 4 bytes and the signature 4 + 32, so the flags begin at byte 40.
  // NarrowStringsAndRepeatedNamesAreRead cuts the header at that offset.
  std::string out = Dword(version) + WideString("plotstampTmpfile");
  const uint32_t flags[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0};
  for (uint32_t f : flags) out += Dword(f);
  // Nine doubles, low byte first: 2.54 twice, 10 three times, then 5.08, 0.1 twice and 0.2. The
  // inch values come after the pixel values, not beside the millimetres.
  out += Hex("52b81e85eb510440 52b81e85eb510440 0000000000002440 0000000000002440 0000000000002440");
  out += Hex("52b81e85eb511440 9a9999999999b93f 9a9999999999b93f 9a9999999999c93f");
  out += Hex("f4ffffff 00000000 00000000 00000000 90010000");
  out += Hex("00 00 00 01 00 00 00 22");
  return out + WideString("MS Shell Dlg");
}

// Pins the written form to bytes built by hand. A round trip alone would still pass if the writer
// and the reader changed the layout together.
TEST_F(StampTest, WrittenDefaultRecordHasTheFileLayoutByteForByte) {
  VxPlotStampMark mark;
  mark.settingsPath = vx::test::WidePath(file("default.pss"));
  ASSERT_TRUE(mark.WritePssFile());
  const std::string empty = WideString("");
  // The four empty strings are the two user field names and their two values. The zero after them
  // is the number of entries in the field list.
  const std::string expected = DefaultHeader(0x1003) + empty + empty + empty + empty + Dword(0) + WideString("plot.log");
  const std::string written = FileBytes(file("default.pss"));
  // The face name adds two bytes for each of its 12 letters. The other 248 are 40 up to the flags,
  // 64 of flags, 72 of doubles, 28 of font numbers, 20 of string prefixes and 4 of count, then 20
  // for the log path.
  EXPECT_EQ(248u + 2 * 12, written.size());
  // Version 4099 is 0x1003, stored as 03 10 00 00. The signature follows with its wide marker, the
  // length 16 and the first letter.
  EXPECT_EQ(Hex("03100000 fffeff10 7000"), written.substr(0, 10));
  EXPECT_EQ(expected, written);
}

TEST_F(StampTest, FullRecordSurvivesTheBinaryForm) {
  const VxPlotStampMark original = vx::test::FullRecord();
  VxPlotStampMark writer = original;
  writer.settingsPath = vx::test::WidePath(file("full.pss"));
  ASSERT_TRUE(writer.WritePssFile());

  VxPlotStampMark reader;
  reader.settingsPath = writer.settingsPath;
  ASSERT_TRUE(reader.ReadPssFile());
  vx::test::ExpectSameStoredFields(original, reader);
  EXPECT_EQ(writer.settingsPath, reader.settingsPath);
}

// The prefix grows at the limits: one byte up to 254, FF and 16 bits up to 0xFFFD, then FF FFFF
// and 32 bits. 0xFFFE can't use the 16-bit form, because FF FE FF is the marker of a wide string.
TEST_F(StampTest, StringLengthsRoundTripAcrossEveryPrefixSize) {
  const struct {
    std::size_t length;
    const char* prefix;  // after FF FE FF
  } cases[] = {{0, "00"},           {254, "fe"},           {255, "ff ff00"},         {0xFFFD, "ff fdff"},
               {0xFFFE, "ff ffff feff0000"}, {70000, "ff ffff 70110100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    VxPlotStampMark writer;
    // The log path is the last item in the file, so its prefix can be found by counting back from
    // the end. 70000 letters take 140000 bytes, with a ten-byte prefix before them.
    writer.logPath = CString(std::wstring(c.length, L'字'));
    const std::string encoded = vx::stamp::EncodeBinaryForm(writer);
    const std::string tail = Hex("fffeff") + Hex(c.prefix);
    ASSERT_GE(encoded.size(), tail.size() + 2 * c.length);
    EXPECT_EQ(tail, encoded.substr(encoded.size() - 2 * c.length - tail.size(), tail.size()));

    VxPlotStampMark reader;
    ASSERT_TRUE(ReadBytes(reader, encoded));
    EXPECT_EQ(writer.logPath, reader.logPath);
  }
}

// Version 4097 holds only the two field names before the log path, 4098 adds their values, and
// 4099 adds the field list. A higher number such as 5000 is read with the 4099 layout instead of
// being refused.
TEST_F(StampTest, OlderVersionsReadWhatTheyHold) {
  const std::string names = WideString("Client") + WideString("Job");
  const struct {
    const char* name;
    std::string bytes;
    const wchar_t* value1;
    std::size_t fields;
  } cases[] = {
      {"4097: names, then the log path", DefaultHeader(4097) + names + WideString("old.log"), L"", 0},
      {"4098: values, no field list",
       DefaultHeader(4098) + names + WideString("ACME") + WideString("J1") + WideString("old.log"), L"ACME", 0},
      {"a later version reads as 4099",
       DefaultHeader(5000) + names + WideString("ACME") + WideString("J1") + Dword(1) + WideString("Client") +
           WideString("ACME") + WideString("old.log"),
       L"ACME", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VxPlotStampMark mark;
    ASSERT_TRUE(ReadBytes(mark, c.bytes));
    EXPECT_EQ(CString(L"Client"), mark.userField1Name);
    EXPECT_EQ(CString(L"Job"), mark.userField2Name);
    EXPECT_EQ(CString(c.value1), mark.userField1Value);
    EXPECT_EQ(c.fields, mark.userFields.size());
    // The log path comes last, so reading it correctly shows that nothing before it was skipped or
    // read twice.
    EXPECT_EQ(CString(L"old.log"), mark.logPath);
    EXPECT_EQ(L"MS Shell Dlg", vx::stamp::FaceName(mark.font));
  }
}

TEST_F(StampTest, NarrowStringsAndRepeatedNamesAreRead) {
  // Narrow strings: a length byte below 255, then bytes in the ANSI code
  // page, GBK for the product's Chinese locale (as a Chinese system writes
  // them).
  const std::string narrow = std::string(1, '\x10') + "plotstampTmpfile";
  // Skips the wide header's first 40 bytes, the version and the signature, and puts the same two
  // in front with the signature in narrow form.
  std::string bytes = Dword(4099) + narrow + DefaultHeader(4099).substr(40);
  const std::string client = "\xBF\xCD\xBB\xA7";  // 客户
  // A narrow length counts bytes, not characters: the two characters of the name are stored as 4.
  // Wide and narrow strings may be mixed in one file.
  bytes += std::string(1, static_cast<char>(client.size())) + client + WideString("") + WideString("") +
           WideString("") + Dword(2) + WideString("k") + WideString("first") + WideString("k") +
           WideString("second") + std::string("\x07narrow!", 8);
  VxPlotStampMark mark;
  ASSERT_TRUE(ReadBytes(mark, bytes));
  EXPECT_EQ(CString(L"客户"), mark.userField1Name);
  // The file declares two entries, both named "k". The record keeps one, and the later value wins.
  ASSERT_EQ(1u, mark.userFields.size());
  EXPECT_EQ(CString(L"second"), mark.FindUserFieldValue(L"k"));
  EXPECT_EQ(CString(L"narrow!"), mark.logPath);
}

TEST_F(StampTest, OverlongFaceNameIsCutToWhatTheFontHolds) {
  std::string bytes = DefaultHeader(4099);
  // Takes the 28 bytes of the usual face name off the end, so that a 40-letter one can stand in
  // its place.
  bytes.resize(bytes.size() - WideString("MS Shell Dlg").size());
  const std::string face(40, 'F');
  bytes += WideString(face.c_str());
  const std::string empty = WideString("");
  bytes += empty + empty + empty + empty + Dword(0) + WideString("plot.log");
  VxPlotStampMark mark;
  ASSERT_TRUE(ReadBytes(mark, bytes));
  // lfFaceName has room for 32 units with its terminator, so 31 letters remain. The rest must
  // still be consumed from the file, or the strings after it would be misread.
  EXPECT_EQ(std::wstring(31, L'F'), vx::stamp::FaceName(mark.font));
  EXPECT_EQ(L'\0', mark.font.lfFaceName[31]);
}

}  // namespace
