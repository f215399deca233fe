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
  // may plot from the preview; the result says whether the user did (1) or
  // just closed it (0), or is negative on failure.
  virtual int previewPlot(PlotLayoutEx& record, int allowPlot) = 0;
};
