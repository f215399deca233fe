// Copying one page setup of another drawing into the target drawing.
#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "host/result_codes.h"
#include "pagesetup/PsetupinCmd.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbPlotSettings.h"

namespace {

// The target's page setup named `name` (without regard to case): VXRT_NORM
// with its id (null when there is none), VXRT_ERROR when one cannot be read.
int FindSameName(VxPlotMivoService& mivo, OdDbDatabase* target, const OdString& name, OdDbObjectId& found,
                 bool& model) {
  OdArray<OdDbObjectId> ids;
  if (mivo.getPlotSettingsIds(target, 2, ids) != eOk) return VXRT_ERROR;
  for (const OdDbObjectId& id : ids) {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
    if (settings.isNull()) return VXRT_ERROR;
    if (settings->getPlotSettingsName().iCompare(name) == 0) {
      found = id;
      model = settings->modelType();
      return VXRT_NORM;
    }
  }
  return VXRT_NORM;
}

bool AddToDrawing(OdDbPlotSettings& settings, OdDbDatabase* target) {
  try {
    settings.addToPlotSettingsDict(target);
    return true;
  } catch (const OdError&) {
    return false;
  }
}

}  // namespace

int CVxPsetupinCmd::ImportPageSetup(const OdDbObjectId& sourceId) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* target = TargetDatabase();
  if (!mivo || !target) return VXRT_ERROR;
  OdDbPlotSettingsPtr source = OdDbPlotSettings::cast(sourceId.openObject().get());
  if (source.isNull()) return VXRT_ERROR;
  const OdString name = source->getPlotSettingsName();

  OdDbObjectId existing;
  bool existingModel = false;
  if (FindSameName(*mivo, target, name, existing, existingModel) != VXRT_NORM) return VXRT_ERROR;
  if (!existing.isNull()) {
    OdDbObjectId asked = existing;
    if (const int answer = ConfirmRedefine(name.c_str(), &asked, existingModel); answer != VXRT_NORM) return answer;
  }

  PlotLayout record;
  if (mivo->readPlotLayout(sourceId, record, false) != eOk) return VXRT_ERROR;
  OdDbDatabase* sourceDb = sourceId.database();
  mivo->importPlotSettings(&record.plotVisualStyleId, sourceDb, target);
  mivo->checkPlotSettingsImport(record.plotViewName, sourceDb, target);
  // An object of the source drawing must not outlive it in the target.
  if (record.plotVisualStyleId.database() != target) record.plotVisualStyleId = OdDbObjectId();

  // The copy starts as the source, so that what the record does not carry
  // (the paper image origin, the paper-update flags) travels too.
  OdDbPlotSettingsPtr copy = OdDbPlotSettings::createObject();
  copy->copyFrom(source.get());
  copy->setPlotSettingsName(record.plotsettingName);

  if (existing.isNull()) {
    if (!AddToDrawing(*copy, target)) return VXRT_ERROR;
    if (mivo->writePlotLayout(record, copy.get()) != eOk) {
      copy->erase();
      return VXRT_ERROR;
    }
    return VXRT_NORM;
  }

  // Replacing: the copy is whole before the user's page setup goes, and it
  // joins the drawing only once the old one is gone.
  if (mivo->writePlotLayout(record, copy.get()) != eOk) return VXRT_ERROR;
  if (mivo->erasePlotSettings(existing, false) != eOk) return VXRT_ERROR;
  if (!AddToDrawing(*copy, target)) {
    OdDbObjectPtr old = existing.openObject(OdDb::kForWrite, true);
    if (!old.isNull()) old->erase(false);
    return VXRT_ERROR;
  }
  return VXRT_NORM;
}
