// Reporting each plot to the job log service.
#include "PlotJobLog.h"

#include <utility>

#include "vplt/PlotTipService.h"

namespace vx::vplt {

namespace {

// Finds the job log service through a replaceable lookup and writes one job per PlotJobLog object.
// The constructor begins the job, plotted() or failed() adds the sheet, and the destructor
// commits. The lookup is a function-local static, built on first use, so it can be set during
// start-up in any order. With no service, each of these calls does nothing.
TipServiceLookup& tipLookup() {
  static TipServiceLookup lookup;
  return lookup;
}

// The record as the sheet went out: to a file when one was written.
PlotLayoutEx asPlotted(const PlotLayoutEx& record, const OdString& file) {
  PlotLayoutEx sheet = record;
  sheet.plotToFile = !file.isEmpty();
  sheet.plotFileName = file;
  return sheet;
}

}  // namespace

void SetTipServiceLookup(TipServiceLookup lookup) { tipLookup() = std::move(lookup); }

// Null when no lookup is set, or when the lookup itself finds none.
VxPlotTipService* FindTipService() { return tipLookup() ? tipLookup()() : nullptr; }

PlotJobLog::PlotJobLog() : m_service(FindTipService()) {
  if (!m_service) return;
  // The counted reference is taken before the job begins, so the raw pointer stays usable up to
  // the commit in the destructor.
  m_hold = m_service;
  m_service->beginJob();
  m_service->setTotalSheets(1);
  m_service->setStartTime();
  m_service->setUserName();
  m_service->setProfileName();
}

void PlotJobLog::plotted(const PlotLayoutEx& record, const OdString& file) {
  if (!m_service) return;
  const PlotLayoutEx sheet = asPlotted(record, file);
  m_service->addSheet(&sheet);
}

void PlotJobLog::failed(const PlotLayoutEx& record, const OdString& file, const OdString& reason) {
  if (!m_service) return;
  const PlotLayoutEx sheet = asPlotted(record, file);
  m_service->addFailedSheet(&sheet, reason);
}

// The job is committed on every way out of the scope, whether or not a sheet was added.
PlotJobLog::~PlotJobLog() {
  if (!m_service) return;
  m_service->setEndTime();
  m_service->commitJob();
}

}  // namespace vx::vplt
