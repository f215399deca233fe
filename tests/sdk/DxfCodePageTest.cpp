// Drawings before R2007 are read in their own code page ($DWGCODEPAGE).
#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "dxf/DxfCodePage.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbText.h"

namespace {

TEST(DxfCodePage, AChineseR2000DrawingReadsItsTextsAndNames) {
  // Written by ezdxf in GBK with $DWGCODEPAGE ANSI_936.
  OdDbDatabasePtr db = sdktest::readFixture("plot/codepage.dxf");
  ASSERT_FALSE(db.isNull());
  OdDbSymbolTablePtr layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject().get());
  EXPECT_TRUE(layers->has(L"图层"));
  OdDbBlockTableRecordPtr model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject().get());
  OdDbObjectIteratorPtr it = model->newIterator();
  ASSERT_FALSE(it->done());
  OdDbTextPtr text = OdDbText::cast(it->entity().get());
  ASSERT_FALSE(text.isNull());
  EXPECT_EQ(text->textString(), OdString(L"中文标注"));
  EXPECT_EQ(text->layer(), OdString(L"图层"));
}

TEST(DxfCodePage, PagesIconvKnowsAreSelectedOthersLeftToTheDefault) {
  struct Case {
    const char* page;
    bool active;
    std::string raw, utf8;
  };
  const Case cases[] = {
      {"ANSI_936", true, "\xd6\xd0", "中"},
      {"ansi_950", true, "\xa4\xa4", "中"},
      {"ANSI_1251", true, "\xc4", "Д"},
      {"ANSI_1252", false, "", ""},
      {"ANSI_x", false, "", ""},
      {"DOS437", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    vx::sdk::DxfCodePage page;
    EXPECT_EQ(page.select(c.page), c.active);
    if (c.active) EXPECT_EQ(page.toUtf8(c.raw), c.utf8);
  }
  // A byte that starts a character the text then lacks is replaced.
  vx::sdk::DxfCodePage gbk;
  ASSERT_TRUE(gbk.select("ANSI_936"));
  EXPECT_EQ(gbk.toUtf8("a\xd6"), "a\xEF\xBF\xBD");
}

}  // namespace
