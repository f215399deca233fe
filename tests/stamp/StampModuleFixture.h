#pragma once
// The plot stamp inside the module: the host started, the module's resources,
// a scripted user, a fixed login name and clock, and the settings file the
// host names (PSSFilename) in the test's folder.
#include <filesystem>
#include <string>

#include "ModuleFixture.h"
#include "frame/PlotLayout.h"
#include "stamp/PlotStampMark.h"
#include "user/dialog_script.h"

namespace vx::test {

class StampModuleTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path file(const std::string& name) const { return temp.path() / name; }
  // Writes the record to `name` and makes it the host's settings file.
  void UseSettings(VxPlotStampMark mark, const std::string& name = "stamp.pss");
  // The settings in a file, read by the binary reader.
  VxPlotStampMark ReadSettings(const std::filesystem::path& pss) const;
  std::wstring SettingsEnv() const;
  // A copy of the sample site plan, opened and current; its path.
  OdDbDatabase* OpenSitePlan();
  // The record of the drawing's layout of that name, to plot on `device`.
  PlotLayoutEx LayoutRecord(const wchar_t* layout, const wchar_t* device = L"$:PDF 1.0");

  std::filesystem::path drawingPath;
  OdDbDatabase* db = nullptr;
};

}  // namespace vx::test
