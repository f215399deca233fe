#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

class HostAppServices : public ::testing::Test {
 protected:
  void SetUp() override { services()->reset(); }
  void TearDown() override { services()->reset(); }
  static OdDbHostAppServices* services() { return oddbHostApplicationServices(); }
};

TEST_F(HostAppServices, RecordsTheArgumentsOfEachRead) {
  EXPECT_EQ(services()->readFileCount(), 0);
  OdString path = wide(fixturePath("layouts.dwg"));
  services()->readFile(path, true, true, Oda::kShareDenyWrite, L"secret");
  EXPECT_EQ(services()->readFileCount(), 1);
  const auto& call = services()->lastReadFileCall();
  EXPECT_EQ(call.path, path);
  EXPECT_TRUE(call.allowCPConversion);
  EXPECT_TRUE(call.partialLoad);
  EXPECT_EQ(call.shareMode, Oda::kShareDenyWrite);
  EXPECT_EQ(call.password, L"secret");

  EXPECT_THROW(services()->readFile(L"/no/such/file.dwg"), OdError);  // failed reads are recorded too
  EXPECT_EQ(services()->readFileCount(), 2);
  EXPECT_EQ(services()->lastReadFileCall().path, L"/no/such/file.dwg");
  EXPECT_EQ(services()->lastReadFileCall().shareMode, Oda::kShareDenyNo);
  EXPECT_FALSE(services()->lastReadFileCall().partialLoad);
}

TEST_F(HostAppServices, FailsTheNextReadOnDemandOnce) {
  services()->failNextReadFile(eCantOpenFile);
  try {
    services()->readFile(wide(fixturePath("layouts.dxf")));
    FAIL() << "no exception";
  } catch (const OdError& error) {
    EXPECT_EQ(error.code(), eCantOpenFile);
  }
  EXPECT_EQ(services()->readFileCount(), 1);
  EXPECT_FALSE(services()->readFile(wide(fixturePath("layouts.dxf"))).isNull());

  services()->failNextReadFile(eFileNotFound);
  services()->reset();  // forgets the failure
  EXPECT_NO_THROW(services()->readFile(wide(fixturePath("layouts.dxf"))));
  EXPECT_EQ(services()->readFileCount(), 1);
}

TEST_F(HostAppServices, CreatesANewDrawingInEitherUnits) {
  for (OdDb::MeasurementValue units : {OdDb::kEnglish, OdDb::kMetric}) {
    SCOPED_TRACE(units);
    OdDbDatabasePtr db = services()->createDatabase(true, units);
    EXPECT_EQ(db->appServices(), services());
    EXPECT_TRUE(db->getFilename().isEmpty());
    EXPECT_FALSE(db->isModified());
    EXPECT_EQ(db->getSysVar(L"CTAB")->getString(), L"Model");
    EXPECT_EQ(db->getSysVar(L"MEASUREMENT")->getInt16(), units == OdDb::kMetric ? 1 : 0);
    EXPECT_TRUE(db->getSysVar(L"LIMMAX")->getPoint3d().isEqualTo(
        units == OdDb::kMetric ? OdGePoint3d(420, 297, 0) : OdGePoint3d(12, 9, 0)));
    OdDbDictionaryPtr layouts = db->getLayoutDictionaryId().safeOpenObject();
    EXPECT_EQ(layouts->numEntries(), 2u);
    OdDbLayoutPtr layout1 = db->findLayoutNamed(L"Layout1").safeOpenObject();
    EXPECT_EQ(layout1->getBlockTableRecordId(), db->getPaperSpaceId());
    EXPECT_EQ(layout1->plotPaperUnits(), units == OdDb::kMetric ? OdDbPlotSettings::kMillimeters : OdDbPlotSettings::kInches);
    EXPECT_FALSE(db->getModelSpaceId().isNull());
    EXPECT_FALSE(db->getLayerTableId().isNull());
    EXPECT_FALSE(db->getPlotStyleNameDictionaryId(false).isNull());
    EXPECT_TRUE(db->getPlotSettingsDictionaryId(false).isNull());
    EXPECT_FALSE(db->activeViewportId().isNull());  // the *Active VPORT
  }
  OdDbDatabasePtr empty = services()->createDatabase(false);
  EXPECT_TRUE(empty->getModelSpaceId().isNull());
  EXPECT_TRUE(empty->getNamedObjectsDictionaryId().isNull());
}

TEST_F(HostAppServices, ANewDrawingTakesEntitiesAndReadsBack) {
  TempDir dir;
  OdDbDatabasePtr db = services()->createDatabase(true, OdDb::kMetric);
  {
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(10, 20, 0));
    model->appendOdDbEntity(line);
    OdDbTextPtr text = OdDbText::createObject();
    text->setTextString(L"Titel ß");
    text->setHeight(2.5);
    OdDbBlockTableRecordPtr paper = db->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
    paper->appendOdDbEntity(text);
  }
  EXPECT_TRUE(db->isModified());
  OdDbHandle seed = db->handseed();
  db->writeFile(wide(dir.file("new.dxf")));
  EXPECT_FALSE(db->isModified());

  OdDbDatabasePtr back = services()->readFile(wide(dir.file("new.dxf")));
  EXPECT_EQ(back->handseed(), seed);
  OdDbBlockTableRecordPtr model = back->getModelSpaceId().safeOpenObject();
  OdDbObjectIteratorPtr it = model->newIterator();
  ASSERT_FALSE(it->done());
  OdDbLinePtr line = it->entity();
  ASSERT_FALSE(line.isNull());
  EXPECT_TRUE(line->endPoint().isEqualTo(OdGePoint3d(10, 20, 0)));
  OdDbBlockTableRecordPtr paper = back->getPaperSpaceId().safeOpenObject();
  OdDbTextPtr text = paper->newIterator()->entity();
  ASSERT_FALSE(text.isNull());
  EXPECT_EQ(text->textString(), L"Titel ß");
  EXPECT_TRUE(text->isInPaperSpace());
}

}  // namespace
