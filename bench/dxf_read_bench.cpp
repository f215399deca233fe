// Reading (and writing back) a large ASCII DXF drawing, and the number
// parsing under it. The drawing is the plain 500,000-entity one that
// make_drawings.py beside this file writes when it is not there yet; its path
// is $VX_BIG_DXF, else drawing-500000.dxf in $VX_BENCH_DIR or /tmp/vx-bench
// (the folder plot_bench and bench/compare.py use).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbEntity.h"
#include "dxf/DxfValue.h"
#include "sdk/DbHostAppServices.h"

namespace {

const std::string& bigDrawing() {
  static const std::string path = [] {
    const char* env = std::getenv("VX_BIG_DXF");
    const char* folder = std::getenv("VX_BENCH_DIR");
    std::string p = env && *env ? env
                                : (std::filesystem::path(folder && *folder ? folder : "/tmp/vx-bench") /
                                   "drawing-500000.dxf").string();
    if (!std::filesystem::exists(p)) {
      std::string script = (std::filesystem::path(__FILE__).parent_path() / "make_drawings.py").string();
      std::string folder = std::filesystem::path(p).parent_path().string();
      std::string command = "/usr/bin/python3 '" + script + "' '" + folder + "' 500000";
      std::fprintf(stderr, "writing %s ...\n", p.c_str());
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not run %s\n", command.c_str());
    }
    return p;
  }();
  return path;
}

void BM_ReadDxf(benchmark::State& state) {
  const OdString path(bigDrawing().c_str());
  size_t entities = 0;
  for (auto _ : state) {
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(path);
    entities = OdDbBlockTableRecordPtr(db->getModelSpaceId().safeOpenObject())->numEntities();
    benchmark::DoNotOptimize(db.get());
  }
  state.counters["entities"] = static_cast<double>(entities);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(bigDrawing())));
}
BENCHMARK(BM_ReadDxf)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The read, then every entity of model space made from its text, as a plot
// of all of it would.
void BM_ReadDxfAndMakeEntities(benchmark::State& state) {
  const OdString path(bigDrawing().c_str());
  size_t entities = 0;
  for (auto _ : state) {
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(path);
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
    entities = 0;
    for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) entities += !it->entity().isNull();
    benchmark::DoNotOptimize(db.get());
  }
  state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_ReadDxfAndMakeEntities)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_WriteUnchangedDxf(benchmark::State& state) {
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(OdString(bigDrawing().c_str()));
  const std::string out = (std::filesystem::temp_directory_path() / "vx_big_written.dxf").string();
  for (auto _ : state) db->writeFile(OdString(out.c_str()));
  std::filesystem::remove(out);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(bigDrawing())));
}
BENCHMARK(BM_WriteUnchangedDxf)->Unit(benchmark::kMillisecond);

// Real numbers as drawings hold them: state.range(0) is 0 for short ones
// ("12.5"), 1 for the 16-17 digit ones other programs write.
void BM_ParseDouble(benchmark::State& state) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> coordinate(-10000, 10000);
  std::vector<std::string> texts;
  char buffer[32];
  for (int i = 0; i < 4096; ++i) {
    double value = coordinate(rng);
    if (state.range(0) == 0) std::snprintf(buffer, sizeof buffer, "%.1f", value);
    else std::snprintf(buffer, sizeof buffer, "%.17g", value);
    texts.emplace_back(buffer);
  }
  double sum = 0;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value;
      vx::sdk::parseDouble(text, value);
      sum += value;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParseDouble)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
