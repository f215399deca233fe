// Whatever the reader takes, a save gives a file it takes again with the same
// content; what it cannot keep it refuses on read, naming the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SdkTestSupport.h"
#include "DxfCycle.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// A new drawing as this SDK writes it: every section, *Model_Space and
// *Paper_Space with their BLOCK entries.
std::string newDrawing(const char* version = "AC1027") {
  // Takes DXF text through a read, a save, a second read and a second save, and checks that
  // nothing is lost or that the reader refuses it. The tests start from a new drawing's text,
  // whose version tag is swapped here for one of the same length, and patch it with insertAfter or
  // replaceOnce. saveAndReopen then runs the cycle and returns both saves with the reopened
  // database. Equal saves mean that the content has settled; refused text must raise an OdError
  // that names the line.
  TempDir dir;
  oddbHostApplicationServices()->createDatabase(true)->writeFile(wide(dir.file("new.dxf")));
  std::string text = readText(dir.file("new.dxf"));
  size_t at = text.find("AC1027");
  return text.replace(at, 6, version);
}

// Works on the first occurrence. A missing anchor marks the test as failed but does not stop it,
// so the text is returned unchanged instead of being indexed with npos.
std::string insertAfter(std::string text, const std::string& anchor, const std::string& addition) {
  size_t at = text.find(anchor);
  EXPECT_NE(at, std::string::npos) << anchor;
  return at == std::string::npos ? text : text.insert(at + anchor.size(), addition);
}

// Handles a missing text as insertAfter does, and replaces one occurrence even when more follow.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The 1-based line on which marker starts.
int lineOf(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << marker;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The strings hold the file contents, so they stay usable after the temporary folder of
// saveAndReopen is gone.
struct Saved {
  OdDbDatabasePtr db;  // the save read back
  std::string first;   // the save
  std::string second;  // the save of what was read back
};

// The edit runs once, between the first read and the first save. Both saves therefore contain it,
// and a comparison of the two also covers the edited objects.
Saved saveAndReopen(const std::string& text, const std::function<void(OdDbDatabase*)>& edit = nullptr) {
  TempDir dir;
  writeText(dir.file("in.dxf"), text);
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(dir.file("in.dxf")));
  if (edit) edit(db);
  db->writeFile(wide(dir.file("first.dxf")));
  Saved saved;
  saved.first = readText(dir.file("first.dxf"));
  // Reads the first save and not the input, so that the second save depends on nothing but what
  // the first one kept.
  saved.db = oddbHostApplicationServices()->readFile(wide(dir.file("first.dxf")));
  saved.db->writeFile(wide(dir.file("second.dxf")));
  saved.second = readText(dir.file("second.dxf"));
  return saved;
}

// Ends right before the X value of the base point of *Model_Space. It spans six line breaks, so
// that value stands six lines below the line where this text starts.
const std::string kOrigin = "AcDbBlockBegin\n  2\n*Model_Space\n 70\n0\n 10\n";
const char* kPaperBlock = "  2\n*Paper_Space\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\n*Paper_Space\n  1\n\n";

TEST(DxfSaveReopens, WhatTheWriterCouldNotKeepIsRefusedWithItsLine) {
  const std::string drawing = newDrawing();
  struct Case {
    const char* name;
    std::string text;
    std::string lineMarker;  // the line the message names starts here
    OdResult expected;
  };
  // The handle value 0 is the eighth line. The marker in the table is cut just behind the group
  // code 5 and holds seven line breaks, and 1 + 7 gives 8.
  const std::string handleZero = "0\nSECTION\n2\nOBJECTS\n0\n\n5\n0\n0\n\n";
  // The dictionary takes the highest handle that 64 bits can hold. The XRECORD has none of its
  // own, and there is no higher one left to give it, so the error belongs to its line, the tenth.
  const std::string lastHandle =
      "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nFFFFFFFFFFFFFFFF\n0\nXRECORD\n100\nAcDbXrecord\n0\nENDSEC\n0\nEOF\n";
  const std::string secondPaperBlock = insertAfter(
      drawing, "100\nAcDbBlockEnd\n  0\nENDSEC\n",
      std::string("  0\nBLOCK\n  5\n2F\n330\n1B\n100\nAcDbEntity\n 67\n1\n  8\n0\n100\nAcDbBlockBegin\n") + kPaperBlock +
          "  0\nENDBLK\n  5\n30\n330\n1B\n100\nAcDbEntity\n 67\n1\n  8\n0\n100\nAcDbBlockEnd\n");
  // The 4 is the length of "  0\n", so the marker stops right before the word BLOCK and the
  // message has to name that line.
  const std::string secondPaper = secondPaperBlock.substr(0, secondPaperBlock.find("  0\nBLOCK\n  5\n2F\n") + 4);
  // Opens a group in the first LAYOUT and leaves out its closing brace.
  const std::string unclosed = insertAfter(drawing, "  0\nLAYOUT\n", "102\n{ACAD_REACTORS\n");
  const Case cases[] = {
      {"handle 0", handleZero, handleZero.substr(0, handleZero.find("5\n0\n") + 2), eBadDxfSequence},
      {"no handle left", lastHandle, lastHandle.substr(0, lastHandle.find("XRECORD")), eBadDxfSequence},
      {"a second BLOCK for a record", secondPaperBlock, secondPaper, eBadDxfSequence},
      {"102 group not closed", unclosed, unclosed.substr(0, unclosed.find("{ACAD_REACTORS")), eBadDxfSequence},
      {"inf", replaceOnce(drawing, kOrigin + "0.0\n", kOrigin + "inf\n"), "", eDwgObjectImproperlyRead},
      {"nan", replaceOnce(drawing, kOrigin + "0.0\n", kOrigin + "nan\n"), "", eDwgObjectImproperlyRead},
  };
  // One folder and one file name serve all cases; each writes over the text of the one before.
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(dir.file("case.dxf"), c.text);
    try {
      oddbHostApplicationServices()->readFile(wide(dir.file("case.dxf")));
      // Reached when readFile accepts the text. The loop goes on, so the remaining cases are still
      // tried.
      ADD_FAILURE() << "read";
    } catch (const OdError& error) {
      EXPECT_EQ(error.code(), c.expected) << narrow(error.description());
      // The marker is the text before the line; "" marks the origin's X.
      int line = c.lineMarker.empty() ? lineOf(c.text, kOrigin) + 6
                                      : 1 + static_cast<int>(std::count(c.lineMarker.begin(), c.lineMarker.end(), '\n'));
      EXPECT_NE(error.description().find(OdString().format(L"line %d:", line)), -1) << narrow(error.description());
    }
  }
}

TEST(DxfSaveReopens, AnEntityOfABlockRecordWithoutBlockEntryIsKept) {
  // Adds the block record "Loose" with handle 40 and no BLOCK to go with it.
  std::string text = insertAfter(newDrawing(), "2\n*Paper_Space\n340\n1E\n",
                                 "  0\nBLOCK_RECORD\n  5\n40\n330\n1\n100\nAcDbSymbolTableRecord\n"
                                 "100\nAcDbBlockTableRecord\n  2\nLoose\n");
  // The line stands in ENTITIES, but its owner, group 330, is 40. It therefore belongs to "Loose"
  // and not to model space.
  text = insertAfter(text, "  2\nENTITIES\n",
                     "  0\nLINE\n  5\n41\n330\n40\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                     " 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n");
  Saved saved = saveAndReopen(text);
  OdDbBlockTablePtr blocks = saved.db->getBlockTableId().safeOpenObject();
  OdDbBlockTableRecordPtr loose = blocks->getAt(L"Loose").safeOpenObject();
  OdDbObjectIteratorPtr it = loose->newIterator();
  ASSERT_FALSE(it->done());
  OdDbLinePtr line = it->entity();
  ASSERT_FALSE(line.isNull());
  EXPECT_EQ(line->endPoint(), OdGePoint3d(3, 4, 0));
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole drawings.
  EXPECT_TRUE(saved.second == saved.first);
}

TEST(DxfSaveReopens, AnObjectWithoutHandleGetsOneThatIsWritten) {
  // The LINE has no group 5, so the reader has to give it a handle. Its owner 1F is the model
  // space record, where the test looks for it below.
  const std::string text = insertAfter(newDrawing(), "  2\nENTITIES\n",
                                       "  0\nLINE\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                                       " 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n");
  Saved saved = saveAndReopen(text);
  // $HANDSEED climbed once, at the first read, and not at every save.
  EXPECT_TRUE(saved.second == saved.first);
  OdDbBlockTableRecordPtr model = saved.db->getModelSpaceId().safeOpenObject();
  OdDbObjectIteratorPtr it = model->newIterator();
  ASSERT_FALSE(it->done());
  const std::string handle = narrow(it->objectId().getHandle().ascii());
  // The handle given at the first read has to stand in the first save as group 5, directly behind
  // the type.
  EXPECT_NE(saved.first.find("  0\nLINE\n  5\n" + handle + "\n"), std::string::npos);
  // Handles are hexadecimal text, hence base 16. The seed must already lie above the handle given
  // out.
  EXPECT_LT(std::stoull(handle, nullptr, 16), saved.db->handseed());
}

TEST(DxfSaveReopens, CharactersPastTheBasicPlaneSurviveAnEditedSave) {
  const std::wstring smile = L"\U0001F600";
  // DXF is UTF-8 from AC1021 on, while older versions escape such characters as \U+XXXX, so the
  // two versions take different ways through the writer.
  for (const char* version : {"AC1027", "AC1018"}) {
    SCOPED_TRACE(version);
    // The first two escapes are a surrogate pair: 0x10000 + 0x3D * 0x400 + 0x200 is 0x1F600. The
    // third is a high half without its partner.
    const std::string text = insertAfter(newDrawing(version), "  2\nENTITIES\n",
                                         "  0\nTEXT\n  5\n41\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n"
                                         " 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n2.5\n  1\n\\U+D83D\\U+DE00 \\U+D83D\n"
                                         "100\nAcDbText\n");
    Saved saved = saveAndReopen(text, [&](OdDbDatabase* db) {
      OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
      OdDbTextPtr read = model->newIterator()->objectId().safeOpenObject(OdDb::kForWrite);
      // One character, then a lone surrogate that is kept as it was.
      EXPECT_EQ(std::wstring(read->textString().c_str()), smile + L" \xD83D");
      // Changing the text makes the save write the string anew, so repeating the bytes that were
      // read would not pass.
      read->setTextString(read->textString() + OdString(L" ") + OdString(smile.c_str()));
    });
    OdDbBlockTableRecordPtr model = saved.db->getModelSpaceId().safeOpenObject();
    OdDbTextPtr back = model->newIterator()->objectId().safeOpenObject();
    EXPECT_EQ(std::wstring(back->textString().c_str()), smile + L" \xD83D " + smile);
    EXPECT_TRUE(saved.second == saved.first);
  }
}

TEST(DxfSaveReopens, AByteOrderMarkIsReadPastAndKept) {
  // The rest of the text is this writer's own output, which is why the save can be expected to
  // match the input byte for byte, mark included.
  const std::string text = "\xEF\xBB\xBF" + newDrawing();
  Saved saved = saveAndReopen(text);
  EXPECT_TRUE(saved.first == text);
  EXPECT_FALSE(saved.db->getModelSpaceId().isNull());
}

TEST(DxfSaveReopens, EveryFixtureAndCorpusDrawingSavesToWhatReadsBackTheSame) {
  // Saved as read and saved with every object regenerated: the save reads,
  // and saving what was read back gives the same bytes.
  std::vector<std::filesystem::path> files;
  // Subfolders are not entered, and Python scripts lying beside the drawings are passed over.
  for (const char* folder : {VX_TEST_DATA_DIR, VX_SAMPLES_DIR "/drawings", VX_FUZZ_DIR "/dxf/corpus"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() != ".py") files.push_back(entry.path());
  int drawings = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const vx::fuzz::DxfCycle cycle = vx::fuzz::cycleDxf(readText(file.string()));
    EXPECT_EQ(cycle.fault, "");
    drawings += cycle.read;
  }
  // Files that the reader refuses do not count as drawings. The lower bound keeps the test from
  // passing when the folders are empty or everything is refused.
  EXPECT_GE(drawings, 4);
}

}  // namespace
