// Damaged and hostile .pss files: refused without reading past the file,
// leaving the defaults, and never changing the file.
#include <gtest/gtest.h>

#include <string>

#include "StampTestSupport.h"
#include "stamp/PssFile.h"

namespace {

using vx::test::Dword;
using vx::test::FileBytes;
using vx::test::StampTest;

// Cuts the file at each possible length, so the end falls within every kind of item: numbers,
// prefixes and text. The record starts full, which shows that a refused read clears it and does
// not leave half of the new values.
TEST_F(StampTest, EveryTruncationOfAValidFileIsRefusedAndLeavesTheDefaults) {
  const std::string whole = vx::stamp::EncodeBinaryForm(vx::test::FullRecord());
  for (std::size_t length = 1; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    const std::string cut = whole.substr(0, length);
    VxPlotStampMark mark = vx::test::FullRecord();  // what an earlier read left
    EXPECT_FALSE(ReadBytes(mark, cut));
    vx::test::ExpectDefaults(mark);
    // The path survives the reset, so the record still knows which file it was asked to read.
    EXPECT_EQ(vx::test::WidePath(file("in.pss")), mark.settingsPath);
    EXPECT_EQ(cut, FileBytes(file("in.pss")));
  }
}

// Each case declares more than the bytes that follow can supply. Some lengths also overflow when
// used in arithmetic: 0x4000000000000000 units would be 2^63 bytes, past the signed 64-bit range.
// A check must therefore compare with what is left without first multiplying or adding.
TEST_F(StampTest, HugeDeclaredLengthsAreRefusedBeforeAnyCopy) {
  const std::string valid = vx::stamp::EncodeBinaryForm(VxPlotStampMark());
  // 40 bytes of version and signature, 64 of flags, 72 of doubles and 28 of font numbers.
  const std::size_t faceAt = 204;  // the face name follows the font's fixed fields
  const std::string head = valid.substr(0, faceAt);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"32-bit wide length", head + std::string("\xFF\xFE\xFF\xFF\xFF\xFF", 6) + Dword(0xFFFFFFF0u) + "ab"},
      {"64-bit wide length", head + std::string("\xFF\xFE\xFF\xFF\xFF\xFF", 6) + Dword(0xFFFFFFFFu) +
                                 Dword(0) + Dword(0x40000000u)},
      {"64-bit narrow length", head + std::string("\xFF\xFF\xFF", 3) + Dword(0xFFFFFFFFu) + Dword(0xFFFFFFFFu) +
                                   Dword(0xFFFFFFFFu)},
      {"16-bit narrow length", head + std::string("\xFF\xFD\xFF", 3) + "short"},
      {"a second wide marker", head + std::string("\xFF\xFE\xFF\xFF\xFE\xFF\x01\x00", 8)},
      {"four billion user fields", valid.substr(0, valid.size() - 20 - 4) + Dword(0xFFFFFFFFu)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VxPlotStampMark mark;
    mark.userFields[L"earlier"] = L"read";
    EXPECT_FALSE(ReadBytes(mark, c.bytes));
    vx::test::ExpectDefaults(mark);
    EXPECT_EQ(c.bytes, FileBytes(file("in.pss")));
  }
}

// An empty file is opened and refused, which resets the record. A folder can't be opened at all,
// so the record keeps what it had.
TEST_F(StampTest, EmptyFileIsRefusedAndAFolderIsNotOpened) {
  VxPlotStampMark empty = vx::test::FullRecord();
  EXPECT_FALSE(ReadBytes(empty, ""));
  vx::test::ExpectDefaults(empty);

  VxPlotStampMark folder = vx::test::FullRecord();
  folder.settingsPath = vx::test::WidePath(temp().folder("settings.pss"));
  EXPECT_FALSE(folder.ReadPssFile());
  vx::test::ExpectSameStoredFields(vx::test::FullRecord(), folder);  // nothing was read
  EXPECT_FALSE(folder.WritePssFile());
}

// The second file holds defaults and a single user field, so any value of the full record that
// survived the second read would show up as a difference.
TEST_F(StampTest, ReadingAnotherFileReplacesEverythingTheFirstGave) {
  VxPlotStampMark first = vx::test::FullRecord();
  first.settingsPath = vx::test::WidePath(file("first.pss"));
  ASSERT_TRUE(first.WritePssFile());
  VxPlotStampMark second;
  second.userFields[L"only"] = L"here";
  second.settingsPath = vx::test::WidePath(file("second.pss"));
  ASSERT_TRUE(second.WritePssFile());

  VxPlotStampMark mark;
  mark.settingsPath = first.settingsPath;
  ASSERT_TRUE(mark.ReadPssFile());
  mark.settingsPath = second.settingsPath;
  ASSERT_TRUE(mark.ReadPssFile());
  second.settingsPath = mark.settingsPath;
  vx::test::ExpectSameStoredFields(second, mark);
}

}  // namespace
