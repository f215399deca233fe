#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "OdStringPrint.h"
#include "HostServices.h"
#include "PlatformFixture.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/startup.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "sdk/RxDictionary.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"


namespace {

class PlotHostTest : public vx::test::PlatformFixture {
 protected:
  static MivoPlotHost* Host() { return vx::test::PlotHost(); }
  static VxPlotMivoService* Mivo() { return vx::test::HostService<VxPlotMivoService>(); }

  // The model layout of a new drawing as a record that plots a 100 x 50
  // window to fit an A4 sheet through the built-in PDF driver.
  static PlotLayoutEx ModelRecord() {
    VxDocument* doc = vxDocManagerPtr()->newDocument();
    PlotLayoutEx record;
    EXPECT_EQ(Mivo()->getLayoutPlotLayout(doc->database()->findLayoutNamed(L"Model"), record, false), eOk);
    record.plotCfgName = L"$:PDF 1.0";
    record.plotpaperWidth = 210;
    record.plotpaperHeight = 297;
    record.plotPaperUnits = 1;
    record.plotArea = 4;
    record.plotWindowAreaxmin = 0;
    record.plotWindowAreaymin = 0;
    record.plotWindowAreaxmax = 100;
    record.plotWindowAreaymax = 50;
    record.plotUseStandard = true;
    record.plotstdScaleType = 0;
    return record;
  }

  // pdfinfo's "Page size:" line and page count of a file.
  static std::string PdfInfo(const std::filesystem::path& file) {
    std::string command = "pdfinfo '" + file.string() + "' 2>&1";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
      pclose(pipe);
    }
    return text;
  }
};

TEST_F(PlotHostTest, StartUpRegistersTheSixHostServicesInOrder) {
  ASSERT_NE(Host(), nullptr);
  OdRxDictionary* services = Host()->serviceDictionary();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->numEntries(), 6u);
  for (const std::wstring& name : vx::host::HostPlotServiceNames()) {
    SCOPED_TRACE(vx::WideToUtf8(name));
    OdRxObject* service = Host()->getService(name.c_str());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->numRefs(), 1);  // the host holds the only reference
  }
  EXPECT_EQ(vx::host::HostPlotServiceNames().front(), L"VxPlotSystemService");
  EXPECT_EQ(vx::host::HostPlotServiceNames().back(), L"MivoPlotDriverService");
  vx::host::StopHost();
  EXPECT_TRUE(odrxSysRegistry()->getAt(MivoPlotHost::kName).isNull());
}

TEST_F(PlotHostTest, AddServiceTakesAReferenceAndRemoveDropsIt) {
  struct Probe : OdRxObject {
    explicit Probe(bool* gone) : gone(gone) {}
    ~Probe() override { *gone = true; }
    bool* gone;
  };
  bool gone = false;
  Probe* service = new Probe(&gone);  // one reference, ours
  EXPECT_TRUE(Host()->addService(L"MivoPlotUIService", service));
  EXPECT_EQ(service->numRefs(), 2);
  service->release();
  EXPECT_EQ(service->numRefs(), 1);
  EXPECT_EQ(Host()->getService(L"MivoPlotUIService"), service);
  EXPECT_EQ(service->numRefs(), 1);  // getService takes none
  EXPECT_TRUE(Host()->removeService(L"MivoPlotUIService"));
  EXPECT_TRUE(gone);
  EXPECT_FALSE(Host()->removeService(L"MivoPlotUIService"));
  EXPECT_EQ(Host()->getService(L"MivoPlotUIService"), nullptr);
  EXPECT_FALSE(Host()->addService(L"Nothing", nullptr));

  const std::vector<std::wstring> expected = {
      L"addService(MivoPlotUIService)", L"getService(MivoPlotUIService)", L"removeService(MivoPlotUIService)",
      L"removeService(MivoPlotUIService)", L"getService(MivoPlotUIService)", L"addService(Nothing)"};
  EXPECT_EQ(vx::host::PlotHostCalls(), expected);
}

TEST_F(PlotHostTest, ReplacingAServiceReleasesTheOldOne) {
  OdRxObjectPtr first(new OdRxObject, kOdRxObjAttach);
  OdRxObjectPtr second(new OdRxObject, kOdRxObjAttach);
  Host()->addService(L"X", first.get());
  Host()->addService(L"X", second.get());
  EXPECT_EQ(first->numRefs(), 1);
  EXPECT_EQ(second->numRefs(), 2);
}

TEST_F(PlotHostTest, SwitchedCallsFail) {
  vx::host::FailPlotHostCall(L"addService", eInvalidInput);
  vx::host::FailPlotHostCall(L"beginPlotJob", eNotApplicable);
  OdRxObjectPtr service(new OdRxObject, kOdRxObjAttach);
  EXPECT_FALSE(Host()->addService(L"X", service.get()));
  EXPECT_EQ(service->numRefs(), 1);
  EXPECT_EQ(Host()->beginPlotJob(), eNotApplicable);
  vx::host::FailPlotHostCall(L"beginPlotJob", eOk);
  EXPECT_EQ(Host()->beginPlotJob(), eOk);
  EXPECT_EQ(Host()->endPlotJob(), eOk);
}

TEST_F(PlotHostTest, PlotPlotLayoutWritesTheSheetToAPdf) {
  PlotLayoutEx record = ModelRecord();
  vx::host::ClearPlotHostCalls();
  const std::filesystem::path file = temp().path() / "model.pdf";
  EXPECT_EQ(Host()->plotPlotLayout(record, 1, true, vx::Utf8ToWide(file.string()).c_str()), eOk);
  EXPECT_EQ(Host()->endPlotJob(), eOk);
  ASSERT_TRUE(std::filesystem::exists(file)) << vx::WideToUtf8(vx::host::TranscriptText());
  const std::string info = PdfInfo(file);
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +595.276 x 841.89 pts"))) << info;
  EXPECT_EQ(vx::host::PlotHostCalls().front(),
            L"plotPlotLayout(Model, 1, true, " + vx::Utf8ToWide(file.string()) + L")");
}

TEST_F(PlotHostTest, FixtureLayoutPlotsOnItsOwnPaper) {
  const std::wstring drawing = vx::Utf8ToWide(std::string(VX_TEST_DATA_DIR) + "/layouts.dxf");
  ASSERT_EQ(vxDocManagerPtr()->openDocument(drawing.c_str()), eOk);
  PlotLayoutEx record;
  ASSERT_EQ(Mivo()->getLayoutPlotLayout(curDatabase()->findLayoutNamed(L"Plan A3"), record, true), eOk);
  ASSERT_EQ(record.plotCfgName, OdString(L"DWG To PDF.pc3"));
  const std::filesystem::path file = temp().path() / "plan.pdf";
  EXPECT_EQ(Host()->plotPlotLayout(record, 1, true, vx::Utf8ToWide(file.string()).c_str()), eOk)
      << vx::WideToUtf8(vx::host::TranscriptText());
  const std::string info = PdfInfo(file);
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +1190.55 x 841.89 pts"))) << info;  // ISO A3, 420 x 297 mm
}

TEST_F(PlotHostTest, PlotFailuresArePrintedAndReturned) {
  struct Case {
    const char* name;
    const wchar_t* device;
    std::string folder;
  } cases[] = {
      {"format the engine cannot write", L"$:dwf 6.0", ""},
      {"no device", L"None", ""},
      {"folder that does not exist", L"$:PDF 1.0", "missing/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vx::host::ResetDocuments();
    vx::host::ClearTranscript();
    PlotLayoutEx record = ModelRecord();
    record.plotCfgName = c.device;
    const std::filesystem::path file = temp().path() / (c.folder + "out.pdf");
    EXPECT_NE(Host()->plotPlotLayout(record, 1, true, vx::Utf8ToWide(file.string()).c_str()), eOk);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(vx::host::TranscriptText().empty());
  }
  vx::host::ResetDocuments();
  vx::host::ClearTranscript();
  PlotLayoutEx record;
  record.layoutName = L"Model";
  EXPECT_EQ(Host()->plotPlotLayout(record, 1, true, L"/tmp/none.pdf"), eNullObjectPointer);
  EXPECT_EQ(vx::host::TranscriptText(), L"\nNo drawing is open.\n");
}

TEST_F(PlotHostTest, PlotJobRunsAnEngineOverPreparedInformation) {
  PlotLayoutEx record = ModelRecord();
  const std::filesystem::path file = temp().path() / "job.pdf";
  record.plotToFile = true;
  record.plotFileName = vx::Utf8ToWide(file.string()).c_str();
  record.layoutId = OdDbObjectId();  // found again by its name
  vx::host::ClearPlotHostCalls();
  VxPlPlotInfo info;
  ASSERT_EQ(Host()->preparePlotInfo(info, record), eOk);
  EXPECT_FALSE(info.layout().isNull());
  VxPlPlotEngine* engine = nullptr;
  ASSERT_EQ(VxPlPlotFactory::createPlotEngine(engine), eOk);
  EXPECT_EQ(Host()->runPlotJob(engine), eNotApplicable);  // no job begun
  ASSERT_EQ(Host()->beginPlotJob(), eOk);
  EXPECT_EQ(Host()->beginPlotJob(), eNotApplicable);
  EXPECT_EQ(Host()->runPlotJob(engine), eOk) << vx::WideToUtf8(vx::host::TranscriptText());
  engine->destroy();
  EXPECT_EQ(Host()->endPlotJob(), eOk);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(vx::host::PlotHostCalls(),
            (std::vector<std::wstring>{L"preparePlotInfo(Model)", L"runPlotJob()", L"beginPlotJob()",
                                       L"beginPlotJob()", L"runPlotJob()", L"endPlotJob()"}));

  record.layoutName = L"NoSuchLayout";
  EXPECT_EQ(Host()->preparePlotInfo(info, record), eKeyNotFound);
}

}  // namespace
