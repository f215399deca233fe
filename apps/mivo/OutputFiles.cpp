#include "OutputFiles.h"

#include <algorithm>

#include "CollectedPlot.h"

#include "frame/PlotLayout.h"
#include "win32/paths.h"

void OutputFiles::Add(const std::wstring& path) {
  if (path.empty() || !PathFileExistsW(path.c_str())) return;
  if (std::find(m_files.begin(), m_files.end(), path) == m_files.end()) m_files.push_back(path);
}

OdResult OutputFiles::preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) {
  const OdResult result = ForwardingPlotHost::preparePlotInfo(info, record);
  m_preparedFile = result == eOk && record.plotToFile ? record.plotFileName.c_str() : L"";
  return result;
}

OdResult OutputFiles::runPlotJob(VxPlPlotEngine* engine) {
  const OdResult result = ForwardingPlotHost::runPlotJob(engine);
  if (result == eOk) Add(m_preparedFile);
  return result;
}

OdResult OutputFiles::plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) {
  if (!forwarded()) return eNullObjectPointer;
  OdString written;
  const OdResult result = PlotRecordWithEngine(*forwarded(), record, copies, toFile, fileName, &written);
  if (result == eOk) Add(written.c_str());
  return result;
}
