#pragma once
// "MivoPlotTIPService": the plot job log the engine describes each plot job
// to. A job is begun, its sheet set name, times, user, profile and counts are
// set, one sheet record is added per sheet, and the job is committed, which
// numbers it and keeps it for the job report. The module registers the
// service with the host; the host tells the engine where to find it
// (SetTipServiceLookup).
#include <functional>

#include "sdk/OdString.h"
#include "sdk/RxObject.h"

struct PlotLayoutEx;

class VxPlotTipService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotTIPService";

  virtual void beginJob() = 0;
  virtual void commitJob() = 0;
  virtual void reservedJobOperation1() = 0;
  virtual void reservedJobOperation2() = 0;
  virtual void setSheetSetName(OdString name) = 0;
  // Local time now, "%Y-%m-%d %H:%M:%S".
  virtual void setStartTime() = 0;
  virtual void setEndTime() = 0;
  // The login name of the person plotting.
  virtual void setUserName() = 0;
  virtual void setProfileName() = 0;
  virtual void setTotalSheets(int count) = 0;
  virtual void setSheetsPlotted(int count) = 0;
  virtual void reservedJobOperation3() = 0;
  virtual void reservedJobOperation4() = 0;
  virtual OdString getSheetName() = 0;
  virtual OdString getDrawingFile(const PlotLayoutEx* record) = 0;
  virtual OdString getCategoryName() = 0;
  virtual OdString getPageSetupName(const PlotLayoutEx* record) = 0;
  virtual OdString getDeviceName(const PlotLayoutEx* record) = 0;
  virtual OdString getPlotFilePath(const PlotLayoutEx* record) = 0;
  virtual OdString getPaperSizeName(const PlotLayoutEx* record) = 0;
  // One plotted sheet, described from its record.
  virtual void addSheet(const PlotLayoutEx* record) = 0;
  // One sheet that could not be plotted: described as addSheet does, with
  // the reason, and counted as an error of the job.
  virtual void addFailedSheet(const PlotLayoutEx* record, const OdString& reason) = 0;
};

namespace vx::vplt {

// Where the engines find the job log (null: none registered).
using TipServiceLookup = std::function<VxPlotTipService*()>;
void SetTipServiceLookup(TipServiceLookup lookup);
VxPlotTipService* FindTipService();

}  // namespace vx::vplt
