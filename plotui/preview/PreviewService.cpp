/*
 * Runs one preview from engine to exit code. previewPlot makes a preview engine, lends it to the
 * plot host, takes it through beginPlot, beginDocument, endDocument and endPlot for a single
 * layout, and returns engine->result. showPreviewWindow hands an engine to the UI object, which
 * builds the view in the main frame, runs the frame's modal loop and writes the loop's exit code
 * to that same result field. The field is thus the link between the window and previewPlot, which
 * has to read it before it destroys the engine.
 */
#include "preview/PreviewService.h"

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/frame.h"
#include "host/plot_progress_service.h"
#include "host/vxut.h"
#include "mfc/print_preview.h"
#include "mfc/user_hooks.h"
#include "preview/PreviewView.h"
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
  // Documents are matched by database pointer. A database that no open document holds gives an
  // empty name, and beginDocument is still called with it.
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
  // No engine gives 0, while a missing host, progress window or text service gives -1; otherwise
  // the engine's own result is returned.
  if (VxPlPlotFactory::createPreviewEngine(engine, allowPlot) != eOk || !engine) return 0;
  engine->previewDpi = kPreviewDpi;
  MivoPlotHost* host = FindPlotHost();
  if (!host) {
    engine->destroy();
    return -1;
  }
  // From here the host holds the engine's pointer, so each later exit pairs destroy() with
  // setPlotEngine(nullptr) and endPlotJob().
  host->setPlotEngine(engine);
  // A null layout id has no database to ask: the whole plot is skipped and the engine's result
  // comes back as it stands.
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
      // The layout is looked up by the record's name, not taken from record.layoutId; a name
      // without a layout goes straight to the clean-up, with no message.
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
      // The cancel state is read while the progress window still exists, and running is cleared
      // before endPlot is called.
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

void VxPlotPreviewUIServiceImp::showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c) {
  m_pEngine = engine;
  VxDocManager* documents = vxDocManagerPtr();
  VxDocument* current = documents ? documents->curDocument() : nullptr;
  CDocument* document = current ? current->mfcDocument() : nullptr;
  CView* printView = nullptr;
  if (document) {
    POSITION position = document->GetFirstViewPosition();
    printView = document->GetNextView(position);
  }
  // The bar's template, the menu and the cursors are the module's.
  PlotUiResourceScope resources;
  // The view keeps a pointer to this local, so this method must not return while the view is
  // alive.
  CPrintPreviewState state;
  if (!doPrintPreview(document, previewview::kBarTemplate, printView, &state, a, dcHolder, c, engine)) {
    PlotUiString text(61705, L"Command failed.");
    AfxMessageBox(LoadPlotUiString(text), MB_OK | MB_ICONEXCLAMATION);
    m_pEngine = nullptr;
    return;
  }
  CWnd* frame = vxedGetMivoFrame();
  // The view deletes itself with its window, so it is found again by handle: a closed view gives
  // null here where a kept pointer would dangle.
  auto* view = dynamic_cast<CMivoPreviewView*>(CWnd::FromHandlePermanent(m_hPreviewView));
  if (!view || !frame) {
    // The view closed itself at once: nothing to show.
    engine->result = previewview::kCloseCode;
  } else {
    int code = frame->RunModalLoop(MLF_SHOWONIDLE);
    // Close and Plot destroy the view before they end the loop. After Plot this second lookup
    // finds nothing and code stays 58116.
    view = dynamic_cast<CMivoPreviewView*>(CWnd::FromHandlePermanent(m_hPreviewView));
    if (view) {
      // The loop ended without the view (the user gave up): the preview
      // is closed so that nothing of it stays in the frame.
      view->SendMessage(WM_COMMAND, previewview::kCloseCode, 0);
      code = previewview::kCloseCode;
    }
    engine->result = code;
  }
  m_hPreviewView = nullptr;
  m_pEngine = nullptr;
}

bool VxPlotPreviewUIServiceImp::doPrintPreview(CDocument* document, UINT toolbarId, CView* printView,
                                               CPrintPreviewState* state, void*, void* dcHolder, void*,
                                               VxPlPlotEngine* engine) {
  auto* frame = dynamic_cast<CFrameWnd*>(vxedGetMivoFrame());
  if (!frame || !state) return false;
  CCreateContext context;
  context.m_pCurrentFrame = frame;
  context.m_pCurrentDoc = document;
  context.m_pLastView = printView;
  auto* view = new CMivoPreviewView;
  view->m_pPreviewState = state;
  frame->OnSetPreviewMode(TRUE, state);
  auto* bar = new CDialogBar;
  if (!bar->Create(frame, toolbarId, CBRS_TOP, previewview::kBarId)) {
    frame->OnSetPreviewMode(FALSE, state);
    delete bar;
    delete view;
    return false;
  }
  // From here destroying the bar's window also frees the bar, so the failure path below calls
  // DestroyWindow where the one above had to delete.
  bar->m_bAutoDelete = TRUE;
  // The commands come from the ribbon and the context menu.
  bar->ShowWindow(SW_HIDE);
  view->SetToolBar(bar);
  CRect client;
  frame->GetClientRect(&client);
  if (!view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, client, frame, previewview::kViewId, &context)) {
    frame->OnSetPreviewMode(FALSE, state);
    bar->DestroyWindow();
    delete view;
    return false;
  }
  // Stored before the page is attached, so that showPreviewWindow can tell by the handle whether
  // the view survived this method.
  m_hPreviewView = view->m_hWnd;
  state->pViewActiveOld = frame->GetActiveView();
  if (printView) printView->SendMessage(previewview::kPrintViewNotice, 0, reinterpret_cast<LPARAM>(printView));
  // SendMessage runs the close to its end and the view is deleted inside it, so nothing may touch
  // view afterwards. Returning true makes the caller report 58112 and not the failure message.
  if (!view->AttachPrintView(printView, static_cast<MivoDC_Interface*>(dcHolder), engine)) {
    view->SendMessage(WM_COMMAND, previewview::kClose, 0);
    return true;
  }
  // Has to follow AttachPrintView, which sets the preview context that the paper sizes are read
  // from.
  view->SetupForEngine(engine);
  frame->SetActiveView(view);
  frame->RecalcLayout();
  frame->UpdateWindow();
  return true;
}
