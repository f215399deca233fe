#pragma once
// "MivoPlotPreviewService": runs a preview engine over one plot-layout
// record with a progress window, and shows the engine's page in the preview
// window (through the UI service it owns) while the engine runs. The preview
// window's exit code comes back as previewPlot's result.
#include <memory>

#include "host/plot_preview_service.h"
#include "sdk/RxObject.h"
#include "win32/handles.h"
#include "win32/types.h"

class CDocument;
class CView;
class VxPlPlotEngine;
struct CPrintPreviewState;
class VxPlotMivoService;

// Shows the preview of an engine in the host's main frame and runs the
// frame's modal loop.
class VxPlotPreviewUIServiceImp : public OdRxObject {
 public:
  // The loop's exit code goes to the engine's result; a preview that cannot
  // be shown tells the user and leaves the result as it is.
  virtual void showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c);
  // The preview view made in the main frame, which enters preview mode:
  // true when the view was made (also when it closed itself at once).
  virtual bool doPrintPreview(CDocument* document, UINT toolbarId, CView* printView, CPrintPreviewState* state,
                              void* a, void* dcHolder, void* c, VxPlPlotEngine* engine);

 private:
  VxPlPlotEngine* m_pEngine = nullptr;  // of the preview in progress
  HWND m_hPreviewView = nullptr;        // the view while it exists
};

class VxPlotPreviewServiceImp : public MivoPlotPreviewService {
 public:
  VxPlotPreviewServiceImp();
  ~VxPlotPreviewServiceImp() override;

  int previewPlot(PlotLayoutEx& record, int allowPlot) override;
  void showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c) override;

  // The resolution the preview engine renders the page at.
  static constexpr double kPreviewDpi = 100.0;

 private:
  std::unique_ptr<VxPlotPreviewUIServiceImp> m_ui;
  VxPlotMivoService* m_pMivo = nullptr;
};
