// Visual styles and render presets in their dictionaries, and the plot
// settings validator of the host services.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "EzdxfCheck.h"
#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// The dictionary of that name in the named objects dictionary, made when
// missing.
OdDbDictionaryPtr namedDictionary(OdDbDatabase* db, const OdString& name) {
  OdDbDictionaryPtr root = db->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
  OdDbDictionaryPtr found = root->getAt(name, OdDb::kForWrite);
  if (!found.isNull()) return found;
  OdDbDictionaryPtr created = OdDbDictionary::createObject();
  root->setAt(name, created);
  return created;
}

TEST(PlotObjects, VisualStyleAndRenderPresetSurviveSaveInEzdxfAndHere) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  {
    OdDbDictionaryPtr styles = db->getVisualStyleDictionaryId().safeOpenObject(OdDb::kForWrite);
    OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
    style->setDescription(L"Grey shaded ä");
    style->setType(OdDbVisualStyle::kRealistic);
    styles->setAt(L"Plot grey", style);
    OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::createObject();
    preset->setName(L"Draft plot");
    preset->setDescription(L"Quick check");
    namedDictionary(db, OdDbMentalRayRenderSettings::kDictionaryName)->setAt(L"Draft plot", preset);
  }
  const std::string path = dir.file("styles.dxf");
  db->writeFile(wide(path));

  EXPECT_EQ(vx::test::EzdxfFindings(dir.path(), path, R"json({"objects": {
      "ACAD_VISUALSTYLE": {"Plot grey": {"dxftype": "VISUALSTYLE", "description": "Grey shaded ä", "style_type": 8}},
      "ACAD_RENDER_PLOT_SETTINGS": {"Draft plot": {"dxftype": "MENTALRAYRENDERSETTINGS",
          "subclass AcDbRenderSettings": [[90, 1], [1, "Draft plot"], [290, 0], [290, 0], [290, 0], [290, 0],
                                          [1, ""], [1, "Quick check"], [90, 0]]}}}})json"),
            "");

  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  OdDbDictionaryPtr styles = back->getVisualStyleDictionaryId(false).safeOpenObject();
  OdDbVisualStylePtr style = styles->getAt(L"plot GREY", OdDb::kForRead);
  ASSERT_FALSE(style.isNull());
  EXPECT_EQ(style->description(), L"Grey shaded ä");
  EXPECT_EQ(style->type(), OdDbVisualStyle::kRealistic);
  EXPECT_EQ(style->ownerId(), styles->objectId());
  OdDbDictionaryPtr root = back->getNamedObjectsDictionaryId().safeOpenObject();
  OdDbDictionaryPtr presets = root->getAt(OdDbMentalRayRenderSettings::kDictionaryName, OdDb::kForRead);
  ASSERT_FALSE(presets.isNull());
  OdDbMentalRayRenderSettingsPtr preset = presets->getAt(L"Draft plot", OdDb::kForRead);
  ASSERT_FALSE(preset.isNull());
  EXPECT_EQ(preset->name(), L"Draft plot");
  EXPECT_EQ(preset->description(), L"Quick check");

  // A read preset that changes keeps the renderer's own groups and the third
  // text stays the description.
  {
    OdDbMentalRayRenderSettingsPtr edit = presets->getAt(L"Draft plot", OdDb::kForWrite);
    edit->setName(L"Final plot");
  }
  const std::string again = dir.file("again.dxf");
  back->writeFile(wide(again));
  OdDbDatabasePtr third = oddbHostApplicationServices()->readFile(wide(again));
  OdDbDictionaryPtr thirdRoot = third->getNamedObjectsDictionaryId().safeOpenObject();
  OdDbDictionaryPtr thirdPresets = thirdRoot->getAt(OdDbMentalRayRenderSettings::kDictionaryName, OdDb::kForRead);
  OdDbMentalRayRenderSettingsPtr renamed = thirdPresets->getAt(L"Draft plot", OdDb::kForRead);
  ASSERT_FALSE(renamed.isNull());
  EXPECT_EQ(renamed->name(), L"Final plot");
  EXPECT_EQ(renamed->description(), L"Quick check");
}

// The groups of the object with that handle, as (code, value) lines.
std::vector<std::pair<std::string, std::string>> objectGroups(const std::string& text, const std::string& handle) {
  std::istringstream in(text);
  std::vector<std::pair<std::string, std::string>> all, object;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \r"));
      s.erase(s.find_last_not_of(" \r") + 1);
      return s;
    };
    all.emplace_back(trim(code), trim(value));
  }
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i].first != "0" || all[i + 1].first != "5" || all[i + 1].second != handle) continue;
    for (size_t j = i; j < all.size() && (j == i || all[j].first != "0"); ++j) object.push_back(all[j]);
  }
  return object;
}

// The fixture's style "Plot shaded" of a drawing, whose type and flag are
// those of its first 70 and 291 groups.
OdDbVisualStylePtr shadedStyle(OdDbDatabase* db, OdDb::OpenMode mode) {
  OdDbDictionaryPtr styles = db->getVisualStyleDictionaryId(false).safeOpenObject();
  OdDbVisualStylePtr style = styles->getAt(L"Plot shaded", mode);
  EXPECT_FALSE(style.isNull());
  if (!style.isNull()) {
    EXPECT_EQ(style->type(), OdDbVisualStyle::kRealistic);
    EXPECT_FALSE(style->isInternalUseOnly());
  }
  return style;
}

TEST(PlotObjects, AChangedVisualStyleKeepsItsRepeatedGroupsAndItsFirstOnesStayItsOwn) {
  // ezdxf's style: description, type 8 and 291 0, then property records in
  // which 70 (58, 3, 12) and 291 (1) come again.
  const std::string fixture = fixturePath("visualstyle.dxf");
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(fixture));
  std::string handle;
  {
    OdDbVisualStylePtr style = shadedStyle(db.get(), OdDb::kForWrite);
    ASSERT_FALSE(style.isNull());
    style->setDescription(L"Plot grey");
    handle = narrow(style->objectId().getHandle().ascii());
  }
  TempDir dir;
  const std::string path = dir.file("changed.dxf");
  db->writeFile(wide(path));

  auto before = objectGroups(readText(fixture), handle);
  const auto after = objectGroups(readText(path), handle);
  ASSERT_FALSE(before.empty());
  for (auto& group : before)
    if (group.first == "2") group.second = "Plot grey";
  EXPECT_EQ(after, before);
  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  shadedStyle(back.get(), OdDb::kForRead);
  EXPECT_EQ(vx::test::EzdxfFindings(dir.path(), path, R"json({"objects": {
      "ACAD_VISUALSTYLE": {"Plot shaded": {"dxftype": "VISUALSTYLE", "description": "Plot grey", "style_type": 8}}}})json"),
            "");
}

TEST(PlotObjects, ObjectsOpenedForReadRefuseChanges) {
  OdDbDatabasePtr db = oddbHostApplicationServices()->createDatabase();
  OdDbObjectId id;
  {
    OdDbDictionaryPtr styles = db->getVisualStyleDictionaryId().safeOpenObject(OdDb::kForWrite);
    id = styles->setAt(L"Mine", OdDbVisualStyle::createObject());
  }
  OdDbVisualStylePtr style = id.safeOpenObject();
  EXPECT_THROW(style->setDescription(L"x"), OdError);
}

class PlotSettingsValidator : public ::testing::Test {
 protected:
  void SetUp() override { oddbHostApplicationServices()->reset(); }
  void TearDown() override { oddbHostApplicationServices()->reset(); }
  OdDbPlotSettingsValidator* validator() { return oddbHostApplicationServices()->plotSettingsValidator(); }
};

TEST_F(PlotSettingsValidator, SetsAndClearsTheStyleSheet) {
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::createObject();
  ASSERT_NE(validator(), nullptr);
  EXPECT_EQ(validator()->setCurrentStyleSheet(settings, L"monochrome.ctb"), eOk);
  EXPECT_EQ(settings->getCurrentStyleSheet(), L"monochrome.ctb");
  EXPECT_EQ(validator()->setCurrentStyleSheet(settings, OdString()), eOk);
  EXPECT_EQ(settings->getCurrentStyleSheet(), L"");
  EXPECT_EQ(validator()->setCurrentStyleSheet(nullptr, L"a.ctb"), eNullObjectPointer);
}

TEST_F(PlotSettingsValidator, RefusesSettingsOpenForReadAndAnswersAnArrangedFailureOnce) {
  OdDbDatabasePtr db = readFixture();
  OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject();
  const OdString before = plan->getCurrentStyleSheet();
  EXPECT_EQ(validator()->setCurrentStyleSheet(plan, L"other.ctb"), eNotOpenForWrite);
  EXPECT_EQ(plan->getCurrentStyleSheet(), before);

  OdDbPlotSettingsPtr settings = OdDbPlotSettings::createObject();
  validator()->failNextCall(eFileNotFound);
  EXPECT_EQ(validator()->setCurrentStyleSheet(settings, L"missing.ctb"), eFileNotFound);
  EXPECT_EQ(settings->getCurrentStyleSheet(), L"");
  EXPECT_EQ(validator()->setCurrentStyleSheet(settings, L"missing.ctb"), eOk);

  validator()->failNextCall(eFileNotFound);
  oddbHostApplicationServices()->reset();
  EXPECT_EQ(validator()->setCurrentStyleSheet(settings, L"a.ctb"), eOk);
}

}  // namespace
