#pragma once
// "MivoPlotPreviewService": runs a preview engine over one plot-layout
// record with a progress window, and shows the engine's page in the preview
// window (through the UI service it owns) while the engine runs. The preview
// window's exit code comes back as previewPlot's result.
#include <memory>

#include "host/plot_preview_service.h"
#include "sdk/RxObject.h"

class VxPlPlotEngine;
class VxPlotMivoService;

// Shows the preview window of an engine and runs its modal loop.
class VxPlotPreviewUIServiceImp : public OdRxObject {
 public:
  // The loop's exit code goes to the engine's result; a window that cannot
  // be made tells the user and leaves the result as it is.
  virtual void showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c);
  // The preview window, made and run: true when it was made (also when it
  // closed itself at once); its exit code in `code`.
  virtual bool doPrintPreview(VxPlPlotEngine* engine, int& code);

 private:
  VxPlPlotEngine* m_pEngine = nullptr;  // of the preview in progress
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
