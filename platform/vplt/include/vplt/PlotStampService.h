#pragma once
// "MivoPlotStampService": what the plot engine asks of the plot stamp while it
// plots. For each sheet whose record has plotStampOn, the engine has the
// stamp built (buildStamp), draws it and then hands the stamp text to the
// plot log (appendLog). The module registers the service with the host; the
// host tells the engine where to find it (SetStampServiceLookup).
#include <cstdint>
#include <functional>

#include "sdk/OdString.h"
#include "sdk/RxObject.h"
#include "win32/gdi_objects.h"

struct PlotLayout;
struct PlotLayoutEx;
class VxPlotStampMark;

// One sheet's stamp. Lengths are device units: `scale` of buildStamp units
// per millimetre.
struct PlotStampInfo {
  OdString text;   // the whole stamp text (what the log gets)
  OdString line1;  // drawn nearest the corner's edge
  OdString line2;  // the line before it; empty for a one-line stamp
  LOGFONTW font{};  // lfHeight negative: the character (em) height
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  int32_t line1Width = 0;
  int32_t line1Height = 0;
  int32_t line2Width = 0;
  int32_t line2Height = 0;
  uint8_t singleLine = 0;
  int32_t corner = 0;                   // 0 bottom left, 1 top left, 2 top right, 3 bottom right
  int32_t offsetFromPrintableArea = 1;  // else from the paper's corner
  int32_t upsideDown = 0;
  int32_t orientation = 1;  // 0 vertical, 1 horizontal
  int32_t cellHeight = 0;
};

class VxPlotStampService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotStampService";

  // The stamp settings dialog; a host result code.
  virtual int showSettingsDialog(bool quiet, bool create) = 0;
  // Whether the settings load into `mark`.
  virtual bool loadSettings(VxPlotStampMark* mark, bool quiet, bool create) = 0;
  // Fills `out` for one sheet; false when there is nothing to draw.
  virtual bool buildStamp(double scale, const PlotLayoutEx* plot, const PlotLayout* layout, PlotStampInfo* out) = 0;
  // One line for the plot log.
  virtual void appendLog(const OdString& line) = 0;
};

namespace vx::vplt {

// Where the engines find the stamp service (null: none registered).
using StampServiceLookup = std::function<VxPlotStampService*()>;
void SetStampServiceLookup(StampServiceLookup lookup);
VxPlotStampService* FindStampService();

}  // namespace vx::vplt
