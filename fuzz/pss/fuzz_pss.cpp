// Plot stamp settings (.pss), binary or the older text form: a file reads or
// leaves the defaults; what reads saves to a file that reads to the same
// record.
#include <cstdio>
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "stamp/PlotStampMark.h"
#include "stamp/PssFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = vx::fuzz::ScratchFile("in.pss", data, size);
  VxPlotStampMark mark;
  mark.settingsPath = CString(vx::Utf8ToWide(in).c_str());
  if (!mark.ReadPssFile()) return 0;
  mark.settingsPath = CString(vx::Utf8ToWide((vx::fuzz::ScratchFolder() / "saved.pss").string()).c_str());
  if (!mark.WritePssFile()) return 0;  // a stored field the binary form cannot hold
  VxPlotStampMark back;
  back.settingsPath = mark.settingsPath;
  if (!back.ReadPssFile() || vx::stamp::EncodeBinaryForm(back) != vx::stamp::EncodeBinaryForm(mark)) {
    std::fprintf(stderr, "saved stamp settings do not read back the same\n");
    std::abort();
  }
  return 0;
}
