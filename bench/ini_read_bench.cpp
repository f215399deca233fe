// Reading every key of a large initialisation file through
// GetPrivateProfileStringW: 5,000 sections of 10 keys. The file is parsed
// once and kept, so a full pass should grow linearly with the key count.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Utf.h"
#include "win32/profile_ini.h"

namespace {

constexpr int kSections = 5000;
constexpr int kKeys = 10;

class IniFile {
 public:
  IniFile() {
    path_ = std::filesystem::temp_directory_path() / ("vx_ini_bench_" + std::to_string(::getpid()) + ".ini");
    std::ofstream out(path_, std::ios::binary);
    for (int s = 0; s < kSections; ++s) {
      out << "[Layout" << s << "]\r\n";
      for (int k = 0; k < kKeys; ++k) out << "Key" << k << " = value " << s << "/" << k << "\r\n";
      out << "\r\n";
    }
    wide_ = vx::Utf8ToWide(path_.string());
  }
  ~IniFile() { std::filesystem::remove(path_); }
  const wchar_t* wide() const { return wide_.c_str(); }

 private:
  std::filesystem::path path_;
  std::wstring wide_;
};

const IniFile& File() {
  static const IniFile file;
  return file;
}

// Every section and key name, made once so the loop measures the lookups.
struct Names {
  std::wstring sections[kSections];
  std::wstring keys[kKeys];
  Names() {
    for (int s = 0; s < kSections; ++s) sections[s] = L"layout" + std::to_wstring(s);
    for (int k = 0; k < kKeys; ++k) keys[k] = L"KEY" + std::to_wstring(k);
  }
};

void ReadAll(benchmark::State& state, bool cold) {
  const wchar_t* file = File().wide();
  static const Names names;
  wchar_t buffer[64];
  for (auto _ : state) {
    if (cold) vx::win32::ResetProfileCache();
    size_t total = 0;
    for (const std::wstring& section : names.sections)
      for (const std::wstring& key : names.keys)
        total += GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 64, file);
    benchmark::DoNotOptimize(total);
    if (total == 0) state.SkipWithError("no values read");
  }
  state.SetItemsProcessed(state.iterations() * kSections * kKeys);
}

// The file already kept: only the lookups.
void BM_ReadEveryKeyCached(benchmark::State& state) { ReadAll(state, false); }
// Including reading and parsing the file once per pass.
void BM_ReadEveryKeyFromDisk(benchmark::State& state) { ReadAll(state, true); }

BENCHMARK(BM_ReadEveryKeyCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEveryKeyFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
