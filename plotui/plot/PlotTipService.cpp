/*
 * Collects one plot job's data while it runs and hands the finished record to the details dialog.
 * The setters and addSheet or addFailedSheet write into the single record that job() returns, and
 * describeSheet builds a sheet's entry from its layout through the get methods. commitJob then
 * numbers the record, counts the plotted sheets, stores a copy and queues the balloon. The record
 * is not cleared by committing, so beginJob must come before the next job's data.
 */
#include "plot/PlotTipService.h"

#include <cwchar>

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/system.h"
#include "plot/JobReportTexts.h"
#include "plot/PlotPrintBubbleItem.h"
#include "plot/PlotTipBubbleDlg.h"
#include "plot/SubPlotTexts.h"
#include "sdk/DbDatabase.h"
#include "vplt/Papersize.h"
#include "win32/paths.h"
#include "win32/system_info.h"

namespace {

constexpr DWORD kUserNameChars = 400;

OdString Text(const ModuleText& text) { return OdString(LoadModuleText(text).GetString()); }

// Local time as "%Y-%m-%d %H:%M:%S"; a time no calendar holds gives the
// date-time class's text for an invalid time.
OdString LocalTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  if (now.wMonth < 1 || now.wMonth > 12 || now.wDay < 1 || now.wDay > 31 || now.wHour > 23 || now.wMinute > 59 ||
      now.wSecond > 59)
    return OdString(L"Invalid DateTime");
  OdString text;
  text.format(L"%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
              now.wSecond);
  return text;
}

// The search gives a negative position when nothing is found, so a separator at position 0 counts
// as a folder.
bool HasFolder(const OdString& name) { return name.find(L'\\') >= 0 || name.find(L'/') >= 0; }

// The folder a bare document name stands in: the current drawing's prefix
// for the current document, else the folder the name is read from.
OdString WithFolder(const VxDocument& document, const OdString& name) {
  if (vxDocManagerPtr()->curDocument() == &document) {
    OdString prefix;
    if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarString(L"DWGPREFIX", prefix);
    if (prefix.isEmpty()) return name;
    wchar_t folder[MAX_PATH] = {};
    // Stopping two characters short leaves room for the backslash that may be added and for the
    // terminator, which the zeroed array supplies when the prefix is cut.
    wcsncpy(folder, prefix.c_str(), MAX_PATH - 2);
    PathAddBackslashW(folder);
    return OdString(folder) + name;
  }
  wchar_t full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameW(name.c_str(), MAX_PATH, full, nullptr);
  // The call returns 0 on failure and the needed size when the buffer is too small, so both ends
  // are tested; otherwise the bare name is kept.
  return length > 0 && length < MAX_PATH ? OdString(full) : name;
}

}  // namespace

PlotJobRecord& VxPlotTipServiceImp::job() {
  if (!m_job) m_job.emplace();
  return *m_job;
}

void VxPlotTipServiceImp::beginJob() { job().clear(); }

void VxPlotTipServiceImp::setStartTime() { job().startTime = LocalTimeNow(); }

void VxPlotTipServiceImp::setEndTime() { job().endTime = LocalTimeNow(); }

void VxPlotTipServiceImp::setUserName() {
  wchar_t name[kUserNameChars] = {};
  DWORD size = kUserNameChars;
  // When Windows gives no name the user is recorded as empty, and the job goes on.
  job().user = GetUserNameW(name, &size) ? OdString(name) : OdString();
}

void VxPlotTipServiceImp::setProfileName() { job().profile = Text(jobreport::kUnnamedProfile); }

OdString VxPlotTipServiceImp::getSheetName() { return Text(jobreport::kPlotted); }

// Looks for the open document that holds the layout's database, because its name is preferred to
// the database's own. An empty document name is returned as it is; a bare one is given a folder.
OdString VxPlotTipServiceImp::getDrawingFile(const PlotLayoutEx* record) {
  OdDbDatabase* db = record ? record->layoutId.database() : nullptr;
  if (!db) return OdString();
  if (auto documents = vxDocManagerPtr()->newDocumentIterator()) {
    for (; !documents->done(); documents->step()) {
      VxDocument* document = documents->document();
      if (!document || document->database() != db) continue;
      const OdString name = document->fileName();
      return name.isEmpty() || HasFolder(name) ? name : WithFolder(*document, name);
    }
  }
  // No open document holds this database, so its own file name is used.
  return db->getFilename();
}

OdString VxPlotTipServiceImp::getPageSetupName(const PlotLayoutEx* record) {
  if (!record) return OdString();
  // The model layout is shown under a text from the resources, whatever the case of its stored
  // name; other layouts go by their own names.
  if (record->layoutName.iCompare(L"model") == 0) return Text(subplot::kModelAtPageSetup);
  return record->layoutName;
}

OdString VxPlotTipServiceImp::getDeviceName(const PlotLayoutEx* record) {
  if (!record) return OdString();
  if (!record->plotToFile) return record->plotCfgName;
  return record->plotCfgName + L" - " + Text(jobreport::kPlotToFile);
}

OdString VxPlotTipServiceImp::getPlotFilePath(const PlotLayoutEx* record) {
  return record ? record->plotFileName : OdString();
}

OdString VxPlotTipServiceImp::getPaperSizeName(const PlotLayoutEx* record) {
  if (!record) return OdString();
  VxPlotPaperService* papers = FindRegisteredService<VxPlotPaperService>();
  Papersize paper;
  // Prefers the paper's local name and falls back to the record's description when the service is
  // absent or does not know the paper.
  if (papers && papers->findPaperByName(record->plotpaperDesc, paper)) return paper.localName;
  return record->plotpaperDesc;
}

PlotSheetRecord VxPlotTipServiceImp::describeSheet(const PlotLayoutEx* record) {
  PlotSheetRecord sheet;
  sheet.sheetName = getSheetName();
  sheet.drawingFile = getDrawingFile(record);
  sheet.categoryName = getCategoryName();
  sheet.pageSetup = getPageSetupName(record);
  sheet.deviceName = getDeviceName(record);
  sheet.plotFilePath = getPlotFilePath(record);
  sheet.paperSize = getPaperSizeName(record);
  return sheet;
}

void VxPlotTipServiceImp::addSheet(const PlotLayoutEx* record) { job().sheets.push_back(describeSheet(record)); }

void VxPlotTipServiceImp::addFailedSheet(const PlotLayoutEx* record, const OdString& reason) {
  PlotSheetRecord sheet = describeSheet(record);
  // A non-empty spare text is what marks a sheet as failed: commitJob counts by it and the details
  // dialog shows it.
  sheet.spare = Text(jobreport::kSheetError) + reason;
  job().sheets.push_back(sheet);
  // This count also decides whether AddJob puts the job in the errors list.
  ++job().errors;
}

void VxPlotTipServiceImp::commitJob() {
  VxPlotPrintBubbleItem* item = GetPlotPrintBubbleItem();
  VxPlotTipBubbleDlg& store = item->DetailsDialog();
  // The number follows from the jobs already stored: with two in the store this one becomes "3".
  job().jobNumber.format(L"%d", static_cast<int>(store.AllJobs().size()) + 1);
  // A sheet that failed was not plotted.
  int failed = 0;
  for (const PlotSheetRecord& sheet : job().sheets) failed += sheet.spare.isEmpty() ? 0 : 1;
  // Replaces any plotted count set earlier; five sheets of which two failed give 3.
  setSheetsPlotted(static_cast<int>(job().sheets.size()) - failed);
  // The store takes a copy, so the number and the count have to be set before this.
  store.AddJob(job());
  CQnSystem* system = CQnSystem::instance();
  CQnIdleQueue* idle = system && system->systemServices() ? system->idleQueue() : nullptr;
  // The balloon waits for the host to be idle. Without an idle queue the job is still stored, just
  // not announced.
  if (idle) idle->postCallback(&OnJobCommitted, item);
}
