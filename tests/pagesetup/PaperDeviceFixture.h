#pragma once
// The Page Setup dialog's paper and plotter groups on the fixture drawing,
// with the host's plotter configuration folder at hand: writing variants of a
// stock configuration, editing the working record before the dialog opens,
// and the editor, wizard, shell and printer stand-ins reset after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "PageSetupFixture.h"
#include "base/Utf.h"
#include "host/folders.h"
#include "host/startup.h"
#include "plotter/PlotterConfigDialogs.h"
#include "win32/controls/combobox.h"
#include "win32/dc.h"
#include "win32/shell.h"

namespace vx::test {

class PaperDeviceTest : public PageSetupTest {
 protected:
  void SetUp() override {
    PageSetupTest::SetUp();
    ASSERT_NE(OpenDrawing(), nullptr);
    SetCurrentLayout(L"Plan A3");
    vx::win32::ResetShell();
    vx::host::ClearPlotHostCalls();
  }
  void TearDown() override {
    plotter::SetEditorHook({});
    plotter::SetWizardHook({});
    vx::win32::RemovePrinterDevices();
    vx::win32::ResetShell();
    PageSetupTest::TearDown();
  }

  static std::filesystem::path PlotterFolder() { return std::filesystem::path(vx::host::PlotterConfigFolder()); }
  static std::wstring ConfigPath(const std::wstring& fileName) {
    return vx::Utf8ToWide((PlotterFolder() / vx::WideToUtf8(fileName)).string());
  }

  // A copy of a stock configuration under another file name, with some
  // "key = value" settings replaced.
  static void WriteConfig(const std::wstring& fileName, const std::map<std::string, std::string>& settings,
                          const std::wstring& from = L"DWG To PDF.pc3") {
    std::ifstream in(PlotterFolder() / vx::WideToUtf8(from));
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
      const std::string key = line.substr(0, line.find(" = "));
      auto replaced = settings.find(key);
      out << (replaced != settings.end() ? key + " = " + replaced->second : line) << "\n";
    }
    std::ofstream(PlotterFolder() / vx::WideToUtf8(fileName)) << out.str();
  }


  // Sets the dialog on the current layout, lets `edit` change the working
  // record, and runs the script;
  // `questions` scripts what the dialog asks while it is open.
  INT_PTR Run(PageSetupProbe& dialog, vx::user::DialogScript script,
              const std::function<void(PlotLayoutEx&)>& edit = {}, const std::function<void()>& questions = {}) {
    const OdDbObjectId current = db->currentLayoutId();
    EXPECT_TRUE(dialog.SetPlotSettings(&current, nullptr));
    if (edit) edit(dialog.record());
    return RunPrepared(dialog, std::move(script), questions);
  }
};

}  // namespace vx::test
