#pragma once
// -PLOT on a copy of the fixture drawing (tests/data/layouts.dxf, current
// layout "Plan A3"), with the host started, the module's resources, a
// scripted user and a host stand-in that keeps what is handed over for
// plotting (and can refuse it). FILEDIA is 0, so plot files are named at the
// prompt; the plotter folder also holds "Office Plotter.pc3", a device on a
// printer port, and the plot style folder a few tables.
#include <optional>
#include <string>
#include <vector>

#include "ForwardingPlotHost.h"
#include "ModuleFixture.h"
#include "frame/PlotLayout.h"
#include "plot/SubPlotTexts.h"
#include "sdk/DbDatabase.h"

namespace vx::test {

struct HandOff {
  PlotLayoutEx record;
  int copies = 0;
  bool toFile = false;
  std::wstring fileName;
  int viewport = 0;            // CVPORT while it was handed over
  std::wstring currentLayout;  // the drawing's current layout then
};

class HandOffRecorder : public ForwardingPlotHost {
 public:
  std::vector<HandOff> handOffs;
  OdResult answer = eOk;  // what plotPlotLayout answers; nothing is plotted
  OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) override;
};

// One answer of a scripted run.
struct Step {
  enum Kind { Prompt, Escape, MessageBox, FileDialog } kind = Prompt;
  std::wstring contains;
  std::wstring answer;
  int button = 0;
};
Step Ask(std::wstring contains, std::wstring answer);
// A prompt named by what its default shows ("<DWG To PDF.pc3>") rather than
// by its head, which the caller gives for the reader.
Step Ask(const std::wstring& head, std::wstring shows, std::wstring answer);
Step Esc(std::wstring contains);
Step Box(std::wstring contains, int button);
// A file dialog answered with the path; an empty path cancels it.
Step File(std::wstring contains, std::wstring path);
// What a prompt begins with: its text up to the first "[", "<" or "(".
std::wstring Head(const SubPlotText& text);

class SubPlotTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Scripts the steps, runs the command and reports leftovers.
  int Run(const std::vector<Step>& steps);
  // The one record handed over; fails the test (null) when there was none.
  const HandOff* Plotted() const;
  OdDbObjectId LayoutId(const wchar_t* name) const;
  PlotLayoutEx Stored(const wchar_t* layoutName) const;
  // Writes the drawing to the test's folder and returns the path.
  std::string SaveDrawing(const std::string& name);

  OdDbDatabase* db = nullptr;
  OdSmartPtr<HandOffRecorder> host;
};

}  // namespace vx::test
