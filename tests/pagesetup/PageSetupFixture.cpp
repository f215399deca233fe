/*
 * Runs dialogs against a private copy of a fixture drawing and reads back what the drawing holds.
 * OpenDrawing comes first: it fills db, which the lookups and SetCurrentLayout then use. RunDialog
 * hands the dialog its settings and goes on through RunPrepared, which scripts the user, runs the
 * dialog modally and then settles the script.
 */
#include "PageSetupFixture.h"

#include <filesystem>

#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/documents.h"
#include "host/plot_mivo_service.h"

namespace vx::test {

void PageSetupTest::SetUp() { ModuleTest::SetUp(); }

void PageSetupTest::TearDown() {
  user.finish();
  vx::host::ResetDocuments();
  // db belongs to a document, so it is dropped together with the documents.
  db = nullptr;
  ModuleTest::TearDown();
}

OdDbDatabase* PageSetupTest::OpenDrawing(const std::string& fixture) {
  const std::filesystem::path copy = temp.path() / fixture;
  std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / fixture, copy,
                             std::filesystem::copy_options::overwrite_existing);
  VxDocument* document = nullptr;
  EXPECT_EQ(vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide(copy.string())), &document), eOk);
  db = document ? document->database() : nullptr;
  return db;
}

OdDbObjectId PageSetupTest::LayoutId(const wchar_t* name) const {
  OdDbObjectId id;
  GetPlotMivoService()->getLayoutId(db, name, id);
  return id;
}

void PageSetupTest::SetCurrentLayout(const wchar_t* name) { db->setCurrentLayout(OdString(name)); }

OdDbObjectId PageSetupTest::PageSetupId(const wchar_t* name) const {
  OdDbObjectId id;
  GetPlotMivoService()->getPlotSettingsId(db, name, id);
  return id;
}

PlotLayoutEx PageSetupTest::StoredRecord(const OdDbObjectId& id) const {
  PlotLayoutEx record;
  EXPECT_EQ(GetPlotMivoService()->readPlotLayout(id, record, false), eOk);
  return record;
}

INT_PTR PageSetupTest::RunDialog(PageSetupProbe& dialog, vx::user::DialogScript script, const OdDbObjectId* id,
                                 const wchar_t* pageSetupName, const std::function<void()>& nested) {
  // Kept in a local because SetPlotSettings takes the id by address.
  const OdDbObjectId current = db ? db->currentLayoutId() : OdDbObjectId();
  EXPECT_TRUE(dialog.SetPlotSettings(id ? id : &current, pageSetupName));
  return RunPrepared(dialog, std::move(script), nested);
}

INT_PTR PageSetupTest::RunPrepared(PageSetupProbe& dialog, vx::user::DialogScript script,
                                   const std::function<void()>& nested) {
  // The dialog opens before anything it asks, so its script is queued ahead of the nested ones;
  // DoModal blocks, so both must be in place by then.
  user.expectDialog(std::move(script));
  if (nested) nested();
  const INT_PTR result = dialog.DoModal();
  user.finish();
  return result;
}

}  // namespace vx::test
