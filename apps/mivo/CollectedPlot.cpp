/*
 * Plots one record through the host's plot object and tells the command line how it went.
 * PlotRecordWithEngine first settles the target: the file the caller named or, for a file-port
 * configuration, a name DeviceOutputFileName builds from the current folder, the drawing and the
 * layout. Only then does it make its single plotPlotLayout call, whose result picks the message.
 * PlotCollectedRecord skips these steps and hands the record's own settings straight to the host.
 */
#include "CollectedPlot.h"

#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/plot_host.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "vplt/PC3File.h"
#include "vplt/PlotInfo.h"
#include "win32/paths.h"

namespace {

std::wstring CurrentFolder() {
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
  // GetCurrentDirectoryW returns 0 on failure and the size it needs when the buffer is too small;
  // both cases fall back to the relative folder.
  return length > 0 && length < MAX_PATH ? std::wstring(folder) : std::wstring(L".");
}

OdDbDatabase* RecordDrawing(const PlotLayoutEx& record) {
  return record.layoutId.isNull() ? curDatabase() : record.layoutId.database();
}

}  // namespace

OdString DeviceOutputFileName(const std::wstring& folder, const OdString& drawingPath, const OdString& layoutName,
                              const OdString& extension) {
  std::wstring base = drawingPath.c_str();
  const size_t slash = base.find_last_of(L"/\\");
  if (slash != std::wstring::npos) base.erase(0, slash + 1);
  const size_t dot = base.find_last_of(L'.');
  // Only the last extension goes, so "a/plan.v2.dxf" gives "plan.v2". A dot in first place is
  // kept, or ".dxf" would leave no name.
  if (dot != std::wstring::npos && dot > 0) base.erase(dot);
  if (base.empty()) base = L"Drawing";
  std::wstring name = folder;
  if (!name.empty() && name.back() != L'/') name += L'/';
  name += base + L"-" + layoutName.c_str() + L"." + extension.c_str();
  return OdString(name.c_str());
}

OdResult PlotRecordWithEngine(MivoPlotHost& engineHost, const PlotLayoutEx& record, int copies, bool toFile,
                              const OdString& fileName, OdString* written) {
  OdString target = toFile ? fileName : OdString();
  // Asking for a file without naming one counts as not asking, so the device's own output is tried
  // next.
  toFile = toFile && !target.isEmpty();
  if (!toFile) {
    // The device's own output: a file-port configuration writes a file in
    // the current folder; any other port is the engine's to refuse.
    VxPlPlotInfo info;
    info.setLayout(record.layoutId);
    info.setPlotLayout(&record);
    if (info.isValidated() && info.config()->isFilePort()) {
      OdDbDatabase* db = RecordDrawing(record);
      target = DeviceOutputFileName(CurrentFolder(), db ? db->getFilename() : OdString(), record.layoutName,
                                    info.config()->getDefaultExtName());
      toFile = true;
    }
  }
  const OdResult result = engineHost.plotPlotLayout(record, copies > 0 ? copies : 1, toFile, target);
  if (result != eOk) {
    vxutPrintf(L"\nNothing was plotted.\n");
    return result;
  }
  if (toFile) vxutPrintf(L"\nPlotted \"%s\" to %s.\n", record.layoutName.c_str(), target.c_str());
  else vxutPrintf(L"\nPlotted \"%s\".\n", record.layoutName.c_str());
  // Reached only on success: after a failed plot the caller's string is left as it was.
  if (written) *written = toFile ? target : OdString();
  return eOk;
}

bool PlotCollectedRecord(MivoPlotHost& host, const PlotLayoutEx& record) {
  return host.plotPlotLayout(record, static_cast<int>(record.copies), record.plotToFile, record.plotFileName) == eOk;
}
