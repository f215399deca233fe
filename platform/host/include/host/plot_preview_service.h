#pragma once
// "MivoPlotPreviewService": shows a plot-layout record as it will plot. The
// module registers it with "MivoPlotHost" (getService) when it offers a
// preview; callers treat a missing service as no preview.
#include "sdk/RxObject.h"

struct PlotLayoutEx;
class VxPlPlotEngine;

class MivoPlotPreviewService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotPreviewService";

  // Runs the preview of the record modally. With allowPlot non-zero the user
  // may plot from the preview. The result is the preview's exit code: 58116
  // when the user chose Plot (the Plot command's 937 counts the same), 58112
  // when it was closed; 0 when no preview engine could be made, -1 without
  // the host or a progress window.
  virtual int previewPlot(PlotLayoutEx& record, int allowPlot) = 0;
  // Called by the preview engine while it runs, its page rendered: shows the
  // page and leaves the exit code in the engine's result. `a` and `c` are
  // the engine's own; `dcHolder` the print context. A service that shows no
  // window leaves the result as it is.
  virtual void showPreviewWindow(VxPlPlotEngine* engine, void* a, void* dcHolder, void* c) {
    (void)engine, (void)a, (void)dcHolder, (void)c;
  }
};
