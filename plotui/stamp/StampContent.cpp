// The stamp text of a sheet.
#include "stamp/StampContent.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "host/conversions.h"
#include "host/documents.h"
#include "sdk/DbDatabase.h"
#include "sdk/RxDictionary.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampTexts.h"
#include "vplt/Papersize.h"
#include "win32/crt.h"
#include "win32/system_info.h"

namespace {

// Builds the text of a sheet's stamp and splits it over at most two lines. BuildStampText collects
// one string for each item switched on, drawn from the documents, the system, the paper service or
// the plot record, and joins those that are not empty. A helper that finds nothing can therefore
// return an empty string and its item drops out. SplitStampLines works on the joined text alone
// and finds its break by counting commas.
constexpr double kMmPerInch = 25.4;

bool HasSeparator(const CString& path) { return path.Find(L'\\') >= 0 || path.Find(L'/') >= 0; }

// The drawing's path: its document's file name (a bare name is put in the
// drawing folder DWGPREFIX names), else the database's own file name.
CString DrawingName(const PlotLayoutEx& plot) {
  OdDbDatabase* db = plot.layoutId.database();
  if (!db) return CString();
  if (VxDocManager* documents = vxDocManagerPtr()) {
    for (auto it = documents->newDocumentIterator(); it && !it->done(); it->step()) {
      // Documents are matched by database pointer, so the sheet's own drawing is found even when
      // it is not the active one.
      if (it->document()->database() != db) continue;
      CString name(it->document()->fileName().c_str());
      if (HasSeparator(name)) return name;
      OdString prefix;
      if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarString(L"DWGPREFIX", prefix, true);
      CString folder(prefix.c_str());
      // The separator is added only to a folder that is there: "C:/work" and "a.dwg" give
      // "C:/work/a.dwg", while an empty prefix leaves "a.dwg" and not "/a.dwg", which would point
      // at the root.
      if (!folder.IsEmpty() && folder.Right(1) != L"/" && folder.Right(1) != L"\\") folder += L"/";
      return folder + name;
    }
  }
  return CString(db->getFilename().c_str());
}

CString LayoutName(const PlotLayoutEx& plot) {
  CString name(plot.layoutName.c_str());
  return name.CompareNoCase(L"model") == 0 ? LoadModuleText(stamptext::kModel) : name;
}

CString DateTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  CString text;
  text.Format(L"%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
              now.wSecond);
  return text;
}

CString LoginName() {
  wchar_t name[400] = {};
  DWORD size = 400;
  return GetUserNameW(name, &size) ? CString(name) : CString();
}

// The paper of the record as the host's paper service knows it; found false
// leaves a zeroed entry (inches).
Papersize FindPaper(const PlotLayoutEx& plot, bool& found) {
  Papersize paper;
  // Inches stay in force when the service or the paper is missing, and BuildStampText then passes
  // them on as the units of the scale.
  paper.size.units = kPaperInches;
  found = false;
  MivoPlotHost* host = FindPlotHost();
  OdRxDictionary* services = host ? host->serviceDictionary() : nullptr;
  if (!services) return paper;
  auto* papers = dynamic_cast<VxPlotPaperService*>(services->getAt(VxPlotPaperService::kName).get());
  Papersize entry;
  if (papers && papers->findPaperByName(plot.plotpaperDesc, entry)) {
    paper = entry;
    found = true;
  }
  return paper;
}

CString RealText(double value) {
  wchar_t text[256] = {};
  // A failed conversion gives "1", so that neither side of the scale's colon is left blank by it.
  return vxdbRToS(value, 2, 4, text) == VXRT_NORM ? CString(text) : CString(L"1");
}

}  // namespace

CString FormatStampScale(const PlotLayoutEx& plot, int paperUnits) {
  double n = plot.plotnumerator, d = plot.plotdenominator;
  // The zero test also protects the division d / n below.
  if (!std::isfinite(n) || !std::isfinite(d) || n == 0 || d == 0) return CString();
  // With equal units the record's two numbers are shown as they are; otherwise the scale is
  // reduced to 1:x. A millimeter record of 1:1 on inch paper gives r = 1 and d = 25.4, so 1 inch
  // of paper stands for 25.4 drawing units. Units that are neither inches nor millimeters leave
  // the numbers unconverted.
  if (paperUnits != plot.plotPaperUnits) {
    const double r = d / n;
    if (paperUnits == kPaperInches) {
      d = r * kMmPerInch;
      n = 1;
    } else if (paperUnits == kPaperMillimeters) {
      d = r / kMmPerInch;
      n = 1;
    }
  }
  return RealText(n) + L":" + RealText(d);
}

CString BuildStampText(const VxPlotStampMark& mark, const PlotLayoutEx& plot) {
  std::vector<CString> items;
  if (mark.drawingNameOn) items.push_back(DrawingName(plot));
  if (mark.layoutNameOn) items.push_back(LayoutName(plot));
  if (mark.dateTimeOn) items.push_back(DateTimeNow());
  if (mark.loginNameOn) items.push_back(LoginName());
  if (mark.deviceNameOn) items.push_back(CString(plot.plotCfgName.c_str()));
  if (mark.paperSizeOn) {
    bool found = false;
    const Papersize paper = FindPaper(plot, found);
    // A paper the service does not know, or knows without a local name, is shown by the record's
    // own description.
    items.push_back(found && !paper.localName.isEmpty() ? CString(paper.localName.c_str())
                                                        : CString(plot.plotpaperDesc.c_str()));
  }
  if (mark.plotScaleOn) {
    bool found = false;
    const Papersize paper = FindPaper(plot, found);
    items.push_back(FormatStampScale(plot, paper.size.units));
  }
  // The user values have no switch here: they are added each time, and an empty one is dropped by
  // the join.
  items.push_back(mark.userField1Value);
  items.push_back(mark.userField2Value);
  CString text;
  for (const CString& item : items) {
    if (item.IsEmpty()) continue;  // an empty item would leave ", , " behind
    if (!text.IsEmpty()) text += L", ";
    text += item;
  }
  return text;
}

StampLines SplitStampLines(const CString& text, bool singleLine) {
  StampLines lines;
  if (singleLine) {
    lines.first = text;
  } else {
    // For "a, b, c, d" the third comma is at index 7, so second becomes "a, b, c," and first " d",
    // trimmed below to "d". Commas inside an item, such as a file name, count as well.
    int cut = -1;
    for (int commas = 0, i = 0; i < text.GetLength() && commas < 3; ++i)
      if (text[i] == L',' && ++commas == 3) cut = i;
    if (cut < 0) {
      lines.second = text;
    } else {
      lines.second = text.Left(cut + 1);
      lines.first = text.Mid(cut + 1);
    }
  }
  lines.first.TrimLeft();
  lines.second.TrimLeft();
  // Covers text with fewer than three commas, which was put whole into second, and text with
  // nothing but blanks after the third.
  if (lines.first.IsEmpty()) std::swap(lines.first, lines.second);
  return lines;
}
