// The engines: the document and page protocol over the plot documents.
#include "vplt/PlotEngine.h"

#include <cstring>

#include "LayoutLookup.h"
#include "PlotDocument.h"
#include "PreviewSheet.h"
#include "SheetDrawer.h"
#include "StampDrawer.h"
#include "TextFile.h"
#include "sdk/DbLayout.h"
#include "vplt/PC3File.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotProgress.h"

namespace {

// Runs plot jobs as a sequence: beginPlot, beginDocument, beginPage and endPage for each sheet,
// endDocument, endPlot. m_inPlot, m_document and m_inPage record the state, and a call out of turn
// returns an error with its text in m_lastError. renderSheet() does the work of a page: it
// resolves the layout, computes the sheet and draws on the canvas of a PlotDocument, which writes
// files or, for a preview, passes an image to the handler. The factory's forced failure and the
// preview handler are process-wide.
OdResult& creationFailure() {
  static OdResult failure = eOk;
  return failure;
}

VxPlPlotEngine::PreviewHandler& previewHandler() {
  static VxPlPlotEngine::PreviewHandler handler;
  return handler;
}

OdString layoutNameOf(const VxPlPlotInfo& info) {
  OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(info.layout().openObject().get());
  return layout.isNull() ? OdString(L"Layout") : layout->getLayoutName();
}

// "<folder>/<drawing>-<layout>.<ext>" beside the drawing.
OdString defaultPlotFileName(const OdString& documentName, const OdString& layoutName, const OdString& ext) {
  OdString base = vx::vplt::fileNameOf(documentName);
  // Only the last extension goes, "plan.v2.dwg" becoming "plan.v2"; a dot in first place is kept
  // as part of the name.
  int dot = base.reverseFind(L'.');
  if (dot > 0) base = base.left(dot);
  return vx::vplt::folderOf(documentName) + base + L"-" + layoutName + L"." + ext;
}

}  // namespace

VxPlPlotEngine::VxPlPlotEngine(Kind kind) : m_kind(kind) {}
VxPlPlotEngine::~VxPlPlotEngine() = default;

void VxPlPlotEngine::destroy() { delete this; }

void VxPlPlotEngine::setPreviewHandler(PreviewHandler handler) { previewHandler() = std::move(handler); }

OdResult VxPlPlotEngine::fail(OdResult code, const OdString& message) {
  m_lastError = message;
  return code;
}

OdResult VxPlPlotEngine::beginPlot(VxPlPlotProgressDialog* progress, void*) {
  if (m_inPlot) return fail(eInvalidInput, L"A plot job is running on this engine already.");
  m_inPlot = true;
  m_progress = progress;
  m_lastError = OdString();
  if (m_kind == kPreview) running = 1;
  return eOk;
}

// Can end a job at any point: an open page or document is dropped, not finished. m_written is left
// alone, so the names of files already committed remain.
OdResult VxPlPlotEngine::endPlot(void*) {
  if (!m_inPlot) return fail(eInvalidInput, L"No plot job has begun on this engine.");
  m_document.reset();  // an unfinished document leaves no file
  m_documentInfo = nullptr;
  m_previewSheet.reset();
  m_inPage = false;
  m_inPlot = false;
  m_progress = nullptr;
  return eOk;
}

OdResult VxPlPlotEngine::beginDocument(VxPlPlotInfo& info, const OdString& documentName, void*, int copies,
                                       bool plotToFile, const OdString& fileName) {
  if (!m_inPlot) return fail(eInvalidInput, L"A document needs a plot job: call beginPlot first.");
  if (m_document) return fail(eInvalidInput, L"A document is open on this engine already.");
  // config() and its driver() are dereferenced below without a further check, so nothing that uses
  // them may move ahead of this test.
  if (!info.isValidated()) return fail(eInvalidInput, info.validationError());
  m_notes.clear();
  const PC3File& config = *info.config();
  const VxPlDriverInfo& driver = *config.driver();
  OdString error;
  if (m_kind == kPreview) {
    double dpi = previewDpi > 0 ? previewDpi : 72.0;
    // Called when a page ends. The pixels are copied and kept before the handler runs, so that
    // they are there for it; without a handler the result is kPreviewClosed.
    m_document = vx::vplt::createPreviewDocument(dpi, [this](cairo_surface_t* page) {
      cairo_surface_flush(page);
      VxPlPreviewImage image;
      image.width = cairo_image_surface_get_width(page);
      image.height = cairo_image_surface_get_height(page);
      image.stride = cairo_image_surface_get_stride(page);
      const unsigned char* data = cairo_image_surface_get_data(page);
      // Multiplying as size_t keeps the byte count of a large page from overflowing int.
      image.pixels.assign(data, data + size_t(image.stride) * image.height);
      keepPreviewPage(image);
      result = previewHandler() ? previewHandler()(*this) : kPreviewClosed;
      // The drawing may close once the viewer is done with it.
      m_previewSheet.reset();
    });
  } else {
    OdString target = fileName;
    // A name is built when none was given and also when plotToFile is false; in that case fileName
    // is ignored and the port must be a file port.
    if (!plotToFile || target.isEmpty()) {
      if (!plotToFile && !config.isFilePort()) {
        OdString port = config.get_port().isEmpty() ? OdString(L"AutoSpool") : config.get_port();
        OdString message;
        message.format(L"The port \"%s\" of \"%s\" is not available here: plot to a file.", port.c_str(),
                       config.get_plot_name().c_str());
        return fail(eNotApplicable, message);
      }
      if (documentName.isEmpty())
        return fail(eInvalidInput, L"No plot file name was given and the drawing has no file name to build one from.");
      target = defaultPlotFileName(documentName, layoutNameOf(info), config.getDefaultExtName());
    }
    vx::vplt::DocumentOptions options;
    options.fileName = target;
    options.title = documentName;
    options.dpi = config.get_dpi() > 0 ? config.get_dpi() : 96;
    options.grey = config.get_colordepth() < 24;
    m_document = vx::vplt::createFileDocument(driver, options, error);
    if (!m_document) return fail(driver.canWrite ? eFileWriteError : eNotApplicable, error);
  }
  // Only the address is kept: info must outlive the document, because endDocument() may still
  // render it.
  m_documentInfo = &info;
  m_pageCount = 0;
  // The double remainder brings negative quarter turns into range: -1 gives 3 and so 270, while 5
  // gives 1 and so 90.
  pageRotation = ((info.plotLayout().plotRotation % 4) + 4) % 4 * 90;
  return eOk;
}

// A status below 0 leaves the status as it is.
void VxPlPlotEngine::reportSheet(int status, int percent, const VxPlPlotInfo* sheet) {
  if (m_kind == kPreview) return;
  if (m_progress) {
    int low = 0, high = 0;
    m_progress->getSheetProgressRange(low, high);
    // The percentage is a share of the dialog's own range: 60 percent of a range from 20 to 60
    // gives 44. The arithmetic is done in long long so that wide ranges do not overflow.
    m_progress->setSheetProgressPos(low + static_cast<int>((static_cast<long long>(high) - low) * percent / 100));
  }
  if (status >= 0 && m_sheetStatus && sheet) m_sheetStatus(status, *sheet);
}

OdResult VxPlPlotEngine::renderSheet(VxPlPlotInfo& info) {
  // The engine looks for a cancel only here, so it takes effect before a sheet starts; once the
  // last sheet is under way, the document is no longer stopped by it.
  if (m_progress && m_progress->isPlotCancelled()) return fail(eExtendedError, L"The plot was cancelled.");
  if (!info.isValidated()) return fail(eInvalidInput, info.validationError());
  reportSheet(0, 0, &info);
  vx::vplt::ResolvedLayout layout;
  if (!vx::vplt::resolveLayout(info.layout(), layout))
    return fail(eInvalidInput, L"The sheet's layout cannot be opened.");
  PlotLayoutEx record = info.plotLayout();
  record.layoutId = info.layout();
  OdGePoint2d ll, ur;
  if (!vx::vplt::recordPlotWindow(record, &record, layout.db, ll, ur))
    return fail(eInvalidInput,
                L"The plot area of the sheet cannot be found (a missing view, or a layout area in model space).");
  vx::vplt::SheetLayout sheet;
  OdString error;
  // The sheet is computed at the configuration's resolution in a preview too; the preview image
  // itself follows previewDpi.
  double dpi = info.config()->get_dpi() > 0 ? info.config()->get_dpi() : 96;
  if (!vx::vplt::computeSheetLayout(record, ll, ur, dpi, sheet, error)) return fail(eInvalidInput, error);
  if (m_kind == kPreview) {
    m_sheetWidth = sheet.paperWidth, m_sheetHeight = sheet.paperHeight;
    m_printLeft = sheet.printable.x0, m_printBottom = sheet.printable.y0;
    m_printRight = sheet.printable.x1, m_printTop = sheet.printable.y1;
  }
  vx::vplt::Canvas* canvas = m_document->beginPage(sheet);
  if (!canvas) return fail(eFileWriteError, m_document->error());
  reportSheet(-1, 10);
  for (const OdString& note : vx::vplt::drawSheet(layout, record, sheet, *canvas)) m_notes.push_back(note);
  vx::vplt::stampSheet(record, sheet, dpi, *canvas, m_kind != kPreview);  // a preview logs nothing
  if (m_kind == kPreview) {
    // Same fallback as in beginDocument(), so that this scale fits the image; the two must change
    // together.
    const double previewPixels = previewDpi > 0 ? previewDpi : 72.0;
    // Kept for the handler, which runs when the page ends; the page callback releases it
    // afterwards.
    m_previewSheet.reset(new vx::vplt::PreviewSheet{
        layout, record, sheet, dpi, vx::vplt::pixelsPerPageLength(sheet, previewPixels)});
  }
  reportSheet(1, 60, &info);
  // Set only after everything above worked, so a failed sheet neither counts as a page nor needs
  // an endPage().
  m_inPage = true;
  ++m_pageCount;
  return eOk;
}

OdResult VxPlPlotEngine::beginPage(VxPlPlotPageInfo& pageInfo, VxPlPlotInfo& info, bool, void*) {
  if (!m_document) return fail(eInvalidInput, L"A page needs a document: call beginDocument first.");
  if (m_inPage) return fail(eInvalidInput, L"The page before has not ended.");
  OdResult r = renderSheet(info);
  if (r == eOk) pageInfo.setPageNumber(m_pageCount);
  return r;
}

OdResult VxPlPlotEngine::endPage(void*) {
  if (!m_inPage) return fail(eInvalidInput, L"No page has begun.");
  // Cleared before the document is asked, so that endDocument() does not end a failed page a
  // second time.
  m_inPage = false;
  if (!m_document->endPage()) return fail(eFileWriteError, m_document->error());
  reportSheet(-1, 90);
  return eOk;
}

OdResult VxPlPlotEngine::endDocument(void*) {
  if (!m_document) return fail(eInvalidInput, L"No document has begun.");
  OdResult r = eOk;
  if (m_inPage) r = endPage();
  // A document without pages plots the sheet given to beginDocument(), so a caller with one sheet
  // can leave out beginPage() and endPage().
  if (r == eOk && m_pageCount == 0) {
    r = renderSheet(*m_documentInfo);
    if (r == eOk) r = endPage();
  }
  if (r == eOk && !m_document->finish()) r = fail(eFileWriteError, m_document->error());
  if (r == eOk) {
    m_written.insert(m_written.end(), m_document->files().begin(), m_document->files().end());
    reportSheet(-1, 100);
  }
  // Done on failure as well, so the engine can open another document in the same job. The file
  // names must be copied into m_written before this.
  m_document.reset();
  m_documentInfo = nullptr;
  return r;
}

OdResult VxPlPlotFactory::createPlotEngine(VxPlPlotEngine*& engine) {
  engine = nullptr;
  // A forced failure stays in effect until it is set back to eOk; the caller then gets a null
  // engine with that code.
  if (creationFailure() != eOk) return creationFailure();
  engine = new VxPlPlotEngine(VxPlPlotEngine::kPlot);
  return eOk;
}

OdResult VxPlPlotFactory::createPreviewEngine(VxPlPlotEngine*& engine, long flags) {
  engine = nullptr;
  if (creationFailure() != eOk) return creationFailure();
  engine = new VxPlPlotEngine(VxPlPlotEngine::kPreview);
  engine->flags = static_cast<uint32_t>(flags);
  engine->result = VxPlPlotEngine::kPreviewClosed;
  return eOk;
}

OdResult VxPlPlotFactory::createPublishEngine(VxPlPlotEngine*& engine) {
  engine = nullptr;
  if (creationFailure() != eOk) return creationFailure();
  engine = new VxPlPlotEngine(VxPlPlotEngine::kPublish);
  return eOk;
}

void VxPlPlotFactory::setCreationFailure(OdResult failure) { creationFailure() = failure; }
