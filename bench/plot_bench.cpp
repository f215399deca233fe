// Plotting a drawing of mixed entity kinds (make_drawings.py --kind mixed
// beside this file writes it when it is absent: $VX_BENCH_DIR or
// /tmp/vx-bench, as mixed-N.dxf) to PDF and to PNG: model space, its extents
// fitted to ISO A3, 96 dpi for the PNG. The argument is the entity count; the
// complexity fit shows how the time grows with it. Peak memory is the
// process's, so run one benchmark a process to read it (bench/compare.py runs
// them so, beside ezdxf's drawing add-on).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Utf.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbHostAppServices.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"

namespace {

std::string drawing(long count) {
  const char* env = std::getenv("VX_BENCH_DIR");
  std::string folder = env && *env ? env : "/tmp/vx-bench";
  std::string path = (std::filesystem::path(folder) / ("mixed-" + std::to_string(count) + ".dxf")).string();
  if (!std::filesystem::exists(path)) {
    std::string script = (std::filesystem::path(__FILE__).parent_path() / "make_drawings.py").string();
    std::string command =
        "/usr/bin/python3 '" + script + "' --kind mixed '" + folder + "' " + std::to_string(count) + " 2>/dev/null";
    std::fprintf(stderr, "writing %s ...\n", path.c_str());
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not run %s\n", command.c_str());
  }
  return path;
}

PlotLayoutEx extentsRecord(OdDbDatabase* db, const wchar_t* device) {
  PlotLayoutEx r;
  r.layoutId = OdDbBlockTableRecordPtr(db->getModelSpaceId().safeOpenObject())->getLayoutId();
  r.layoutName = L"Model";
  r.plotmodelType = true;
  r.plotCfgName = device;
  r.plotpaperDesc = L"ISO_A3_(420.00_x_297.00_MM)";
  r.plotpaperWidth = 420, r.plotpaperHeight = 297;
  r.plotPaperMarginsxmin = r.plotPaperMarginsymin = r.plotPaperMarginsxmax = r.plotPaperMarginsymax = 5;
  r.plotPaperUnits = 1;
  r.plotArea = 1;  // extents
  r.plotUseStandard = true;
  r.plotstdScaleType = 0;  // fit
  r.plotCentered = true;
  r.plotprintLineweights = true;
  return r;
}

void plot(benchmark::State& state, const wchar_t* device, const char* extension) {
  long count = state.range(0);
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(OdString(drawing(count).c_str()));
  PlotLayoutEx record = extentsRecord(db.get(), device);
  std::string out = (std::filesystem::temp_directory_path() / (std::string("vx_plot_bench.") + extension)).string();
  for (auto _ : state) {
    VxPlPlotInfo info;
    info.setLayout(record.layoutId);
    info.setPlotLayout(&record);
    VxPlPlotEngine* engine = nullptr;
    VxPlPlotFactory::createPlotEngine(engine);
    engine->beginPlot(nullptr);
    OdResult r = engine->beginDocument(info, L"bench.dxf", nullptr, 1, true, OdString(out.c_str()));
    if (r == eOk) r = engine->endDocument();
    if (r != eOk) state.SkipWithError(vx::WideToUtf8(engine->lastError().c_str()).c_str());
    engine->endPlot();
    engine->destroy();
  }
  std::filesystem::remove(out);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetComplexityN(count);
}

void BM_PlotPdf(benchmark::State& state) { plot(state, L"$:PDF 1.0", "pdf"); }
void BM_PlotPng(benchmark::State& state) { plot(state, L"$:Mivo Raster PNG.1.0", "png"); }

BENCHMARK(BM_PlotPdf)->Arg(20000)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PlotPng)->Arg(20000)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
