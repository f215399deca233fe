/*
 * Reads a page setup's plotter texts from its extended data. The outputs first get the "no
 * plotter" presets, then ReadChain checks the whole chain, and only a complete chain that names a
 * plotter replaces them.
 */
#include "frame/LayoutPlotterText.h"

#include "frame/PlotUiString.h"
#include "sdk/DbPlotSettings.h"
#include "win32/crt.h"

namespace {

constexpr const wchar_t* kApplication = L"ACAD_PSEXT";
constexpr int kAppNameCode = 1001;
constexpr int kTextCode = 1000;
constexpr int kInt16Code = 1070;
constexpr int kTextCount = 4;

// The four texts of a well-formed chain, else false.
bool ReadChain(const OdResBuf* first, OdString (&texts)[kTextCount]) {
  if (!first || first->restype() != kAppNameCode || first->getString().iCompare(kApplication) != 0) return false;
  OdResBufPtr item = first->next();
  for (OdString& text : texts) {
    if (item.isNull() || item->restype() != kTextCode) return false;
    text = item->getString();
    item = item->next();
  }
  // A 1001 item, four 1000 items and a 1070 item holding 0 pass; with only three texts the loop
  // meets the 1070 and fails. Items after the 0 are not looked at.
  return !item.isNull() && item->restype() == kInt16Code && item->getInt16() == 0;
}

}  // namespace

bool GetLayoutPlotterDisplayText(OdDbPlotSettings* settings, CString& name, CString& type, CString& location,
                                 CString& description) {
  PlotUiString none(20594, L"<None>");
  PlotUiString notApplicable(20634, L"Not applicable");
  PlotUiString notPlotted(20635,
                          L"The layout will not be plotted unless a new plotter configuration name is selected.");
  name = LoadPlotUiString(none);
  type = none.text;
  location = LoadPlotUiString(notApplicable);
  description = LoadPlotUiString(notPlotted);
  if (!settings) return false;

  // Reading into locals keeps a chain that breaks off partway from leaving the outputs half
  // replaced.
  OdString texts[kTextCount];
  if (!ReadChain(settings->xData(kApplication).get(), texts)) return false;
  // A page setup without a plotter names "None" in its second text.
  const OdString& second = texts[1];
  // Matching either the English word or the loaded text keeps the presets, yet the result is still
  // true.
  if (second.iCompare(L"None") != 0 && second.iCompare(none.text) != 0) {
    name = texts[0].c_str();
    type = texts[1].c_str();
    location = texts[2].c_str();
    description = texts[3].c_str();
  }
  return true;
}
