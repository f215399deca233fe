// The entities of ENTITIES are made from their text when first reached; the
// reading still fails, at the same line and for the same reason, on a text
// that a reading of every entity would have refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "SdkTestSupport.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbLine.h"

namespace {

using namespace sdktest;

constexpr int kLines = 20000;  // enough for the check to take several threads

std::string handleOf(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", 0x1000 + i);
  return text;
}

// The text of line i: from (i, 0) to (i + 0.5, 1), on layer Outline.
std::string lineText(int i) {
  return "  0\nLINE\n  5\n" + handleOf(i) + "\n330\n17\n100\nAcDbEntity\n  8\nOutline\n 62\n     1\n100\nAcDbLine\n 10\n" +
         std::to_string(i) + ".0\n 20\n0.0\n 30\n0.0\n 11\n" + std::to_string(i) + ".5\n 21\n1.0\n 31\n0.0\n";
}

// The fixture with kLines more lines at the end of ENTITIES.
class ManyLines : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string fixture = readText(fixturePath("layouts.dxf"));
    const size_t end = fixture.find("  0\nENDSEC\n", fixture.find("\nENTITIES\n"));
    ASSERT_NE(end, std::string::npos);
    m_head = fixture.substr(0, end);
    m_tail = fixture.substr(end);
    // The next free handle past the lines', as a program writing them would.
    const std::string seed = "$HANDSEED\n  5\n66\n";
    ASSERT_NE(m_head.find(seed), std::string::npos);
    m_head.replace(m_head.find(seed), seed.size(), "$HANDSEED\n  5\n" + handleOf(kLines) + "\n");
    for (int i = 0; i < kLines; ++i) m_lines.push_back(lineText(i));
  }

  std::string text() const {
    std::string all = m_head;
    for (const std::string& line : m_lines) all += line;
    return all + m_tail;
  }
  // The 1-based number of the line of the text where `what` first stands in line i.
  int lineNumberOf(int i, const std::string& what) const {
    std::string before = m_head;
    for (int k = 0; k < i; ++k) before += m_lines[static_cast<size_t>(k)];
    before += m_lines[static_cast<size_t>(i)].substr(0, m_lines[static_cast<size_t>(i)].find(what));
    return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
  }
  OdDbDatabasePtr read(const std::string& text) {
    writeText(m_path, text);
    return oddbHostApplicationServices()->readFile(wide(m_path));
  }

  std::string m_head, m_tail;
  std::vector<std::string> m_lines;
  TempDir m_dir;
  std::string m_path = m_dir.file("many.dxf");
};

TEST_F(ManyLines, EntitiesAreReadAsTheirTextSays) {
  OdDbDatabasePtr db = read(text());
  OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
  std::vector<OdDbObjectId> ids;
  for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) ids.push_back(it->objectId());
  ASSERT_EQ(ids.size(), 18u + kLines);
  for (int i : {0, 1, 4095, 4096, 12345, kLines - 1}) {
    SCOPED_TRACE(i);
    const OdDbObjectId& id = ids[18u + static_cast<size_t>(i)];
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(id.getHandle().ascii(), wide(handleOf(i)));
    OdDbLinePtr line = OdDbLine::cast(id.safeOpenObject());
    ASSERT_FALSE(line.isNull());
    EXPECT_TRUE(line->startPoint().isEqualTo(OdGePoint3d(i, 0, 0)));
    EXPECT_TRUE(line->endPoint().isEqualTo(OdGePoint3d(i + 0.5, 1, 0)));
    EXPECT_EQ(line->layer(), L"Outline");
    EXPECT_EQ(line->colorIndex(), 1);
    EXPECT_EQ(line->ownerId(), db->getModelSpaceId());
    EXPECT_EQ(line.get(), id.safeOpenObject().get());  // made once
    EXPECT_EQ(db->getOdDbObjectId(id.getHandle()), id);
  }
}

TEST_F(ManyLines, UnmadeEntitiesAreWrittenAsRead) {
  const std::string original = text();
  OdDbDatabasePtr db = read(original);
  const std::string saved = m_dir.file("saved.dxf");
  db->writeFile(wide(saved));
  const std::string written = readText(saved);
  EXPECT_TRUE(written == original) << "differs from byte "
                                   << std::mismatch(written.begin(), written.end(), original.begin(), original.end()).first - written.begin();

  // One changed among them: only its text is new.
  OdDbLinePtr line = db->getOdDbObjectId(OdDbHandle(wide(handleOf(777)))).safeOpenObject(OdDb::kForWrite);
  line->setStartPoint(OdGePoint3d(-1, -2, 0));
  line = nullptr;
  db->writeFile(wide(saved));
  OdDbDatabasePtr again = oddbHostApplicationServices()->readFile(wide(saved));
  OdDbLinePtr changed = again->getOdDbObjectId(OdDbHandle(wide(handleOf(777)))).safeOpenObject();
  EXPECT_TRUE(changed->startPoint().isEqualTo(OdGePoint3d(-1, -2, 0)));
  EXPECT_TRUE(changed->endPoint().isEqualTo(OdGePoint3d(777.5, 1, 0)));
  const std::string resaved = readText(saved);
  EXPECT_NE(resaved.find(m_lines[776]), std::string::npos);
  EXPECT_NE(resaved.find(m_lines[778]), std::string::npos);
  EXPECT_EQ(resaved.find(m_lines[777]), std::string::npos);
}

TEST_F(ManyLines, ABadEntityFailsTheReadingAtItsLine) {
  struct Case {
    const char* name;
    int line;
    std::string from, to;
    OdResult expected;
    std::string where;  // the text of the line the message names
    int whereIn = -1;   // in that line of the drawing, when not in the one changed
  };
  const Case cases[] = {
      {"number, first line", 0, " 20\n0.0\n", " 20\nzero\n", eDwgObjectImproperlyRead, "zero"},
      {"number, in the middle", 9000, " 11\n9000.5\n", " 11\n9000.5.5\n", eDwgObjectImproperlyRead, "9000.5.5"},
      {"integer, last line", kLines - 1, " 62\n     1\n", " 62\none\n", eDwgObjectImproperlyRead, "one"},
      {"handle used twice", 15000, "  5\n" + handleOf(15000) + "\n", "  5\n" + handleOf(14999) + "\n",
       eBadDxfSequence, "LINE", 15001},  // told once the entity is through
      {"102 group not closed", 5000, "100\nAcDbEntity\n", "102\n{ACAD_REACTORS\n100\nAcDbEntity\n", eBadDxfSequence,
       "{ACAD_REACTORS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string& line = m_lines[static_cast<size_t>(c.line)];
    const std::string good = line;
    ASSERT_NE(line.find(c.from), std::string::npos);
    line.replace(line.find(c.from), c.from.size(), c.to);
    try {
      read(text());
      ADD_FAILURE() << "no exception";
    } catch (const OdError& error) {
      EXPECT_EQ(error.code(), c.expected) << narrow(error.description());
      const OdString at = OdString().format(L"line %d:", lineNumberOf(c.whereIn < 0 ? c.line : c.whereIn, c.where));
      EXPECT_NE(error.description().find(at), -1) << narrow(error.description()) << " at " << narrow(at);
    }
    line = good;
  }
}

TEST(DxfRead, ABlockWithoutAnOwnerGroupFindsItsRecordByName) {
  std::string text = readText(fixturePath("layouts.dxf"));
  const OdDbDatabasePtr asWritten = oddbHostApplicationServices()->readFile(wide(fixturePath("layouts.dxf")));
  const std::string head = "BLOCK\n  5\n46\n330\n45\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n  2\nTAG\n";
  const size_t at = text.find(head);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, head.size(), "BLOCK\n  5\n46\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n  2\ntag\n");
  TempDir dir;
  writeText(dir.file("block.dxf"), text);
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(dir.file("block.dxf")));
  auto entities = [](const OdDbDatabasePtr& d) {
    OdDbBlockTableRecordPtr block = d->getOdDbObjectId(OdDbHandle(L"45")).safeOpenObject();
    return block->numEntities();
  };
  EXPECT_GT(entities(asWritten), 0u);
  EXPECT_EQ(entities(db), entities(asWritten));
}

}  // namespace
