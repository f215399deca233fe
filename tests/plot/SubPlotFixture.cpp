/*
 * Drives the plot command through scripted answers on a private copy of a drawing and captures the
 * records it would have plotted. SetUp installs the recorder as host, writes the device and style
 * table files and opens the copy; Run then queues answers on `user`, calls RunSubPlotCmd and
 * checks for leftovers. While the command runs, plotPlotLayout appends to `handOffs`, which
 * Plotted reads afterwards. TearDown needs its order, because host and db stay in use until the
 * host is uninstalled and the documents are reset.
 */
#include "SubPlotFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/sysvars.h"
#include "plot/SubPlotCmd.h"

namespace vx::test {

namespace {

// Binary mode keeps the line ends, so the text written back differs just where it was edited. A
// file that can't be opened gives an empty string, which the first Replace then reports.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes the first occurrence. The assertion leaves just this function: the test is marked
// failed, but the caller goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

}  // namespace

// CVPORT and CTAB are read during the call, since the command may have switched them again by the
// time Run returns.
OdResult HandOffRecorder::plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile,
                                         const OdString& fileName) {
  HandOff handOff{record, copies, toFile, fileName.c_str()};
  vx::host::GetVarInt(L"CVPORT", handOff.viewport);
  if (OdDbDatabase* db = curDatabase()) {
    OdResBufPtr tab = db->getSysVar(L"CTAB");
    if (!tab.isNull()) handOff.currentLayout = tab->getString().c_str();
  }
  // Stored before the answer goes back, so a refused hand-off is counted too.
  handOffs.push_back(handOff);
  return answer;
}

Step Ask(std::wstring contains, std::wstring answer) { return {Step::Prompt, std::move(contains), std::move(answer)}; }
Step Ask(const std::wstring&, std::wstring shows, std::wstring answer) {
  return {Step::Prompt, std::move(shows), std::move(answer)};
}
Step Esc(std::wstring contains) { return {Step::Escape, std::move(contains)}; }
Step Box(std::wstring contains, int button) { return {Step::MessageBox, std::move(contains), L"", button}; }
Step File(std::wstring contains, std::wstring path) { return {Step::FileDialog, std::move(contains), std::move(path)}; }

// With none of the three characters present, find_first_of gives npos and the whole text is kept.
// "Plot it [Yes/No] <Y>" becomes "Plot it ", trailing space included.
std::wstring Head(const SubPlotText& text) {
  const std::wstring full = text.text;
  return full.substr(0, full.find_first_of(L"[<("));
}

void SubPlotTest::SetUp() {
  ModuleTest::SetUp();
  host = OdSmartPtr<HandOffRecorder>(new HandOffRecorder, kOdRxObjAttach);
  ASSERT_TRUE(host->Install());
  CacheHostServices(L"ALL");

  // A device on a printer port, made from the PDF sample.
  const std::filesystem::path plotters = vx::WideToUtf8(vx::host::PlotterConfigFolder());
  std::string office = ReadText(plotters / "DWG To PDF.pc3");
  Replace(office, "name = DWG To PDF", "name = Office Plotter");
  Replace(office, "port = FILE:", "port = LPT1:");
  Replace(office, "plottofile = 1", "plottofile = 0");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command can read it.
  std::ofstream(plotters / "Office Plotter.pc3", std::ios::binary) << office;
  const std::filesystem::path styles = vx::WideToUtf8(vx::host::PlotStyleFolder());
  std::filesystem::create_directories(styles);
  for (const char* table : {"monochrome.ctb", "acad.ctb", "named.stb", "a%s%n.ctb"})
    std::ofstream(styles / table, std::ios::binary) << "table";

  const std::filesystem::path copy = temp.path() / "layouts.dxf";
  std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / "layouts.dxf", copy,
                             std::filesystem::copy_options::overwrite_existing);
  VxDocument* document = nullptr;
  ASSERT_EQ(vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide(copy.string())), &document), eOk);
  db = document->database();
  db->setCurrentLayout(OdString(L"Plan A3"));
  vx::host::SetVarInt(L"FILEDIA", 0);
}

// Also runs after SetUp stopped at a failed assertion, when host may still be null.
void SubPlotTest::TearDown() {
  user.finish();
  if (host) host->Uninstall();
  host = nullptr;
  vx::host::ResetDocuments();
  db = nullptr;
  ModuleTest::TearDown();
}

int SubPlotTest::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Prompt:
        user.expectPrompt(step.contains, step.answer);
        break;
      case Step::Escape:
        user.expectPromptCancel(step.contains);
        break;
      case Step::MessageBox:
        user.expectMessageBox(step.contains, step.button);
        break;
      case Step::FileDialog:
        if (step.answer.empty())
          user.expectFileDialogCancel(step.contains);
        else
          user.expectFileDialog(step.contains, step.answer);
        break;
    }
  }
  const int result = RunSubPlotCmd();
  user.finish();
  return result;
}

// Two or more records give null as well. The pointer goes into `handOffs`, so clearing the vector
// or running the command again can invalidate it.
const HandOff* SubPlotTest::Plotted() const {
  EXPECT_EQ(host->handOffs.size(), 1u) << "records handed over";
  return host->handOffs.size() == 1 ? &host->handOffs.front() : nullptr;
}

OdDbObjectId SubPlotTest::LayoutId(const wchar_t* name) const {
  OdDbObjectId id;
  GetPlotMivoService()->getLayoutId(db, name, id);
  return id;
}

PlotLayoutEx SubPlotTest::Stored(const wchar_t* layoutName) const {
  PlotLayoutEx record;
  EXPECT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(layoutName), record, false), eOk);
  return record;
}

std::string SubPlotTest::SaveDrawing(const std::string& name) {
  const std::string path = (temp.path() / name).string();
  db->writeFile(OdString(vx::Utf8ToWide(path)));
  return path;
}

}  // namespace vx::test
