// Plotter configurations (.pc3) and their custom papers (.pmp): a file reads
// or is refused; what reads saves to a file that reads and saves the same.
#include <cstdio>
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "vplt/PC3File.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

OdString Wide(const std::filesystem::path& path) { return OdString(vx::Utf8ToWide(path.string()).c_str()); }

// A configuration whose device-mode block is freed by its owner, as the
// engine's callers do, before it goes.
struct OwnedConfig : PC3File {
  ~OwnedConfig() { freeDevmode(m_pDevmode); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = vx::fuzz::ScratchFolder();
  const std::string pc3 = vx::fuzz::ScratchFile("in.pc3", data, size);
  {
    OwnedConfig config;
    if (config.initPC3(Wide(pc3), true)) {
      if (!config.savePC3(Wide(folder / "first.pc3"))) Fault("a configuration read does not save");
      OwnedConfig again;
      if (!again.initPC3(Wide(folder / "first.pc3"), true)) Fault("a saved configuration does not read");
      again.savePC3(Wide(folder / "second.pc3"));
      if (Bytes((folder / "first.pc3").string()) != Bytes((folder / "second.pc3").string()))
        Fault("a saved configuration saves differently");
    }
  }
  const std::string pmp = vx::fuzz::ScratchFile("in.pmp", data, size);
  OwnedConfig papers;
  if (papers.importPMP(Wide(pmp))) {
    if (!papers.exPortPMP(Wide(folder / "first.pmp"))) Fault("papers read do not save");
    OwnedConfig again;
    if (!again.importPMP(Wide(folder / "first.pmp"))) Fault("saved papers do not read");
    again.exPortPMP(Wide(folder / "second.pmp"));
    if (Bytes((folder / "first.pmp").string()) != Bytes((folder / "second.pmp").string()))
      Fault("saved papers save differently");
  }
  return 0;
}
