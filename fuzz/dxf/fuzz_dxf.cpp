// DXF: read, write, read again, write again, compare. A text the reader
// takes must save to a text it takes again and saves to the same bytes.
#include <cstdio>
#include <cstdlib>

#include "DxfCycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vx::fuzz::DxfCycle cycle = vx::fuzz::cycleDxf(std::string(reinterpret_cast<const char*>(data), size));
  if (!cycle.fault.empty()) {
    std::fprintf(stderr, "DXF: %s\n", cycle.fault.c_str());
    std::abort();
  }
  return 0;
}
