#pragma once
// The plot, preview and publish engines and their factory.
//
// A job runs beginPlot, then one or more documents, then endPlot. A document
// (beginDocument .. endDocument) writes one output: with pages
// (beginPage .. endPage, one sheet each; PDF and HPGL keep every page in the
// one file, the other formats write "<name>-2.<ext>" and on for the pages
// after the first) or, when no page was begun,
// the document's own sheet as its one page at endDocument. Output goes to a
// temporary name beside the target and is renamed when the document ends, so
// a failed plot leaves no file behind.
//
// A document goes to fileName when plotToFile is set and a name is given;
// otherwise a file-port device writes "<document>-<layout>.<ext>" beside the
// document (documentName is the drawing's path), and any other port fails:
// there are no printers here. Files hold one copy whatever copies says. The
// preview engine writes no file: it renders into previewImage().
//
// Every call returns eOk or an error; lastError() is a sentence for the user
// naming what failed (an unsupported format names the format). Codes:
// eInvalidInput for calls out of order and sheets that cannot be plotted,
// eNotApplicable for a format or port this engine cannot serve,
// eFileWriteError for files that cannot be written, eExtendedError for a plot
// cancelled in the progress window.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/OdResult.h"
#include "sdk/OdString.h"
#include "vplt/PreviewDC.h"
#include "win32/geometry.h"
#include "win32/handles.h"

class VxPlPlotInfo;
class VxPlPlotPageInfo;
class VxPlPlotProgressDialog;

namespace vx::vplt {
class PlotDocument;
struct PreviewSheet;
}

// A rendered preview page: 32-bit pixels (cairo ARGB32, premultiplied), rows
// of stride bytes.
struct VxPlPreviewImage {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<uint8_t> pixels;
};

class VxPlPlotEngine {
 public:
  enum Kind { kPlot, kPreview, kPublish };

  // Preview exit codes.
  static constexpr int32_t kPreviewClosed = 58112;
  static constexpr int32_t kPreviewPlot = 58116;

  Kind kind() const { return m_kind; }
  void destroy();

  OdResult beginPlot(VxPlPlotProgressDialog* progress, void* reserved = nullptr);
  OdResult endPlot(void* reserved = nullptr);
  OdResult beginDocument(VxPlPlotInfo& info, const OdString& documentName, void* reserved, int copies,
                         bool plotToFile, const OdString& fileName);
  OdResult endDocument(void* reserved = nullptr);
  OdResult beginPage(VxPlPlotPageInfo& pageInfo, VxPlPlotInfo& info, bool lastPage, void* reserved = nullptr);
  OdResult endPage(void* reserved = nullptr);

  // Told as each sheet of a plot or publish moves on: 0 while it is being
  // regenerated (drawn), 1 while it is sent to the plotter (written). Over
  // the same steps the engine moves the progress window's sheet bar through
  // its range. A preview reports neither.
  using SheetStatusHandler = std::function<void(int status, const VxPlPlotInfo& sheet)>;
  void setSheetStatusHandler(SheetStatusHandler handler) { m_sheetStatus = std::move(handler); }

  bool isBackgroundJob() const { return m_background; }
  void setBackgroundJob(bool background) { m_background = background; }

  const OdString& lastError() const { return m_lastError; }
  // What the sheets plotted so far could not draw as their drawings say (a
  // block that references itself, a missing block), each said once a sheet.
  const std::vector<OdString>& notes() const { return m_notes; }
  // Files written by this engine, in order.
  const std::vector<OdString>& writtenFiles() const { return m_written; }

  // Options set by the publish run.
  int32_t documentMode = 0;   // 0 one document per sheet, 2 one for all
  bool mergeLines = false;
  bool includeLayers = false;
  bool viewFile = false;

  // Preview state, read and written by the preview service.
  int32_t pageRotation = 0;   // degrees: 0, 90, 180, 270
  uint32_t flags = 0;         // bit 0: the preview may offer Plot
  int32_t running = 0;        // 1 while a preview runs; 0 after a cancel
  int32_t result = 0;         // the preview's exit code
  // The preview engine renders each sheet into previewImage() and then calls
  // the handler; its return value becomes result. Without a handler the
  // preview counts as closed.
  using PreviewHandler = std::function<int32_t(VxPlPlotEngine& engine)>;
  static void setPreviewHandler(PreviewHandler handler);
  // The sheet as the plot puts it on the paper.
  const VxPlPreviewImage& previewImage() const { return m_preview; }
  // The same sheet turned back by the page rotation, and where its
  // printable area lies in it (pixels).
  const VxPlPreviewImage& uprightImage() const { return m_upright; }
  const RECT& uprightPrintable() const { return m_uprightPrintable; }
  // While the handler runs: what draws the sheet again for a sharp zoom;
  // null otherwise.
  const vx::vplt::PreviewSheet* previewSheet() const { return m_previewSheet.get(); }
  double previewDpi = 72.0;
  // The preview's device context, and the print view's side of it.
  PreviewDC_Interface previewDC{*this};
  MivoDC_Interface printDC{*this};

 private:
  friend class VxPlPlotFactory;
  explicit VxPlPlotEngine(Kind kind);
  ~VxPlPlotEngine();
  OdResult fail(OdResult code, const OdString& message);
  OdResult renderSheet(VxPlPlotInfo& info);
  void reportSheet(int status, int percent, const VxPlPlotInfo* sheet = nullptr);

  Kind m_kind;
  bool m_background = false;
  bool m_inPlot = false;
  bool m_inPage = false;
  int m_pageCount = 0;
  VxPlPlotProgressDialog* m_progress = nullptr;
  SheetStatusHandler m_sheetStatus;
  VxPlPlotInfo* m_documentInfo = nullptr;
  std::unique_ptr<vx::vplt::PlotDocument> m_document;
  OdString m_lastError;
  std::vector<OdString> m_notes;
  std::vector<OdString> m_written;
  VxPlPreviewImage m_preview;
  VxPlPreviewImage m_upright;
  RECT m_uprightPrintable{0, 0, 0, 0};
  std::unique_ptr<vx::vplt::PreviewSheet> m_previewSheet;
  // The printable area of the sheet being previewed, in page lengths, and
  // the paper's size.
  double m_sheetWidth = 0, m_sheetHeight = 0;
  double m_printLeft = 0, m_printBottom = 0, m_printRight = 0, m_printTop = 0;
  void keepPreviewPage(const VxPlPreviewImage& page);
};

class VxPlPlotFactory {
 public:
  // eOk with a new engine; the caller ends it with destroy().
  static OdResult createPlotEngine(VxPlPlotEngine*& engine);
  static OdResult createPreviewEngine(VxPlPlotEngine*& engine, long flags);
  static OdResult createPublishEngine(VxPlPlotEngine*& engine);

  // Test switch: the next creations fail with this result (eOk: they work).
  static void setCreationFailure(OdResult failure);
};
