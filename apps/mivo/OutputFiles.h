#pragma once
// The files a run writes: plot files, through the host's plot object, and
// drawings the user saves. Stands in front of the host's plot object: every
// plot that reaches it is plotted with PlotRecordWithEngine, each file
// written is named at once, and a plot that failed is told to the failure
// hook.
#include <functional>
#include <string>
#include <vector>

#include "ForwardingPlotHost.h"

class OutputFiles : public ForwardingPlotHost {
 public:
  // Notes a file that now exists (each once, in the order first written).
  void Add(const std::wstring& path);
  const std::vector<std::wstring>& Files() const { return m_files; }
  void SetFailureHook(std::function<void(const std::wstring& why)> hook) { m_failed = std::move(hook); }

  OdResult preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) override;
  OdResult runPlotJob(VxPlPlotEngine* engine) override;
  OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) override;

 private:
  void Plotted(OdResult result, const std::wstring& file);

  std::vector<std::wstring> m_files;
  std::wstring m_preparedFile;  // the plot file of the prepared record, if any
  std::function<void(const std::wstring&)> m_failed;
};
