// Paper and model space on a layout tab, and the host's layout manager.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "host/documents.h"
#include "host/layout_manager.h"
#include "host/spaces.h"
#include "host/sysvars.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayoutManager.h"
#include "sdk/DbViewport.h"
#include "sdk/DbViewportTableRecord.h"

namespace {

class SpacesTest : public vx::test::PlatformFixture {
 protected:
  // Starts at 0, which no expectation here accepts, so a read that leaves the variable untouched
  // fails the comparison even though the status is dropped.
  int Viewport() const {
    int viewport = 0;
    vx::host::GetVarInt(L"CVPORT", viewport);
    return viewport;
  }
};

TEST_F(SpacesTest, PaperSpaceAndBackToTheViewportLeft) {
  EXPECT_EQ(vxedPspace(), VXRT_ERROR) << "no drawing";
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  EXPECT_EQ(vxedPspace(), VXRT_ERROR) << "the Model tab";
  EXPECT_FALSE(OdDbViewportTableRecord::cast(vxedActiveViewportId().openObject().get()).isNull());

  db->setCurrentLayout(OdString(L"Layout1"));
  // Viewport 3 is made current first so that the way back can be told from a fixed choice: paper
  // space reads as 1, and vxedMspace must bring back 3.
  vx::host::SetVarInt(L"CVPORT", 3);
  EXPECT_EQ(vxedPspace(), 0);
  EXPECT_EQ(Viewport(), 1);
  EXPECT_EQ(vxedMspace(), 0);
  EXPECT_EQ(Viewport(), 3);

  // The first flag makes the switch to paper space fail, the second the switch to model space.
  // With only the second set, vxedMspace errors and CVPORT stays at 1.
  vx::host::FailSpaceSwitch(false, true);
  EXPECT_EQ(vxedPspace(), 0);
  EXPECT_EQ(vxedMspace(), VXRT_ERROR);
  EXPECT_EQ(Viewport(), 1);
  vx::host::FailSpaceSwitch(true, false);
  EXPECT_EQ(vxedPspace(), VXRT_ERROR);
}

TEST_F(SpacesTest, TheLayoutManagerSwitchesTheCurrentDrawingsLayout) {
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  OdDbLayoutManagerPtr manager = OdDbLayoutManager::cast(oddbHostApplicationServices()->layoutManager());
  ASSERT_FALSE(manager.isNull());
  // The lower-case name still finds Layout1, and a null database means the current drawing, so it
  // is db that leaves tile mode.
  EXPECT_EQ(manager->setCurrentLayout(L"layout1", nullptr), eOk);
  EXPECT_FALSE(db->tilemode());
  EXPECT_EQ(manager->setCurrentLayout(L"Nowhere", nullptr), eKeyNotFound);
  manager->updateLayoutTabs();
  EXPECT_EQ(manager->setCurrentLayout(L"Model", db), eOk);
  EXPECT_TRUE(db->tilemode());
  // The log holds names as they were passed in, including the call that ended in eKeyNotFound.
  const std::vector<std::wstring> calls = {L"setCurrentLayout(layout1)", L"setCurrentLayout(Nowhere)",
                                           L"updateLayoutTabs()", L"setCurrentLayout(Model)"};
  EXPECT_EQ(vx::host::LayoutManagerCalls(), calls);

  vx::host::SetLayoutManagerPresent(false);
  EXPECT_EQ(oddbHostApplicationServices()->layoutManager(), nullptr);
}

}  // namespace
