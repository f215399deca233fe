#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OdStringPrint.h"
#include "PlatformFixture.h"
#include "base/Utf.h"
#include "host/documents.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"

namespace {

class DocumentTest : public vx::test::PlatformFixture {
 protected:
  static VxDocManager* Docs() { return vxDocManagerPtr(); }
  static std::wstring Fixture(const char* name) { return vx::Utf8ToWide(std::string(VX_TEST_DATA_DIR) + "/" + name); }
};

TEST_F(DocumentTest, NoDocumentAtFirst) {
  EXPECT_EQ(Docs()->curDocument(), nullptr);
  EXPECT_EQ(curDatabase(), nullptr);
  EXPECT_EQ(Docs()->documentCount(), 0);
  EXPECT_TRUE(Docs()->newDocumentIterator()->done());
}

TEST_F(DocumentTest, NewDrawingSavedAndOpenedAgain) {
  VxDocument* doc = Docs()->newDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(Docs()->curDocument(), doc);
  EXPECT_EQ(curDatabase(), doc->database());
  EXPECT_EQ(doc->docTitle(), OdString(L"Drawing1.dwg"));
  EXPECT_TRUE(doc->fileName().isEmpty());
  EXPECT_FALSE(doc->isModified());
  EXPECT_EQ(Docs()->saveDocument(doc), eInvalidInput);  // no file name yet

  ASSERT_EQ(vxedSetVarEx(L"PSTYLEMODE", 0), VXRT_NORM);
  EXPECT_TRUE(doc->isModified());
  const std::wstring path = temp().wide("named.dxf");
  ASSERT_EQ(Docs()->saveDocumentAs(doc, path.c_str()), eOk);
  EXPECT_FALSE(doc->isModified());
  EXPECT_EQ(doc->fileName(), OdString(path.c_str()));
  EXPECT_EQ(doc->docTitle(), OdString(L"named.dxf"));

  // Opening a drawing that is open makes it current again.
  VxDocument* second = Docs()->newDocument();
  EXPECT_EQ(second->docTitle(), OdString(L"Drawing2.dwg"));
  VxDocument* opened = nullptr;
  EXPECT_EQ(Docs()->openDocument(path.c_str(), &opened), eOk);
  EXPECT_EQ(opened, doc);
  EXPECT_EQ(Docs()->documentCount(), 2);

  ASSERT_EQ(Docs()->closeDocument(doc), eOk);
  EXPECT_EQ(Docs()->curDocument(), second);
  ASSERT_EQ(Docs()->openDocument(path.c_str(), &opened), eOk);
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(opened->database(), second->database());
  int mode = -1;
  EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
  EXPECT_EQ(mode, 0);  // read back from the file
  EXPECT_EQ(oddbHostApplicationServices()->lastReadFileCall().path, OdString(path.c_str()));

  int count = 0;
  for (auto it = Docs()->newDocumentIterator(); !it->done(); it->step()) ++count;
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Docs()->closeDocument(doc), eInvalidInput);  // closed already
}

TEST_F(DocumentTest, DrawingsThatCannotBeOpened) {
  const std::filesystem::path garbage = temp().path() / "garbage.dxf";
  { std::ofstream(garbage) << "this is not a drawing\n"; }
  struct Case {
    const char* name;
    std::wstring path;
  } cases[] = {
      {"missing file", temp().wide("missing.dxf")},
      {"not a drawing", vx::Utf8ToWide(garbage.string())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vx::host::ClearTranscript();
    VxDocument* opened = reinterpret_cast<VxDocument*>(1);
    EXPECT_NE(Docs()->openDocument(c.path.c_str(), &opened), eOk);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(Docs()->documentCount(), 0);
    EXPECT_NE(vx::host::TranscriptText().find(L"Cannot open \"" + c.path + L"\""), std::wstring::npos)
        << vx::WideToUtf8(vx::host::TranscriptText());
  }
  EXPECT_EQ(Docs()->openDocument(temp().wide("missing.dxf").c_str()), eFileNotFound);
}

TEST_F(DocumentTest, SaveToAFolderThatDoesNotExistFails) {
  VxDocument* doc = Docs()->newDocument();
  const std::wstring path = temp().wide("no/such/folder/x.dxf");
  EXPECT_NE(Docs()->saveDocumentAs(doc, path.c_str()), eOk);
  EXPECT_TRUE(doc->fileName().isEmpty());
  EXPECT_NE(vx::host::TranscriptText().find(L"Cannot save"), std::wstring::npos);
}

TEST_F(DocumentTest, FixtureDrawingOpens) {
  VxDocument* doc = nullptr;
  ASSERT_EQ(Docs()->openDocument(Fixture("layouts.dxf").c_str(), &doc), eOk)
      << vx::WideToUtf8(vx::host::TranscriptText());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->docTitle(), OdString(L"layouts.dxf"));
  EXPECT_FALSE(doc->isModified());
  EXPECT_FALSE(doc->database()->currentLayoutId().isNull());
}

}  // namespace
