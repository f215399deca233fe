// Opening for read or for write, closing, erasing.
#include <gtest/gtest.h>

#include <functional>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// Gives the code of the OdError thrown, or eOk when the write went through. A result that the
// write returns is dropped, so only a thrown error counts here.
OdResult setterError(const std::function<void()>& write) {
  try {
    write();
    return eOk;
  } catch (const OdError& error) {
    return error.code();
  }
}

TEST(DbOpenMode, SettersNeedTheObjectOpenForWrite) {
  OdDbDatabasePtr db = readFixture();
  OdDbObjectId planId = db->findLayoutNamed(L"Plan A3");
  // Without a mode the object opens for read.
  OdDbLayoutPtr plan = planId.safeOpenObject();
  EXPECT_TRUE(plan->isReadEnabled());
  EXPECT_FALSE(plan->isWriteEnabled());
  struct Case {
    const char* name;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"cfg", [&] { plan->setPlotCfgName(L"x.pc3"); }},
      {"flag", [&] { plan->setPlotCentered(false); }},
      {"rotation", [&] { plan->setPlotRotation(OdDbPlotSettings::k0degrees); }},
      {"layout name", [&] { plan->setLayoutName(L"Plan"); }},
      {"xdata", [&] { plan->setXData(OdResBuf::newRb(1001, L"ACAD_PSEXT")); }},
      {"erase", [&] { plan->erase(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(setterError(c.write), eNotOpenForWrite);
  }
  // The refused writes must leave no trace, neither on the layout nor on the drawing.
  EXPECT_FALSE(db->isModified());
  EXPECT_FALSE(plan->isModified());

  // Changes the mode of the object already held, so the same pointer can write until the downgrade
  // below.
  plan->upgradeOpen();
  plan->setPlotCfgName(L"Other.pc3");
  EXPECT_TRUE(plan->isModified());
  EXPECT_TRUE(db->isModified());
  plan->downgradeOpen();
  EXPECT_EQ(setterError([&] { plan->setPlotCfgName(L"x"); }), eNotOpenForWrite);
}

TEST(DbOpenMode, AnObjectClosesWhenTheLastPointerGoes) {
  OdDbDatabasePtr db = readFixture();
  OdDbObjectId planId = db->findLayoutNamed(L"Plan A3");
  {
    // The mode belongs to the object and not to the pointer: while this one is held, an open for
    // read finds the object writable.
    OdDbLayoutPtr forWrite = planId.safeOpenObject(OdDb::kForWrite);
    OdDbLayoutPtr again = planId.safeOpenObject();  // a reader sees it open for write
    EXPECT_TRUE(again->isWriteEnabled());
    forWrite->setTabOrder(9);
  }
  // Both pointers went with the block and closed the object, so this open starts afresh for read;
  // the value written stays.
  OdDbLayoutPtr forRead = planId.safeOpenObject();
  EXPECT_EQ(forRead->openMode(), OdDb::kForRead);
  EXPECT_EQ(forRead->getTabOrder(), 9);
  EXPECT_EQ(setterError([&] { forRead->setTabOrder(1); }), eNotOpenForWrite);
}

TEST(DbOpenMode, ObjectsOutsideADatabaseAreWritable) {
  OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
  EXPECT_TRUE(setup->isWriteEnabled());
  EXPECT_FALSE(setup->isDBRO());
  setup->setPlotSettingsName(L"Loose");
  EXPECT_TRUE(setup->objectId().isNull());
  EXPECT_EQ(setup->database(), nullptr);
  // Outside a database erase returns its error, whereas on a layout open for read it throws.
  EXPECT_EQ(setup->erase(), eNotInDatabase);
}

TEST(DbOpenMode, NullAndErasedIdsDoNotOpen) {
  OdDbDatabasePtr db = readFixture();
  // On an id that cannot be opened, openObject returns null and safeOpenObject throws the reason.
  EXPECT_TRUE(OdDbObjectId::kNull.openObject().isNull());
  try {
    OdDbObjectId().safeOpenObject();
    FAIL() << "no exception";
  } catch (const OdError& error) {
    EXPECT_EQ(error.code(), eNullObjectId);
  }
  OdDbObjectId viewId = OdDbViewTablePtr(db->getViewTableId().safeOpenObject())->getAt(L"Front");
  OdDbObjectPtr view = viewId.safeOpenObject(OdDb::kForWrite);
  EXPECT_EQ(view->erase(), eOk);
  // Lets the erased object go, so the checks below work through its id alone.
  view.release();
  EXPECT_TRUE(viewId.isErased());
  EXPECT_FALSE(viewId.isValid());
  EXPECT_TRUE(viewId.openObject().isNull());
  // The second argument asks for erased objects too, which are otherwise not opened.
  EXPECT_FALSE(viewId.openObject(OdDb::kForRead, true).isNull());
  try {
    viewId.safeOpenObject();
    FAIL() << "no exception";
  } catch (const OdError& error) {
    EXPECT_EQ(error.code(), eWasErased);
  }
  EXPECT_FALSE(OdDbViewTablePtr(db->getViewTableId().safeOpenObject())->has(L"Front"));
  // An erased object's id still knows its database, and its handle still leads to the same id.
  EXPECT_EQ(viewId.database(), db.get());
  EXPECT_EQ(db->getOdDbObjectId(viewId.getHandle()), viewId);
}

TEST(DbOpenMode, ObjectsOutliveTheirDatabaseSafely) {
  // The objects read share the database's blocks of memory: those go with
  // the last object, whichever goes last.
  OdDbLayoutPtr plan, detail;
  {
    OdDbDatabasePtr db = readFixture();
    plan = db->findLayoutNamed(L"Plan A3").safeOpenObject();
    detail = db->findLayoutNamed(L"Detail A4").safeOpenObject();
  }
  // With the database gone, the layout reports neither a database nor an id, but its own data can
  // still be read.
  EXPECT_EQ(plan->database(), nullptr);
  EXPECT_TRUE(plan->objectId().isNull());
  EXPECT_EQ(plan->getLayoutName(), L"Plan A3");
  // Dropping one layout must not take the shared memory from the other, which is read next.
  plan = nullptr;
  EXPECT_EQ(detail->getLayoutName(), L"Detail A4");
}

}  // namespace
