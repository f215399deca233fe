#include "frame/ExportCommand.h"

#include <string>

#include "frame/ExportDrivers.h"
#include "frame/HostServices.h"
#include "frame/PlotUiString.h"
#include "host/command_line.h"
#include "host/vxut.h"
#include "pagesetup/PlotChangeMask.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbExtents.h"
#include "sdk/DbHostAppServices.h"

namespace {

constexpr int kAnswerChars = 260;
constexpr double kSheetWidth = 215.9;   // letter, millimetres
constexpr double kSheetHeight = 279.4;

// The driver keyword; false on Esc.
bool AskDriver(OdString& driver) {
  PlotUiString keywords(55014,
                        L"Eps PDF BMP PNG JPG WMF EMF DWF DWFx Hpgl hPGl2 _Eps PDF BMP PNG JPG WMF EMF DWF DWFx Hpgl "
                        L"hPGl2");
  PlotUiString prompt(20880,
                      L"\n选择驱动[Eps(E)/PDF(PDF)/BMP(BMP)/PNG(PNG)/JPG(JPG)/WMF(WMF)/EMF(EMF)/DWF(DWF)/DWFx(DWFx)/"
                      L"Hpgl(H)/hPGl2(PG)] <PDF>:");
  wchar_t answer[kAnswerChars] = {};
  vxedInitGet(0, LoadPlotKeywordString(keywords));
  const int result = vxedGetKword(LoadPlotUiString(prompt), answer);
  if (result == VXRT_NONE) answer[0] = L'\0';
  else if (result != VXRT_NORM) return false;
  driver = ExportDriverForKeyword(answer);
  return true;
}

// The current layout's settings on the export sheet, from the drawing the
// SDK's host services work on; false without one or the host's layout
// service.
bool ReadExportRecord(PlotLayoutEx& record) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return false;
  if (mivo->getLayoutPlotLayout(db->currentLayoutId(), record, false) != eOk) return false;
  record.plotStampOn = false;
  record.plotInBackground = false;
  record.plotArea = 0;  // display
  record.plotCentered = false;
  record.plotPaperUnits = 1;  // millimetres
  record.plotPaperMarginsxmin = record.plotPaperMarginsymin = 0.0;
  record.plotPaperMarginsxmax = record.plotPaperMarginsymax = 0.0;
  record.plotpaperWidth = kSheetWidth;
  record.plotpaperHeight = kSheetHeight;
  record.plotprintLineweights = true;
  record.plotStyles = false;
  record.plotRotation = 0;
  record.plotOrginX = record.plotOrginY = 0.0;
  return true;
}

// Scales the plot window to fit the printable sheet, as the page setup's fit
// does, and keeps the result as a custom scale. False, after telling the
// user, when there is no window or nothing to fit: a zero scale would reach
// the plot engine otherwise.
bool FitToSheet(PlotLayoutEx& record) {
  record.plotUseStandard = true;
  record.plotstdScaleType = 0;
  record.plostdScale = 1.0;
  const bool fitted = (RecalcPlotLayout(record, plotmask::kScale) & plotmask::kScale) != 0;
  record.plotUseStandard = false;
  if (!fitted) {
    PlotUiString nothing(20883, L"\n当前布局没有可输出的范围。");
    vxutPrintf(L"%s", LoadPlotUiString(nothing));
    return false;
  }
  return true;
}

// Only "Yes" or Enter go on.
bool ConfirmExport() {
  PlotUiString keywords(55015, L"Yes No Advance _Yes No Advance");
  PlotUiString prompt(20881, L"\n是否立即输出[是(Y)/否(N)/高级设置(A)] <是>: ");
  wchar_t answer[kAnswerChars] = {};
  vxedInitGet(0, LoadPlotKeywordString(keywords));
  const int result = vxedGetKword(LoadPlotUiString(prompt), answer);
  return result == VXRT_NONE || (result == VXRT_NORM && std::wstring(answer) == L"Yes");
}

bool AskOutputFile(OdString& fileName) {
  PlotUiString prompt(20882, L"\n输入文件路径: ");
  wchar_t answer[kAnswerChars] = {};
  vxedInitGet(VXRSG_NONULL, nullptr);
  if (vxedGetString(1, LoadPlotUiString(prompt), answer) != VXRT_NORM) return false;
  fileName = answer;
  return true;
}

}  // namespace

void RunExportCommand() {
  OdString driver;
  if (!AskDriver(driver)) return;
  // The fit and the plot measure the drawing's extents once between them.
  vx::sdk::ExtentsScope extents;
  PlotLayoutEx record;
  if (!ReadExportRecord(record) || !FitToSheet(record)) return;
  record.plotCfgName = OdString(L"$:") + driver;
  if (!ConfirmExport()) return;
  OdString fileName;
  if (!AskOutputFile(fileName)) return;
  MivoPlotHost* host = FindPlotHost();
  if (!host) return;
  host->plotPlotLayout(record, 1, true, fileName);
  host->endPlotJob();
}
