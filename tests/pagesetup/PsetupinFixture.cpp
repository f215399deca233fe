/*
 * Puts the two fixture drawings in the test's folder, opens the target as the current document and
 * keeps its database in db, which the other helpers read. The checks do not look at memory: they
 * first write db to a DXF file and then pass that file on. SetUp runs OpenTarget once, and a test
 * with several cases calls it again to start each from an unchanged target.
 */
#include "PsetupinFixture.h"

#include <filesystem>

#include "EzdxfCheck.h"
#include "ImportCheck.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/documents.h"
#include "sdk/DbDatabase.h"
#include "win32/timers.h"

namespace vx::test {

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VX_TEST_DATA_DIR) / "pagesetup";

}  // namespace

void PsetupinTest::SetUp() {
  PageSetupTest::SetUp();
  OpenTarget();
}

void PsetupinTest::OpenTarget() {
  vx::host::ResetDocuments();
  // A repeated call finds the copies of the last one, and copy_file throws on an existing file
  // unless told to overwrite.
  for (const char* name : {"source.dxf", "target.dxf"})
    std::filesystem::copy_file(kFixtures / name, temp.path() / name, std::filesystem::copy_options::overwrite_existing);
  VxDocument* document = nullptr;
  ASSERT_EQ(vxDocManagerPtr()->openDocument(OdString(FixturePath("target.dxf").c_str()), &document), eOk);
  db = document->database();
  // The first start is long after the module's clock began.
  vx::win32::AdvanceClock(1000);
}

std::wstring PsetupinTest::FixturePath(const char* name) const {
  return vx::Utf8ToWide((temp.path() / name).string());
}

std::vector<std::wstring> PsetupinTest::PageSetupNames() const {
  OdArray<OdDbObjectId> ids;
  OdArray<OdString> names;
  GetPlotMivoService()->getPlotSettingsIds(db, 2, ids);
  GetPlotMivoService()->getPlotSettingsNames(ids, names);
  std::vector<std::wstring> out;
  for (const OdString& name : names) out.push_back(name.c_str());
  return out;
}

std::string PsetupinTest::ImportFindings(const std::vector<std::string>& imported,
                                         const std::vector<std::string>& absent) {
  // Each call saves anew, so the report covers the target as it stands at that moment.
  const std::filesystem::path saved = temp.path() / "saved.dxf";
  db->writeFile(OdString(vx::Utf8ToWide(saved.string()).c_str()));
  return vx::test::ImportFindings(temp.path(), temp.path() / "source.dxf", saved, imported, absent);
}

std::string PsetupinTest::OwnPageSetupFindings() {
  const std::filesystem::path saved = temp.path() / "own.dxf";
  db->writeFile(OdString(vx::Utf8ToWide(saved.string()).c_str()));
  // These are the values "plan a1" has before an import, so a difference means that the import
  // touched it.
  return EzdxfFindings(temp.path(), saved.string(), R"json({"page_setups": {"plan a1": {
      "page_setup_name": "plan a1", "plot_configuration_file": "Office Plotter", "paper_width": 594.0,
      "paper_height": 420.0, "standard_scale_type": 0, "plot_type": 1}}})json");
}

}  // namespace vx::test
