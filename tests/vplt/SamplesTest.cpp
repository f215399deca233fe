// The sample plotter configurations shipped in samples/plotters.
#include <gmock/gmock.h>

#include "VpltFixture.h"
#include "base/Utf.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"

namespace {

class SamplesTest : public vx::test::VpltTest {};

// The expected values tie each file to its driver: the two DWF kinds must still load and name a
// driver although canWrite is false, and only the PNG and JPG samples measure paper in pixels.
TEST_F(SamplesTest, EverySampleLoadsWithItsDriver) {
  struct Case {
    const char* file;
    VxPlDriverKind kind;
    bool canWrite;
    bool pixelPapers;
    const wchar_t* extension;
  };
  const Case cases[] = {
      {"DWG To PDF.pc3", VxPlDriverKind::kPdf, true, false, L"pdf"},
      {"DWF6 ePlot.pc3", VxPlDriverKind::kDwf, false, false, L"dwf"},
      {"DWFx ePlot (XPS Compatible).pc3", VxPlDriverKind::kDwfx, false, false, L"dwfx"},
      {"PublishToWeb PNG.pc3", VxPlDriverKind::kPng, true, true, L"png"},
      {"PublishToWeb JPG.pc3", VxPlDriverKind::kJpg, true, true, L"jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PC3File config;
    std::string path = std::string(VX_SAMPLES_DIR) + "/plotters/" + c.file;
    bool loaded = config.initPC3(vx::Utf8ToWide(path).c_str(), true);
    // ADD_FAILURE doesn't stop the test, so each load error is printed before the assertion below
    // ends it, and an error fails the test even if initPC3 returned true.
    for (const auto& e : config.loadErrors()) ADD_FAILURE() << vx::WideToUtf8(e.c_str());
    ASSERT_TRUE(loaded);
    // Fatal, because the next checks dereference the driver.
    ASSERT_NE(config.driver(), nullptr);
    EXPECT_EQ(config.driver()->kind, c.kind);
    EXPECT_EQ(config.driver()->canWrite, c.canWrite);
    EXPECT_TRUE(config.isFilePort());
    EXPECT_TRUE(config.isHdiDriver());
    EXPECT_EQ(config.isPixelPaperDevice(), c.pixelPapers);
    EXPECT_EQ(config.getDefaultExtName(), OdString(c.extension));
    EXPECT_FALSE(config.getCur_PapersizeOfIndex().canonicalName.isEmpty());
    EXPECT_FALSE(config.get_description().isEmpty());
    PC3File::freeDevmode(config.m_pDevmode);
  }

  OdArray<OdString> folders;
  folders.append(OdString(vx::Utf8ToWide(std::string(VX_SAMPLES_DIR) + "/plotters").c_str()));
  vxplPlotConfigManagerPtr()->setConfigFolders(folders);
  // The list must be exactly as long as the table, so a configuration added to the samples folder
  // and listed as a device needs a row above.
  EXPECT_EQ(vxplPlotConfigManagerPtr()->getDeviceList().size(), std::size(cases));
}

}  // namespace
