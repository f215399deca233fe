#pragma once
// "MivoPlotStampService": the plot engine's way to the plot stamp. It owns a
// settings record, read again before every stamp, from which it builds each
// sheet's stamp and writes the plot log.
#include <memory>

#include "stamp/PlotStampMark.h"
#include "vplt/PlotStampService.h"

class VxPlotStampServiceImpl : public VxPlotStampService {
 public:
  // Loads its record at once, asking nothing.
  VxPlotStampServiceImpl();
  ~VxPlotStampServiceImpl() override;

  // The stamp dialog on settings of its own: -5002 after OK as after Cancel
  // (callers rely on it), or the load's or the environment's failure code.
  int showSettingsDialog(bool quiet, bool create) override;
  bool loadSettings(VxPlotStampMark* mark, bool quiet, bool create) override;
  // `scale`: device units per millimetre. False when there is no record or
  // the font height comes out as 0.
  bool buildStamp(double scale, const PlotLayoutEx* plot, const PlotLayout* layout, PlotStampInfo* out) override;
  // One line and CR LF appended to the log file of the last stamp's settings,
  // when they keep a log; a file that cannot be opened is skipped.
  void appendLog(const OdString& line) override;

  const VxPlotStampMark* record() const { return m_mark.get(); }

 private:
  std::unique_ptr<VxPlotStampMark> m_mark;
};

OdRxObjectPtr CreatePlotStampService();
