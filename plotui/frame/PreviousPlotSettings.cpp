#include "frame/PreviousPlotSettings.h"

#include <cmath>
#include <variant>

#include "frame/PlotWindowView.h"
#include "frame/ProfileSubKey.h"
#include "win32/error.h"

namespace {

// A boolean field kept as a DWORD (0 or 1) rather than as a text.
struct FlagAsDword {
  bool PlotLayout::*member;
};

using Field = std::variant<OdString PlotLayout::*, bool PlotLayout::*, double PlotLayout::*, int32_t PlotLayout::*,
                           FlagAsDword>;

struct RememberedValue {
  const wchar_t* name;
  Field field;
};

// In the order written.
const RememberedValue kRemembered[] = {
    {L"plotsettingName", &PlotLayout::plotsettingName},
    {L"plotCfgName", &PlotLayout::plotCfgName},
    {L"plotViewName", &PlotLayout::plotViewName},
    {L"plotmodelType", &PlotLayout::plotmodelType},
    {L"plotpaperDesc", &PlotLayout::plotpaperDesc},
    {L"plotpaperHeight", &PlotLayout::plotpaperHeight},
    {L"plotpaperWidth", &PlotLayout::plotpaperWidth},
    {L"plotPaperUnits", &PlotLayout::plotPaperUnits},
    {L"plotPaperMarginsxmin", &PlotLayout::plotPaperMarginsxmin},
    {L"plotPaperMarginsymin", &PlotLayout::plotPaperMarginsymin},
    {L"plotPaperMarginsxmax", &PlotLayout::plotPaperMarginsxmax},
    {L"plotPaperMarginsymax", &PlotLayout::plotPaperMarginsymax},
    {L"plotCentered", &PlotLayout::plotCentered},
    {L"plotOrginX", &PlotLayout::plotOrginX},
    {L"plotOrginY", &PlotLayout::plotOrginY},
    {L"plotstdScaleType", &PlotLayout::plotstdScaleType},
    {L"plotUseStandard", &PlotLayout::plotUseStandard},
    {L"plotdenominator", &PlotLayout::plotdenominator},
    {L"plotnumerator", &PlotLayout::plotnumerator},
    {L"plotscaleLineweights", &PlotLayout::plotscaleLineweights},
    {L"plostdScale", &PlotLayout::plostdScale},
    {L"plotRotation", &PlotLayout::plotRotation},
    {L"plotArea", &PlotLayout::plotArea},
    {L"plotWindowAreaxmin", &PlotLayout::plotWindowAreaxmin},
    {L"plotWindowAreaymin", &PlotLayout::plotWindowAreaymin},
    {L"plotWindowAreaxmax", &PlotLayout::plotWindowAreaxmax},
    {L"plotWindowAreaymax", &PlotLayout::plotWindowAreaymax},
    {L"plotWindowAreaLBX", &PlotLayout::plotWindowAreaLBX},
    {L"plotWindowAreaLBY", &PlotLayout::plotWindowAreaLBY},
    {L"plotWindowAreaLBZ", &PlotLayout::plotWindowAreaLBZ},
    {L"plotWindowAreaRTX", &PlotLayout::plotWindowAreaRTX},
    {L"plotWindowAreaRTY", &PlotLayout::plotWindowAreaRTY},
    {L"plotWindowAreaRTZ", &PlotLayout::plotWindowAreaRTZ},
    {L"plotCurrentSheet", &PlotLayout::plotCurrentSheet},
    {L"plotshowPlotStyles", &PlotLayout::plotshowPlotStyles},
    {L"plotViewportBorders", &PlotLayout::plotViewportBorders},
    {L"plotshadePlot", &PlotLayout::plotshadePlot},
    {L"plotshadePlotResLevel", &PlotLayout::plotshadePlotResLevel},
    {L"plotprintLineweights", &PlotLayout::plotprintLineweights},
    {L"plotStyles", &PlotLayout::plotStyles},
    {L"plotdrawViewportsFirst", &PlotLayout::plotdrawViewportsFirst},
    {L"plotHidden", &PlotLayout::plotHidden},
    {L"plotTransparency", FlagAsDword{&PlotLayout::plotTransparency}},
};

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// clang 14 does not deduce an aggregate's arguments by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

bool WriteValue(CVxEdRegistry& key, const PlotLayout& record, const RememberedValue& value) {
  const LONG result = std::visit(
      Overloaded{
          [&](OdString PlotLayout::*m) { return key.WriteString(value.name, (record.*m).c_str()); },
          [&](bool PlotLayout::*m) { return key.WriteString(value.name, record.*m ? L"True" : L"False"); },
          [&](double PlotLayout::*m) {
            CString text;
            text.Format(L"%0.15f", record.*m);
            return key.WriteString(value.name, text);
          },
          [&](int32_t PlotLayout::*m) { return key.WriteDword(value.name, static_cast<DWORD>(record.*m)); },
          [&](FlagAsDword f) { return key.WriteDword(value.name, record.*f.member ? 1u : 0u); },
      },
      value.field);
  return result == ERROR_SUCCESS;
}

void ReadValue(CVxEdRegistry& key, PlotLayout& record, const RememberedValue& value) {
  std::visit(Overloaded{
                 [&](OdString PlotLayout::*m) {
                   CString text;
                   record.*m = key.ReadString(value.name, text) ? OdString(text.GetString()) : OdString();
                 },
                 [&](bool PlotLayout::*m) { record.*m = key.ReadBool(value.name, false); },
                 [&](double PlotLayout::*m) { record.*m = key.ReadDouble(value.name, 0.0); },
                 [&](int32_t PlotLayout::*m) { record.*m = static_cast<int32_t>(key.ReadDword(value.name, 0)); },
                 [&](FlagAsDword f) { record.*f.member = key.ReadDword(value.name, 0) != 0; },
             },
             value.field);
}

// Replaces the stored window by the window of its picked corners as they lie
// in the current view, when the two have drifted apart.
void FixUpWindow(PlotLayout& record) {
  double lowerLeft[3] = {record.plotWindowAreaLBX, record.plotWindowAreaLBY, record.plotWindowAreaLBZ};
  double upperRight[3] = {record.plotWindowAreaRTX, record.plotWindowAreaRTY, record.plotWindowAreaRTZ};
  double a[3] = {0, 0, 0};
  double b[3] = {0, 0, 0};
  if (!WorldToDisplay(lowerLeft, a) || !WorldToDisplay(upperRight, b)) return;
  const double xmin = std::fmin(a[0], b[0]), ymin = std::fmin(a[1], b[1]);
  const double xmax = std::fmax(a[0], b[0]), ymax = std::fmax(a[1], b[1]);
  const bool drifted = std::fabs(record.plotWindowAreaxmin - xmin) > 0.1 ||
                       std::fabs(record.plotWindowAreaymin - ymin) > 0.1 ||
                       std::fabs(record.plotWindowAreaxmax - xmax) > 0.1 ||
                       std::fabs(record.plotWindowAreaymax - ymax) > 0.1;
  if (!drifted || xmax - xmin < 1e-6 || ymax - ymin < 1e-6) return;
  record.plotWindowAreaxmin = xmin;
  record.plotWindowAreaymin = ymin;
  record.plotWindowAreaxmax = xmax;
  record.plotWindowAreaymax = ymax;
}

}  // namespace

bool OpenPreviousPlotSettingsKey(CVxEdRegistry& key, bool model) {
  const wchar_t* name = model ? L"Previous plot settings\\Model" : L"Previous plot settings\\layout";
  return OpenProfileSubKey(name, key) == ProfileKeyResult::Opened;
}

bool LoadPreviousPlotSettings(PlotLayout& record) {
  CVxEdRegistry key;
  if (!OpenPreviousPlotSettingsKey(key, record.plotmodelType)) return false;
  const double height = key.ReadDouble(L"plotpaperHeight", 0.0);
  const double width = key.ReadDouble(L"plotpaperWidth", 0.0);
  if (!(height > 0.0) || !(width > 0.0)) return false;
  for (const RememberedValue& value : kRemembered) ReadValue(key, record, value);
  FixUpWindow(record);
  return true;
}

bool SavePreviousPlotSettings(PlotLayoutEx record) {
  CVxEdRegistry key;
  if (!OpenPreviousPlotSettingsKey(key, record.plotmodelType)) return false;
  bool written = true;
  for (const RememberedValue& value : kRemembered) written = WriteValue(key, record, value) && written;
  return written;
}
