#include "preview/PreviewService.h"

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/plot_progress_service.h"
#include "host/vxut.h"
#include "mfc/user_hooks.h"
#include "preview/PreviewWindow.h"
#include "sdk/DbDatabase.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotProgress.h"
#include "win32/message_box.h"

namespace {

// The file name of the open document holding the database.
OdString DocumentFileName(OdDbDatabase* db) {
  VxDocManager* documents = vxDocManagerPtr();
  if (!documents) return OdString();
  for (auto it = documents->newDocumentIterator(); !it->done(); it->step())
    if (it->document()->database() == db) return it->document()->fileName();
  return OdString();
}

}  // namespace

VxPlotPreviewServiceImp::VxPlotPreviewServiceImp() : m_ui(std::make_unique<VxPlotPreviewUIServiceImp>()) {}

VxPlotPreviewServiceImp::~VxPlotPreviewServiceImp() = default;

void VxPlotPreviewServiceImp::showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c) {
  m_ui->showPreviewWindow(engine, a, dcHolder, c);
}

int VxPlotPreviewServiceImp::previewPlot(PlotLayoutEx& record, int allowPlot) {
  VxPlPlotEngine* engine = nullptr;
  if (VxPlPlotFactory::createPreviewEngine(engine, allowPlot) != eOk || !engine) return 0;
  engine->previewDpi = kPreviewDpi;
  MivoPlotHost* host = FindPlotHost();
  if (!host) {
    engine->destroy();
    return -1;
  }
  host->setPlotEngine(engine);
  OdDbDatabase* db = record.layoutId.isNull() ? nullptr : record.layoutId.database();
  if (db) {
    const OdString documentName = DocumentFileName(db);
    VxPlPlotProgressDialog* progress = vxplCreatePlotProgressDialog(nullptr, false, 1, nullptr, false);
    auto* texts = dynamic_cast<VxPlotProgressDialogService*>(host->getService(VxPlotProgressDialogService::kName));
    if (!progress || !texts) {
      if (progress) progress->destroy();
      engine->destroy();
      host->setPlotEngine(nullptr);
      host->endPlotJob();
      return -1;
    }
    texts->setJobType(2);
    for (int index : {0, 1, 3, 4}) texts->setMessageByIndex(index, nullptr);
    if (engine->beginPlot(progress) != eOk) {
      progress->destroy();
    } else {
      progress->setSheetProgressPos(40);
      m_pMivo = GetPlotMivoService();
      OdDbObjectId layoutId;
      if (m_pMivo && m_pMivo->getLayoutId(db, record.layoutName, layoutId) == eOk && !layoutId.isNull()) {
        VxPlPlotInfo info;
        info.setLayout(layoutId);
        // Preparing the plot may change the record; the caller gets it back
        // as it gave it.
        const PlotLayoutEx saved = record;
        host->preparePlotInfo(info, record);
        if (info.isValidated()) {
          if (engine->beginDocument(info, documentName, nullptr, 1, false, OdString()) == eOk) {
            progress->setSheetProgressPos(80);
            engine->endDocument();
          }
        } else {
          PlotUiString text(20711, L"选定的布局未配置打印机。请配置打印机和页面设置。");
          vxutPrintf(L"%s", LoadPlotUiString(text));
        }
        record = saved;
      }
      if (progress->isPlotCancelled()) engine->running = 0;
      progress->destroy();
      engine->endPlot();
    }
  }
  const int result = engine->result;
  engine->destroy();
  host->setPlotEngine(nullptr);
  host->endPlotJob();
  return result;
}

void VxPlotPreviewUIServiceImp::showPreviewWindow(VxPlPlotEngine* engine, void*, void*, void*) {
  m_pEngine = engine;
  // The window's template and texts are the module's.
  PlotUiResourceScope resources;
  int code = 0;
  if (doPrintPreview(engine, code)) {
    engine->result = code;
  } else {
    PlotUiString text(61705, L"Command failed.");
    AfxMessageBox(LoadPlotUiString(text), MB_OK | MB_ICONEXCLAMATION);
  }
  m_pEngine = nullptr;
}

bool VxPlotPreviewUIServiceImp::doPrintPreview(VxPlPlotEngine* engine, int& code) {
  CMivoPreviewWindow window(engine, GetPlotUiResourceModule());
  const INT_PTR result = window.DoModal();
  if (result == -1) return false;
  code = static_cast<int>(result);
  return true;
}
