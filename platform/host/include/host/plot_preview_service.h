#pragma once
// "MivoPlotPreviewService": shows a plot-layout record as it will plot. The
// module registers it with "MivoPlotHost" (getService) when it offers a
// preview; callers treat a missing service as no preview.
#include "sdk/RxObject.h"

struct PlotLayoutEx;

class MivoPlotPreviewService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotPreviewService";

  // Runs the preview of the record modally. With allowPlot non-zero the user
  // may plot from the preview. The result is the preview's exit code: 58116
  // when the user chose Plot (the Plot command's 937 counts the same), 58112
  // when it was closed; negative on failure.
  virtual int previewPlot(PlotLayoutEx& record, int allowPlot) = 0;
};
