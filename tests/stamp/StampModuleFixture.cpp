/*
 * Prepares and undoes the surroundings the plot stamp tests share: a fixed login and clock, a
 * settings file and an opened copy of a drawing. Settings travel through the host's PSSFilename
 * variable, which UseSettings points at the file it has just written. OpenSitePlan stores the
 * database that LayoutRecord searches, so it has to be called first.
 */
#include "StampModuleFixture.h"

#include "StampTestSupport.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/result_codes.h"
#include "sdk/DbDatabase.h"
#include "win32/system_info.h"

namespace vx::test {

void StampModuleTest::SetUp() {
  ModuleTest::SetUp();
  vx::win32::SetUserNameForTests(std::wstring(L"mivo-user"));
  // The third field is the day of the week, not of the month: this is Tuesday, 29 December 2026.
  vx::win32::SetLocalTimeForTests(SYSTEMTIME{2026, 12, 2, 29, 9, 30, 5, 0});
}

void StampModuleTest::TearDown() {
  vx::win32::SetUserNameForTests(std::nullopt);
  vx::win32::SetLocalTimeForTests(std::nullopt);
  ModuleTest::TearDown();
}

void StampModuleTest::UseSettings(VxPlotStampMark mark, const std::string& name) {
  mark.settingsPath = WidePath(file(name));
  ASSERT_TRUE(mark.WritePssFile());
  // The variable is set only after the file is written: a failed ASSERT above returns from this
  // helper and leaves the variable as it was.
  ASSERT_EQ(vxedSetEnv(L"PSSFilename", mark.settingsPath), VXRT_NORM);
}

VxPlotStampMark StampModuleTest::ReadSettings(const std::filesystem::path& pss) const {
  VxPlotStampMark mark;
  mark.settingsPath = WidePath(pss);
  EXPECT_TRUE(mark.ReadPssFile()) << pss;
  return mark;
}

std::wstring StampModuleTest::SettingsEnv() const {
  wchar_t value[1024] = {};
  return vxedGetEnv(L"PSSFilename", value) == VXRT_NORM ? value : L"<unset>";
}

OdDbDatabase* StampModuleTest::OpenSitePlan() {
  drawingPath = file("site-plan.dxf");
  std::filesystem::copy_file(std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf", drawingPath,
                             std::filesystem::copy_options::overwrite_existing);
  VxDocument* document = nullptr;
  EXPECT_EQ(vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide(drawingPath.string())), &document), eOk);
  db = document ? document->database() : nullptr;
  return db;
}

PlotLayoutEx StampModuleTest::LayoutRecord(const wchar_t* layout, const wchar_t* device) {
  PlotLayoutEx record;
  const OdDbObjectId id = db->findLayoutNamed(layout);
  EXPECT_FALSE(id.isNull()) << vx::WideToUtf8(layout);
  EXPECT_EQ(GetPlotMivoService()->getLayoutPlotLayout(id, record, false), eOk);
  record.layoutId = id;
  record.plotCfgName = device;
  return record;
}

}  // namespace vx::test
