// Damaged and foreign files raise OdError and never read past their text
// (the sanitizer build watches the reads).
#include <gtest/gtest.h>

#include <algorithm>

#include "SdkTestSupport.h"

namespace {

using namespace sdktest;

// Changes the first occurrence only. When the text sought is missing, the test is marked as failed
// and the text comes back unchanged, so a changed fixture cannot go unnoticed.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text without the section whose name group is `name`.
std::string withoutSection(const std::string& text, const std::string& name) {
  // Finds the name group first, then searches backwards for the section start before it.
  size_t start = text.rfind("  0\nSECTION\n", text.find("  2\n" + name + "\n"));
  // The 7 skips "ENDSEC" and its newline, so the next section follows directly on what came
  // before.
  size_t end = text.find("ENDSEC\n", start) + 7;
  return text.substr(0, start) + text.substr(end);
}

TEST(DxfBadInput, RaisesTheErrorOfEachKindOfDamage) {
  const std::string good = readText(fixturePath("layouts.dxf"));
  ASSERT_FALSE(good.empty());
  struct Case {
    const char* name;
    std::string text;
    OdResult expected;
  };
  // The binary header contains zero bytes, so its length of 31 is given; without it the string
  // would end at the first zero. In the section cut short, 13 is the length of the name group
  // searched for, so the text ends right after the section's name.
  const Case cases[] = {
      {"empty file", "", eBadDxfSequence},
      {"blank lines", "\n\n\n", eInvalidDxfCode},
      {"damaged.dxf", readText(fixturePath("damaged.dxf")), eBadDxfSequence},
      {"binary.dwg", readText(fixturePath("binary.dwg")), eInvalidFileVersion},
      {"garbage.dxf", readText(fixturePath("garbage.dxf")), eInvalidDxfCode},
      {"binary DXF", std::string("Vendorx Binary DXF\r\n\x1a\0\0\0SECTION", 31), eInvalidFileVersion},
      {"code that is not a number", replaceOnce(good, "\n  8\nOutline\n", "\n  x8\nOutline\n"), eInvalidDxfCode},
      {"code out of range", replaceOnce(good, "\n  8\nOutline\n", "\n 9999\nOutline\n"), eInvalidDxfCode},
      {"number that is not one", replaceOnce(good, "AcDbLine\n 10\n0.0\n", "AcDbLine\n 10\nzero\n"),
       eDwgObjectImproperlyRead},
      {"release 12", replaceOnce(good, "AC1027", "AC1009"), eInvalidFileVersion},
      {"no header", withoutSection(good, "HEADER"), eInvalidFileVersion},
      {"no objects", withoutSection(good, "OBJECTS"), eBadDxfSequence},
      {"no blocks", withoutSection(good, "BLOCKS"), eBadDxfSequence},
      {"section cut short", good.substr(0, good.find("  2\nENTITIES\n") + 13), eBadDxfSequence},
      {"no EOF", good.substr(0, good.rfind("  0\nEOF")), eBadDxfSequence},
      {"odd line count", good.substr(0, good.rfind("EOF")), eBadDxfSequence},
      {"table not closed", replaceOnce(good, "  0\nENDTAB\n", ""), eBadDxfSequence},
      {"object outside a section", replaceOnce(good, "  0\nSECTION\n  2\nBLOCKS", "  0\nLINE\n  2\nBLOCKS"),
       eBadDxfSequence},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is written under the same .dwg name, text drawings included, so the expected
    // errors depend on the content and not on the extension.
    std::string path = dir.file("case.dwg");
    writeText(path, c.text);
    EXPECT_EQ(readError(path), c.expected);
  }
}

TEST(DxfBadInput, MissingAndUnreadableFiles) {
  TempDir dir;
  EXPECT_EQ(readError(dir.file("missing.dxf")), eFileNotFound);
  // A missing folder on the way counts as a missing file, while a path that exists but is a folder
  // gives another error.
  EXPECT_EQ(readError(dir.file("no/such/folder.dxf")), eFileNotFound);
  EXPECT_EQ(readError(dir.path()), eCantOpenFile);  // a folder
  // The message names the file and the line of the code without a value.
  const std::string damaged = readText(fixturePath("damaged.dxf"));
  // The count of newlines is the number of the last line when the text ends in a newline.
  int lastLine = static_cast<int>(std::count(damaged.begin(), damaged.end(), '\n'));
  try {
    oddbHostApplicationServices()->readFile(wide(fixturePath("damaged.dxf")));
    FAIL() << "no exception";
  } catch (const OdError& error) {
    // OdString's find gives -1 when nothing is found, not npos.
    EXPECT_NE(error.description().find(L"damaged.dxf"), -1) << narrow(error.description());
    EXPECT_NE(error.description().find(OdString().format(L"line %d:", lastLine)), -1) << narrow(error.description());
  }
}

TEST(DxfBadInput, EveryPrefixOfADrawingFailsCleanly) {
  // Cutting the file anywhere must give an error, never a crash or a read
  // past the end; only the whole file (or it without the last newline) reads.
  const std::string good = readText(fixturePath("layouts.dxf"));
  TempDir dir;
  std::string path = dir.file("cut.dxf");
  int failures = 0, reads = 0;
  // A step of 97 cuts at 0, 97, 194 and so on, which falls at varying places within the lines
  // without trying each length. The whole text is never among the cuts.
  for (size_t cut = 0; cut < good.size(); cut += 97) {
    writeText(path, good.substr(0, cut));
    OdResult result = readError(path);
    if (result == eOk) ++reads;
    else ++failures;
  }
  EXPECT_EQ(reads, 0);
  // Keeps the loop from passing on an empty or tiny fixture: 201 failures need a cut at 200 * 97 =
  // 19400, so the drawing must be longer than that.
  EXPECT_GT(failures, 200);
  writeText(path, good.substr(0, good.size() - 1));
  EXPECT_EQ(readError(path), eOk);
}

TEST(DxfBadInput, DuplicateHandlesAreRejected) {
  std::string good = readText(fixturePath("layouts.dxf"));
  // Give the second LINE the handle of the first.
  size_t first = good.find("  0\nLINE\n  5\n");
  // The pattern is 13 characters long (4 + 5 + 4), so the handle starts right after it and runs to
  // the next newline.
  std::string handle = good.substr(first + 13, good.find('\n', first + 13) - first - 13);
  // Searching from one character further on keeps the first line from being found again.
  size_t second = good.find("  0\nLINE\n  5\n", first + 1);
  size_t valueEnd = good.find('\n', second + 13);
  // The two handles may differ in length, so the positions are all worked out before the text
  // changes.
  good.replace(second + 13, valueEnd - second - 13, handle);
  TempDir dir;
  writeText(dir.file("dup.dxf"), good);
  EXPECT_EQ(readError(dir.file("dup.dxf")), eBadDxfSequence);
}

}  // namespace
