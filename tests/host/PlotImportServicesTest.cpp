// What the page-setup import asks of "VxPlotMivoService": the shaded plot's
// visual style or render preset and the plotted view carried from the
// source drawing into the target by name.
#include <gtest/gtest.h>

#include "HostServices.h"
#include "PlatformFixture.h"
#include "host/plot_mivo_service.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbVisualStyle.h"

namespace {

class PlotImportServicesTest : public vx::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    source = oddbHostApplicationServices()->createDatabase();
    target = oddbHostApplicationServices()->createDatabase();
  }
  static VxPlotMivoService* Mivo() { return vx::test::HostService<VxPlotMivoService>(); }

  static OdDbObjectId AddStyle(OdDbDatabase* db, const wchar_t* name, OdDbVisualStyle::Type type) {
    OdDbDictionaryPtr styles = OdDbDictionary::cast(db->getVisualStyleDictionaryId(true).openObject(OdDb::kForWrite).get());
    OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
    style->setType(type);
    return styles->setAt(name, style.get());
  }
  static OdDbObjectId AddPreset(OdDbDatabase* db, const wchar_t* key, const wchar_t* name) {
    OdDbDictionaryPtr named = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
    OdDbDictionaryPtr presets = OdDbDictionary::createObject();
    named->setAt(OdDbMentalRayRenderSettings::kDictionaryName, presets.get());
    OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::createObject();
    preset->setName(name);
    return presets->setAt(key, preset.get());
  }
  static void AddView(OdDbDatabase* db, const wchar_t* name, double height) {
    OdDbSymbolTablePtr views = OdDbSymbolTable::cast(db->getViewTableId().openObject(OdDb::kForWrite).get());
    OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
    view->setName(name);
    view->setHeight(height);
    view->setCenterPoint(OdGePoint2d(3, 4));
    views->add(view.get());
  }
  static OdDbViewTableRecordPtr View(OdDbDatabase* db, const wchar_t* name) {
    OdDbSymbolTablePtr views = OdDbSymbolTable::cast(db->getViewTableId().openObject().get());
    return OdDbViewTableRecord::cast(views->getAt(name, OdDb::kForRead).get());
  }

  OdDbDatabasePtr source, target;
};

TEST_F(PlotImportServicesTest, TheShadedPlotsObjectBecomesTheTargetsOfTheSameName) {
  const OdDbObjectId conceptual = AddStyle(source, L"Conceptual", OdDbVisualStyle::kConceptual);
  const OdDbObjectId hidden = AddStyle(source, L"Hidden", OdDbVisualStyle::kHidden);
  const OdDbObjectId ownHidden = AddStyle(target, L"Hidden", OdDbVisualStyle::kHidden);
  const OdDbObjectId preset = AddPreset(source, L"{1234}", L"High");

  OdDbObjectId id = conceptual;
  EXPECT_EQ(Mivo()->importPlotSettings(&id, source, target), eOk);
  OdDbDictionaryPtr styles = OdDbDictionary::cast(target->getVisualStyleDictionaryId(false).openObject().get());
  EXPECT_EQ(id, styles->getAt(L"Conceptual")) << "added to the target";
  EXPECT_EQ(OdDbVisualStyle::cast(id.openObject().get())->type(), OdDbVisualStyle::kConceptual);

  id = hidden;
  EXPECT_EQ(Mivo()->importPlotSettings(&id, source, target), eOk);
  EXPECT_EQ(id, ownHidden) << "the target's own, not a second";
  EXPECT_EQ(styles->numEntries(), 2u);

  id = preset;
  EXPECT_EQ(Mivo()->importPlotSettings(&id, source, target), eOk);
  ASSERT_EQ(id.database(), target.get());
  EXPECT_EQ(OdDbMentalRayRenderSettings::cast(id.openObject().get())->name(), OdString(L"High"));

  id = OdDbObjectId();
  EXPECT_EQ(Mivo()->importPlotSettings(&id, source, target), eOk);
  EXPECT_TRUE(id.isNull());

  id = source->getLinetypeContinuousId();
  EXPECT_EQ(Mivo()->importPlotSettings(&id, source, target), eNotThatKindOfClass);
  EXPECT_TRUE(id.isNull()) << "nothing of the source stays in the target's record";
}

TEST_F(PlotImportServicesTest, ThePlottedViewIsAddedOnlyWhenTheTargetLacksIt) {
  AddView(source, L"Front", 60);
  AddView(source, L"Side", 10);
  AddView(target, L"side", 99);
  EXPECT_EQ(Mivo()->checkPlotSettingsImport(L"Front", source, target), eOk);
  ASSERT_FALSE(View(target, L"Front").isNull());
  EXPECT_EQ(View(target, L"Front")->height(), 60);
  EXPECT_EQ(View(target, L"Front")->centerPoint(), OdGePoint2d(3, 4));
  EXPECT_EQ(Mivo()->checkPlotSettingsImport(L"Side", source, target), eOk);
  EXPECT_EQ(View(target, L"Side")->height(), 99) << "the target's own view stays";
  EXPECT_EQ(Mivo()->checkPlotSettingsImport(L"Top", source, target), eKeyNotFound);
  EXPECT_EQ(Mivo()->checkPlotSettingsImport(L"", source, target), eOk);
}

}  // namespace
