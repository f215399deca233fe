// When a drawing counts as changed: a variable set to the value it has, or
// set and then set back, and a switch of the current layout leave it as it
// was; any other change counts until the drawing is written.
#include <gtest/gtest.h>

#include <functional>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

void setShort(OdDbDatabase* db, const wchar_t* name, short value) {
  db->setSysVar(name, OdResBuf::newRb(70, value).get());
}

TEST(DbModified, ADrawingLeftAsItWasIsUnchanged) {
  struct Case {
    const char* name;
    std::function<void(OdDbDatabase*)> edit;
    bool changed;
  };
  const Case cases[] = {
      {"a variable set to its value", [](OdDbDatabase* db) { setShort(db, L"DIMZIN", 8); }, false},
      {"a variable set and set back", [](OdDbDatabase* db) { setShort(db, L"DIMZIN", 1), setShort(db, L"DIMZIN", 8); },
       false},
      {"a variable set", [](OdDbDatabase* db) { setShort(db, L"DIMZIN", 1); }, true},
      {"a variable the drawing lacked", [](OdDbDatabase* db) { setShort(db, L"VXNEWVAR", 1); }, true},
      {"another layout made current", [](OdDbDatabase* db) { db->setCurrentLayout(L"Plan A3"); }, false},
      {"layouts switched through TILEMODE", [](OdDbDatabase* db) { setShort(db, L"TILEMODE", 0); }, false},
      {"a layout switch and a variable set",
       [](OdDbDatabase* db) { db->setCurrentLayout(L"Plan A3"), setShort(db, L"INSUNITS", 6); }, true},
      {"an object changed and set back", [](OdDbDatabase* db) {
         OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject(OdDb::kForWrite);
         const OdString name = plan->getPlotCfgName();
         plan->setPlotCfgName(L"Other.pc3");
         plan->setPlotCfgName(name);
       }, true},  // objects are not compared: a write is a change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbDatabasePtr db = readFixture();
    ASSERT_FALSE(db->isModified());
    c.edit(db.get());
    EXPECT_EQ(db->isModified(), c.changed);
  }
}

TEST(DbModified, AWrittenDrawingIsUnchangedAndItsValuesAreTheNewBaseline) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  setShort(db, L"DIMZIN", 1);
  db->setCurrentLayout(L"Plan A3");
  const std::string path = dir.file("saved.dxf");
  db->writeFile(wide(path));
  EXPECT_FALSE(db->isModified());
  // Set back to what it was read with: a change of what was written.
  setShort(db, L"DIMZIN", 8);
  EXPECT_TRUE(db->isModified());
  setShort(db, L"DIMZIN", 1);
  EXPECT_FALSE(db->isModified());
  // What was written is the switched layout and the value set.
  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  EXPECT_EQ(back->getSysVar(L"DIMZIN")->getInt16(), 1);
  EXPECT_EQ(back->getSysVar(L"CTAB")->getString(), L"Plan A3");
}

}  // namespace
