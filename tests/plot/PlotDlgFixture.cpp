/*
 * Opens the test drawing on the layout Plan A3, adds a printer to the plotter folder, and runs the
 * Plot dialog or the plot command with a scripted user. Both runners queue the outer script, then
 * the nested answers, and only then start the dialog, because the modal call returns only once the
 * script is done.
 */
#include "PlotDlgFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Utf.h"
#include "host/folders.h"
#include "vplt/PlotConfigManager.h"

namespace vx::test {

void PlotDialogTest::SetUp() {
  PageSetupTest::SetUp();
  ASSERT_NE(OpenDrawing(), nullptr);
  SetCurrentLayout(L"Plan A3");
  // A printer: the PDF configuration with a printer port.
  const std::filesystem::path folder = vx::host::PlotterConfigFolder();
  std::ifstream in(folder / "DWG To PDF.pc3");
  std::stringstream text;
  for (std::string line; std::getline(in, line);) {
    // Only the port, plot-to-file and name lines are replaced; the others are copied, so the
    // printer keeps the rest of the PDF configuration.
    if (line.rfind("port =", 0) == 0) line = "port = LPT1:";
    else if (line.rfind("plottofile =", 0) == 0) line = "plottofile = 0";
    else if (line.rfind("name =", 0) == 0) line = "name = Desk Printer";
    text << line << "\n";
  }
  std::ofstream(folder / "Desk Printer.pc3") << text.str();
  // The configuration manager must read the folder again to know the file just written.
  vxplPlotConfigManagerPtr()->refresh();
}

INT_PTR PlotDialogTest::RunPlot(PlotProbe& dialog, vx::user::DialogScript script,
                                const std::function<void()>& nested) {
  const OdDbObjectId current = db->currentLayoutId();
  EXPECT_TRUE(dialog.SetPlotSettings(&current, nullptr));
  user.expectDialog(std::move(script));
  if (nested) nested();
  const INT_PTR result = dialog.DoModal();
  user.finish();
  return result;
}

int PlotDialogTest::RunCommand(int number, vx::user::DialogScript script, const std::function<void()>& nested) {
  user.expectDialog(std::move(script));
  if (nested) nested();
  const int result = service->Execute(number);
  user.finish();
  return result;
}

PlotLayoutEx PlotDialogTest::Collected(bool* held) {
  PlotLayoutEx record;
  // A marker name: if the service holds no settings the record stays as it was, the marker
  // survives, and held becomes false.
  record.layoutName = L"(none collected)";
  service->GetLastPlotSettings(&record);
  if (held) *held = record.layoutName != OdString(L"(none collected)");
  return record;
}

std::wstring PlotDialogTest::PlotFile(const std::string& name) const {
  return vx::Utf8ToWide((temp.path() / name).string());
}

}  // namespace vx::test
