/*
 * Sits in front of the host's plot object, records the files plots produce and passes failures to
 * a hook. A plot comes either as one plotPlotLayout call or as preparePlotInfo followed by
 * runPlotJob, where m_preparedFile carries the file name from the first to the second.
 */
#include "OutputFiles.h"

#include <algorithm>

#include "CollectedPlot.h"
#include "base/Quoted.h"
#include "frame/PlotLayout.h"
#include "host/vxut.h"
#include "win32/paths.h"

void OutputFiles::Add(const std::wstring& path) {
  // A path that does not exist is dropped, so Add has to come after the file is written.
  if (path.empty() || !PathFileExistsW(path.c_str())) return;
  if (std::find(m_files.begin(), m_files.end(), path) == m_files.end()) m_files.push_back(path);
}

void OutputFiles::Plotted(OdResult result, const std::wstring& file) {
  if (result != eOk) {
    if (m_failed) m_failed(file.empty() ? L"The plot failed." : vx::QuotedText(file, 1024) + L" was not written.");
    return;
  }
  if (file.empty()) return;
  Add(file);
  vxutPrintf(L"\nWrote %s.\n", file.c_str());
}

OdResult OutputFiles::preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) {
  const OdResult result = ForwardingPlotHost::preparePlotInfo(info, record);
  // Set anew by each prepare, so a job without a file cannot report the name of the one before.
  m_preparedFile = result == eOk && record.plotToFile ? record.plotFileName.c_str() : L"";
  return result;
}

OdResult OutputFiles::runPlotJob(VxPlPlotEngine* engine) {
  const OdResult result = ForwardingPlotHost::runPlotJob(engine);
  Plotted(result, m_preparedFile);
  return result;
}

OdResult OutputFiles::plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) {
  // The plot goes to the host's own object; handing over this one would lead straight back here.
  if (!forwarded()) return eNullObjectPointer;
  OdString written;
  // PlotRecordWithEngine says what it wrote; only a failure is told here.
  const OdResult result = PlotRecordWithEngine(*forwarded(), record, copies, toFile, fileName, &written);
  if (result == eOk) Add(written.c_str());
  else Plotted(result, toFile ? fileName.c_str() : L"");
  return result;
}
