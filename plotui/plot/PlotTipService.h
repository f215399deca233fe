#pragma once
// "MivoPlotTIPService": the plot job log. It keeps the one job under
// construction; committing numbers the job, stores a copy in the job report
// and has the tray item tell the person the job is complete.
#include <optional>

#include "plot/PlotJobRecord.h"
#include "vplt/PlotTipService.h"

class VxPlotTipServiceImp : public VxPlotTipService {
 public:
  void beginJob() override;
  void commitJob() override;
  // Reserved by the interface; what the engine passes is ignored.
  void reservedJobOperation1() override {}
  void reservedJobOperation2() override {}
  void setSheetSetName(OdString name) override { job().sheetSetName = name; }
  void setStartTime() override;
  void setEndTime() override;
  void setUserName() override;
  void setProfileName() override;
  void setTotalSheets(int count) override { job().totalSheets = static_cast<uint32_t>(count); }
  void setSheetsPlotted(int count) override { job().sheetsPlotted = static_cast<uint32_t>(count); }
  void reservedJobOperation3() override {}
  void reservedJobOperation4() override {}
  OdString getSheetName() override;
  OdString getDrawingFile(const PlotLayoutEx* record) override;
  OdString getCategoryName() override { return OdString(); }
  OdString getPageSetupName(const PlotLayoutEx* record) override;
  OdString getDeviceName(const PlotLayoutEx* record) override;
  OdString getPlotFilePath(const PlotLayoutEx* record) override;
  OdString getPaperSizeName(const PlotLayoutEx* record) override;
  void addSheet(const PlotLayoutEx* record) override;
  void addFailedSheet(const PlotLayoutEx* record, const OdString& reason) override;

  // The job under construction.
  const PlotJobRecord& currentJob() { return job(); }

 private:
  // Made on first use: its texts come from the resource library, which
  // start-up does not load.
  PlotJobRecord& job();
  PlotSheetRecord describeSheet(const PlotLayoutEx* record);

  std::optional<PlotJobRecord> m_job;
};
