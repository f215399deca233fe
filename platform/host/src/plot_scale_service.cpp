#include "host/plot_scale_service.h"

#include <cmath>

#include "host_services.h"
#include "sdk/DbPlotSettings.h"

namespace {

struct Scale {
  OdDbPlotSettings::StdScaleType type;
  const wchar_t* name;
  double paper;
  double drawing;
};

constexpr Scale kScales[] = {
    {OdDbPlotSettings::k1_1, L"1:1", 1, 1},        {OdDbPlotSettings::k1_2, L"1:2", 1, 2},
    {OdDbPlotSettings::k1_4, L"1:4", 1, 4},        {OdDbPlotSettings::k1_5, L"1:5", 1, 5},
    {OdDbPlotSettings::k1_8, L"1:8", 1, 8},        {OdDbPlotSettings::k1_10, L"1:10", 1, 10},
    {OdDbPlotSettings::k1_16, L"1:16", 1, 16},     {OdDbPlotSettings::k1_20, L"1:20", 1, 20},
    {OdDbPlotSettings::k1_30, L"1:30", 1, 30},     {OdDbPlotSettings::k1_40, L"1:40", 1, 40},
    {OdDbPlotSettings::k1_50, L"1:50", 1, 50},     {OdDbPlotSettings::k1_100, L"1:100", 1, 100},
    {OdDbPlotSettings::k2_1, L"2:1", 2, 1},        {OdDbPlotSettings::k4_1, L"4:1", 4, 1},
    {OdDbPlotSettings::k8_1, L"8:1", 8, 1},        {OdDbPlotSettings::k10_1, L"10:1", 10, 1},
    {OdDbPlotSettings::k100_1, L"100:1", 100, 1},  {OdDbPlotSettings::k1000_1, L"1000:1", 1000, 1}};

class ScaleService : public MivoPlotScaleService {
 public:
  void getStandardScaleNames(OdArray<StandardPlotScale>& entries) override {
    entries.clear();
    for (const Scale& s : kScales) entries.append({s.type, OdString(s.name), s.paper, s.drawing});
  }

  bool getStandardScale(double& paper, double& drawing, int index, const OdArray<StandardPlotScale>& entries) override {
    if (index < 0 || static_cast<unsigned>(index) >= entries.size()) return false;
    paper = entries[static_cast<unsigned>(index)].paper;
    drawing = entries[static_cast<unsigned>(index)].drawing;
    return true;
  }

  int findStandardScale(double paper, double drawing, const OdArray<StandardPlotScale>& entries) override {
    if (drawing == 0) return 0;
    const double wanted = paper / drawing;
    for (const StandardPlotScale& entry : entries) {
      if (entry.type == 0 || entry.drawing == 0) continue;
      const double ratio = entry.paper / entry.drawing;
      if (std::fabs(ratio - wanted) <= 1e-9 * std::fabs(wanted)) return entry.type;
    }
    return 0;
  }
};

}  // namespace

namespace vx::host::detail {

OdRxObjectPtr CreateScaleService() { return OdRxObjectPtr(new ScaleService, kOdRxObjAttach); }

}  // namespace vx::host::detail
