// One record plotted from start to end: what the host does with a plot it is
// handed.
#include "vplt/PlotJob.h"

#include "LayoutLookup.h"
#include "PlotJobLog.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"

namespace {

// `plotted` gets the record with the layout it was plotted from.
VxPlPlotJobResult plotRecord(const PlotLayoutEx& record, OdDbDatabase* db, int copies, bool toFile,
                             const OdString& fileName, const VxPlPlotJobProgress* progress, PlotLayoutEx& plotted) {
  VxPlPlotJobResult result;
  vx::vplt::ResolvedLayout layout;
  // The record is passed twice, as the plain record and as its extended form, so the lookup can
  // use both.
  if (!vx::vplt::resolveRecordLayout(record, &record, db, layout)) {
    result.status = eKeyNotFound;
    result.message.format(L"The layout \"%s\" is not in the drawing.", record.layoutName.c_str());
    return result;
  }
  // Set before the checks that can still fail, so that a failed plot is logged with its layout
  // too.
  plotted.layoutId = layout.layoutId;
  VxPlPlotInfo info;
  info.setLayout(layout.layoutId);
  info.setPlotLayout(&record);
  // Validation comes before the engine is created, so a bad device or missing layout ends here
  // with nothing to tear down.
  if (!info.isValidated()) {
    result.status = eInvalidInput;
    result.message = info.validationError();
    return result;
  }
  VxPlPlotEngine* engine = nullptr;
  result.status = VxPlPlotFactory::createPlotEngine(engine);
  if (result.status != eOk || !engine) {
    result.message = L"The plot engine could not be created.";
    // Success without an engine is turned into an error, because the caller decides between
    // plotted and failed by the status alone.
    if (result.status == eOk) result.status = eNullObjectPointer;
    return result;
  }
  // From here on there is no early return: the engine has to reach destroy() below whatever the
  // status is.
  if (progress) engine->setSheetStatusHandler(progress->sheetStatus);
  result.status = engine->beginPlot(progress ? progress->window : nullptr);
  // The calls nest: endDocument() needs a document that began, while endPlot() follows every
  // successful beginPlot(), even when the document failed. The status kept is that of the first
  // step that failed.
  if (result.status == eOk) {
    result.status = engine->beginDocument(info, layout.db->getFilename(), nullptr, copies, toFile, fileName);
    if (result.status == eOk) result.status = engine->endDocument();
    engine->endPlot();
  }
  // Message, file name and notes are copied out before destroy(), after which the engine must not
  // be used. If several files were written, the first one is reported.
  if (result.status != eOk) result.message = engine->lastError();
  if (!engine->writtenFiles().empty()) result.fileName = engine->writtenFiles().front();
  result.notes = engine->notes();
  engine->destroy();
  return result;
}

}  // namespace

// Every plot, plotted or failed, is one job of the job log.
VxPlPlotJobResult vxplPlotLayout(const PlotLayoutEx& record, OdDbDatabase* db, int copies, bool toFile,
                                 const OdString& fileName, const VxPlPlotJobProgress* progress) {
  vx::vplt::PlotJobLog log;
  // A copy, because plotRecord fills in the layout id and the caller's record is const.
  PlotLayoutEx sheet = record;
  VxPlPlotJobResult result = plotRecord(record, db, copies, toFile, fileName, progress, sheet);
  if (result.status == eOk) log.plotted(sheet, result.fileName);
  else log.failed(sheet, toFile ? fileName : OdString(), result.message);
  return result;
}
