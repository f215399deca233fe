// Wide formatting with narrow arguments: "%hs" text in the ANSI code page
// (GBK here) is converted once, however long the text.
#include <benchmark/benchmark.h>

#include <string>

#include "base/WideFormat.h"

namespace {

void BM_NarrowChineseArgument(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i) text += "\xB4\xF2\xD3\xA1";  // 打印
  for (auto _ : state) benchmark::DoNotOptimize(vx::FormatWide(L"%hs: %d", text.c_str(), 1));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NarrowChineseArgument)->Arg(4)->Arg(256)->Arg(16384)->Complexity();

void BM_WideArguments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vx::FormatWide(L"%s - %d x %.2f", L"布局1", 42, 3.5));
}
BENCHMARK(BM_WideArguments);

}  // namespace

BENCHMARK_MAIN();
