#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OdStringPrint.h"
#include "HostServices.h"
#include "PlatformFixture.h"
#include "PlotRecordSamples.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/plot_paper_service.h"
#include "host/plot_scale_service.h"
#include "host/plot_system_service.h"
#include "host/sysvars.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/RxDictionary.h"
#include "vplt/Papersize.h"

namespace {

class PlotServicesTest : public vx::test::PlatformFixture {
 protected:
  static VxPlotMivoService* Mivo() { return vx::test::HostService<VxPlotMivoService>(); }

  // A named page setup added to the current drawing.
  static OdDbObjectId AddPageSetup(const wchar_t* name, bool model) {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::createObject();
    settings->setPlotSettingsName(name);
    settings->setModelType(model);
    settings->addToPlotSettingsDict(curDatabase());
    return settings->objectId();
  }

  // A record with a value in every field the plot settings keep, none of them
  // the defaults.
  static PlotLayout Distinct() { return vx::test::DistinctPlotLayout(); }

  static void ExpectSame(const PlotLayout& a, const PlotLayout& b) {
    EXPECT_EQ(a.plotsettingName, b.plotsettingName);
    EXPECT_EQ(a.plotCfgName, b.plotCfgName);
    EXPECT_EQ(a.plotpaperDesc, b.plotpaperDesc);
    EXPECT_EQ(a.plotViewName, b.plotViewName);
    EXPECT_EQ(a.plotCurrentSheet, b.plotCurrentSheet);
    EXPECT_EQ(a.plotPaperMarginsxmin, b.plotPaperMarginsxmin);
    EXPECT_EQ(a.plotPaperMarginsymin, b.plotPaperMarginsymin);
    EXPECT_EQ(a.plotPaperMarginsxmax, b.plotPaperMarginsxmax);
    EXPECT_EQ(a.plotPaperMarginsymax, b.plotPaperMarginsymax);
    EXPECT_EQ(a.plotpaperWidth, b.plotpaperWidth);
    EXPECT_EQ(a.plotpaperHeight, b.plotpaperHeight);
    EXPECT_EQ(a.plotOrginX, b.plotOrginX);
    EXPECT_EQ(a.plotOrginY, b.plotOrginY);
    EXPECT_EQ(a.plotWindowAreaxmin, b.plotWindowAreaxmin);
    EXPECT_EQ(a.plotWindowAreaymin, b.plotWindowAreaymin);
    EXPECT_EQ(a.plotWindowAreaxmax, b.plotWindowAreaxmax);
    EXPECT_EQ(a.plotWindowAreaymax, b.plotWindowAreaymax);
    EXPECT_EQ(a.plotnumerator, b.plotnumerator);
    EXPECT_EQ(a.plotdenominator, b.plotdenominator);
    EXPECT_EQ(a.plotUseStandard, b.plotUseStandard);
    EXPECT_EQ(a.plotstdScaleType, b.plotstdScaleType);
    EXPECT_EQ(a.plostdScale, b.plostdScale);
    EXPECT_EQ(a.plotPaperUnits, b.plotPaperUnits);
    EXPECT_EQ(a.plotRotation, b.plotRotation);
    EXPECT_EQ(a.plotArea, b.plotArea);
    EXPECT_EQ(a.plotCentered, b.plotCentered);
    EXPECT_EQ(a.plotStyles, b.plotStyles);
    EXPECT_EQ(a.plotshowPlotStyles, b.plotshowPlotStyles);
    EXPECT_EQ(a.plotprintLineweights, b.plotprintLineweights);
    EXPECT_EQ(a.plotscaleLineweights, b.plotscaleLineweights);
    EXPECT_EQ(a.plotHidden, b.plotHidden);
    EXPECT_EQ(a.plotdrawViewportsFirst, b.plotdrawViewportsFirst);
    EXPECT_EQ(a.plotViewportBorders, b.plotViewportBorders);
    EXPECT_EQ(a.plotTransparency, b.plotTransparency);
    EXPECT_EQ(a.plotmodelType, b.plotmodelType);
    EXPECT_EQ(a.plotshadePlot, b.plotshadePlot);
    EXPECT_EQ(a.plotshadePlotResLevel, b.plotshadePlotResLevel);
    EXPECT_EQ(a.plotShadeDpi, b.plotShadeDpi);
  }
};

TEST_F(PlotServicesTest, WrittenRecordReadsBackWithTheConfigurationTexts) {
  VxDocument* doc = vxDocManagerPtr()->newDocument();
  OdDbObjectId id = AddPageSetup(L"A3 横向", false);
  const PlotLayout written = Distinct();
  {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
    ASSERT_EQ(Mivo()->writePlotLayout(written, settings.get()), eOk);
  }
  PlotLayout read;
  ASSERT_EQ(Mivo()->readPlotLayout(id, read, false), eOk);
  ExpectSame(read, written);
  EXPECT_EQ(read.plotPc3FileName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(read.plotDriverName, OdString(L"Mivo PDF driver"));
  EXPECT_EQ(read.plotPortName, OdString(L"FILE:"));
  EXPECT_FALSE(read.plotDescription.isEmpty());
  // The window corners follow the window.
  EXPECT_EQ(read.plotWindowAreaLBX, -5);
  EXPECT_EQ(read.plotWindowAreaRTY, 300);

  // Saved and read again from the file.
  const std::wstring path = temp().wide("setups.dxf");
  ASSERT_EQ(vxDocManagerPtr()->saveDocumentAs(doc, path.c_str()), eOk);
  vx::host::ResetDocuments();
  ASSERT_EQ(vxDocManagerPtr()->openDocument(path.c_str()), eOk);
  OdDbObjectId again;
  ASSERT_EQ(Mivo()->getPlotSettingsId(nullptr, L"a3 横向", again), eOk);
  PlotLayout reread;
  ASSERT_EQ(Mivo()->readPlotLayout(again, reread, true), eOk);
  ExpectSame(reread, written);
}

TEST_F(PlotServicesTest, WritingNeedsSettingsOpenForWrite) {
  vxDocManagerPtr()->newDocument();
  OdDbObjectId id = AddPageSetup(L"Setup1", true);
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForRead).get());
  EXPECT_EQ(Mivo()->writePlotLayout(Distinct(), settings.get()), eNotOpenForWrite);
  EXPECT_EQ(Mivo()->writePlotLayout(Distinct(), nullptr), eNullObjectPointer);
}

TEST_F(PlotServicesTest, UnknownDevicesAndValidation) {
  vxDocManagerPtr()->newDocument();
  struct Case {
    const wchar_t* device;
    bool validate;
    const wchar_t* read;
    const wchar_t* driver;
  } cases[] = {
      {L"DWG To PDF.pc3", true, L"DWG To PDF.pc3", L"Mivo PDF driver"},
      {L"dwg to pdf", true, L"dwg to pdf", L"Mivo PDF driver"},  // listed names need neither case nor ".pc3"
      {L"Lost Plotter.pc3", false, L"Lost Plotter.pc3", L""},
      {L"Lost Plotter.pc3", true, L"None", L""},
      {L"$:PDF 1.0", true, L"$:PDF 1.0", nullptr},  // a built-in driver stays
      {L"None", true, L"None", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.device) + (c.validate ? " validated" : ""));
    OdDbObjectId id = AddPageSetup(L"S", false);
    PlotLayout record;
    record.plotCfgName = c.device;
    {
      OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
      ASSERT_EQ(Mivo()->writePlotLayout(record, settings.get()), eOk);
    }
    PlotLayout read;
    ASSERT_EQ(Mivo()->readPlotLayout(id, read, c.validate), eOk);
    EXPECT_EQ(read.plotCfgName, OdString(c.read));
    if (c.driver) EXPECT_EQ(read.plotDriverName, OdString(c.driver));
    else EXPECT_FALSE(read.plotDriverName.isEmpty());
  }
}

TEST_F(PlotServicesTest, LayoutsAndPageSetupsByKind) {
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  AddPageSetup(L"Model A4", true);
  AddPageSetup(L"Sheet A3", false);
  struct Case {
    int kind;
    std::vector<std::wstring> layouts;
    std::vector<std::wstring> setups;
  } cases[] = {
      {0, {L"Model"}, {L"Model A4"}},
      {1, {L"Layout1"}, {L"Sheet A3"}},
      {2, {L"Model", L"Layout1"}, {L"Model A4", L"Sheet A3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    OdArray<OdDbObjectId> layouts, named, setups;
    ASSERT_EQ(Mivo()->getLayoutIds(db, c.kind, layouts), eOk);
    ASSERT_EQ(Mivo()->getNamedPlotSettingsIds(nullptr, c.kind, named), eOk);
    ASSERT_EQ(Mivo()->getPlotSettingsIds(db, c.kind, setups), eOk);
    OdArray<OdString> layoutNames, namedNames, setupNames;
    ASSERT_EQ(Mivo()->getPlotSettingsNames(layouts, layoutNames), eOk);
    ASSERT_EQ(Mivo()->getPlotSettingsNames(named, namedNames), eOk);
    ASSERT_EQ(Mivo()->getPlotSettingsNames(setups, setupNames), eOk);
    std::vector<std::wstring> a, b, s;
    for (const OdString& n : layoutNames) a.push_back(n.c_str());
    for (const OdString& n : namedNames) b.push_back(n.c_str());
    for (const OdString& n : setupNames) s.push_back(n.c_str());
    EXPECT_EQ(a, c.layouts);
    EXPECT_EQ(b, c.layouts);
    EXPECT_EQ(s, c.setups);
  }
  OdDbObjectId id;
  EXPECT_EQ(Mivo()->getLayoutId(db, L"layout1", id), eOk);
  EXPECT_EQ(Mivo()->getLayoutId(db, L"Layout9", id), eKeyNotFound);
  EXPECT_EQ(Mivo()->getPlotSettingsId(db, L"Missing", id), eKeyNotFound);
  vx::host::ResetDocuments();
  OdArray<OdDbObjectId> none;
  EXPECT_EQ(Mivo()->getLayoutIds(nullptr, 2, none), eNullObjectPointer);
}

TEST_F(PlotServicesTest, LayoutRecordCarriesTheLayout) {
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  OdDbObjectId id = db->findLayoutNamed(L"Layout1");
  {
    OdDbLayoutPtr layout = OdDbLayout::cast(id.openObject(OdDb::kForWrite).get());
    layout->setLimits(OdGePoint2d(-10, -20), OdGePoint2d(410, 277));
  }
  PlotLayoutEx record;
  ASSERT_EQ(Mivo()->getLayoutPlotLayout(id, record, false), eOk);
  EXPECT_EQ(record.layoutId, id);
  EXPECT_EQ(record.layoutName, OdString(L"Layout1"));
  EXPECT_EQ(record.limitsMin.x, -10);
  EXPECT_EQ(record.limitsMax.y, 277);
  EXPECT_FALSE(record.plotmodelType);
  PlotLayoutEx model;
  ASSERT_EQ(Mivo()->getLayoutPlotLayout(db->findLayoutNamed(L"Model"), model, false), eOk);
  EXPECT_TRUE(model.plotmodelType);
  EXPECT_EQ(Mivo()->getLayoutPlotLayout(OdDbObjectId(), record, false), eNullObjectId);
  // A page setup is no layout.
  EXPECT_EQ(Mivo()->getLayoutPlotLayout(AddPageSetup(L"S", false), record, false), eNotThatKindOfClass);
}

TEST_F(PlotServicesTest, RecordCopies) {
  PlotLayoutEx source;
  source.plotCfgName = L"DWG To PDF.pc3";
  source.layoutName = L"Layout1";
  source.copies = 3;
  source.plotToFile = true;
  source.plotFileName = L"/tmp/a.pdf";
  PlotLayoutEx whole, part;
  part.layoutName = L"kept";
  EXPECT_TRUE(Mivo()->copyPlotLayoutForHost(&source, &whole, true));
  EXPECT_TRUE(Mivo()->copyPlotLayoutForHost(&source, &part, false));
  EXPECT_EQ(whole.layoutName, OdString(L"Layout1"));
  EXPECT_EQ(whole.copies, 3u);
  EXPECT_EQ(whole.plotFileName, OdString(L"/tmp/a.pdf"));
  EXPECT_EQ(part.plotCfgName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(part.layoutName, OdString(L"kept"));
  EXPECT_FALSE(part.plotToFile);
  EXPECT_FALSE(Mivo()->copyPlotLayoutForHost(nullptr, &whole, true));
  PlotLayout plain;
  Mivo()->copyPlotLayout(source, plain);
  EXPECT_EQ(plain.plotCfgName, OdString(L"DWG To PDF.pc3"));
}

TEST_F(PlotServicesTest, DevicesAndSearchPaths) {
  struct Device {
    const wchar_t* name;
    bool has;
  } devices[] = {{L"DWG To PDF.pc3", true}, {L"None", false}, {L"none", false}, {L"", false}, {L"$:PDF 1.0", true}};
  for (const Device& d : devices) {
    SCOPED_TRACE(vx::WideToUtf8(d.name));
    PlotLayout record;
    record.plotCfgName = d.name;
    EXPECT_EQ(Mivo()->hasPlotDevice(record), d.has);
  }
  struct Path {
    const wchar_t* key;
    int result;
    std::wstring folder;
  } paths[] = {
      {L"PrinterConfigDir", VXRT_NORM, vx::host::PlotterConfigFolder()},
      {L"PrinterDescDir", VXRT_NORM, vx::host::PlotterDescFolder()},
      {L"PrinterStyleSheetDir", VXRT_NORM, vx::host::PlotStyleFolder()},
      {L"SupportDir", VXRT_ERROR, L""},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(vx::WideToUtf8(p.key));
    OdArray<OdString> folders;
    EXPECT_EQ(Mivo()->getSearchPath(p.key, folders), p.result);
    if (p.result != VXRT_NORM) {
      EXPECT_TRUE(folders.empty());
      continue;
    }
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(std::wstring(folders[0].c_str()), p.folder);
    EXPECT_TRUE(std::filesystem::is_directory(vx::WideToUtf8(p.folder)));
    EXPECT_EQ(p.folder.rfind(temp().wide("config"), 0), 0u);
  }
  EXPECT_FALSE(Mivo()->isExpertPrompting());
  vx::host::SetPromptingModes(true, true);
  EXPECT_TRUE(Mivo()->isExpertPrompting());
  EXPECT_TRUE(Mivo()->isStringPromptNoSpaces());
}

TEST_F(PlotServicesTest, SystemServiceSharesTheVariableTable) {
  VxPlotSystemService* system = vx::test::HostService<VxPlotSystemService>();
  int dimzin = -1;
  ASSERT_EQ(system->setVarInt(L"DIMZIN", 8), VXRT_NORM);
  EXPECT_EQ(system->getVarInt(L"DIMZIN", dimzin), VXRT_NORM);
  EXPECT_EQ(dimzin, 8);
  resbuf rb;
  ASSERT_EQ(vxedGetVar(L"DIMZIN", &rb), VXRT_NORM);
  EXPECT_EQ(rb.resval.rint, 8);
  OdString name;
  EXPECT_EQ(system->getVarString(L"DWGNAME", name), VXRT_NORM);
  EXPECT_EQ(system->getVarString(L"DIMZIN", name), VXRT_ERROR);
  OdGePoint3d extents;
  EXPECT_EQ(system->getVarPoint(L"EXTMAX", extents), VXRT_NORM);
  EXPECT_EQ(extents.x, -1e20);
  EXPECT_EQ(system->getVarInt(L"NOSUCHVAR", dimzin), VXRT_ERROR);
  EXPECT_EQ(system->setVarInt(L"SDI", 70000), VXRT_ERROR);  // does not fit the short
}

TEST_F(PlotServicesTest, ReadOnlyAndFilesInUse) {
  const std::filesystem::path file = temp().path() / "plot.pdf";
  { std::ofstream(file) << "%PDF"; }
  const std::wstring path = vx::Utf8ToWide(file.string());
  VxPlotSystemService* system = vx::test::HostService<VxPlotSystemService>();
  EXPECT_FALSE(system->isFileReadOnly(path.c_str()));
  vx::host::SetFileInUse(path.c_str(), true);
  EXPECT_TRUE(system->isFileReadOnly(path.c_str()));
  vx::host::SetFileInUse(path.c_str(), false);
  std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  EXPECT_TRUE(system->isFileReadOnly(path.c_str()));
  EXPECT_FALSE(system->isFileReadOnly(temp().wide("missing.pdf").c_str()));
}

TEST_F(PlotServicesTest, StandardScales) {
  MivoPlotScaleService* scales = vx::test::HostService<MivoPlotScaleService>();
  OdArray<StandardPlotScale> entries;
  entries.append({0, OdString(L"stale"), 1, 1});
  scales->getStandardScaleNames(entries);
  ASSERT_EQ(entries.size(), 18u);
  for (unsigned i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].type, static_cast<int>(16 + i));
  }
  EXPECT_EQ(entries[0].name, OdString(L"1:1"));
  EXPECT_EQ(entries[11].name, OdString(L"1:100"));
  EXPECT_EQ(entries[17].name, OdString(L"1000:1"));
  double paper = 0, drawing = 0;
  EXPECT_TRUE(scales->getStandardScale(paper, drawing, 12, entries));
  EXPECT_EQ(paper, 2);
  EXPECT_EQ(drawing, 1);
  EXPECT_FALSE(scales->getStandardScale(paper, drawing, 18, entries));
  EXPECT_FALSE(scales->getStandardScale(paper, drawing, -1, entries));
  struct Find {
    double paper, drawing;
    int type;
  } finds[] = {{1, 100, 27}, {10, 1000, 27}, {2, 1, 28}, {1, 3, 0}, {1, 0, 0}, {25.4, 25.4, 16}};
  for (const Find& f : finds) {
    SCOPED_TRACE(testing::Message() << f.paper << ":" << f.drawing);
    EXPECT_EQ(scales->findStandardScale(f.paper, f.drawing, entries), f.type);
  }
}

TEST_F(PlotServicesTest, PaperUnitsAndNames) {
  VxPlotPaperService* papers = vx::test::HostService<VxPlotPaperService>();
  EXPECT_EQ(papers->getMediaUnitFactor(1), 10);
  EXPECT_EQ(papers->getPaperUnitFactor(0), 10);
  EXPECT_EQ(papers->getMediaUnitFactor(2), 1);
  struct Case {
    double w, h;
    int units;
    bool ok;
    std::wstring text;
  } cases[] = {
      {210, 297, 1, true, L"210.00 x 297.00 毫米"},
      {215.9, 279.4, 0, true, L"8.50 x 11.00 英寸"},
      {640, 480, 2, true, L"640.00 x 480.00 像素"},
      {210, 297, 7, false, L""},
      {-1, 297, 1, false, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    OdString text = L"old";
    EXPECT_EQ(papers->formatPaperSize(text, c.w, c.h, c.units), c.ok);
    EXPECT_EQ(std::wstring(text.c_str()), c.text);
  }
  Papersize paper;
  ASSERT_TRUE(papers->findPaperByName(L"iso_a4_(210.00_x_297.00_mm)", paper));
  EXPECT_EQ(paper.canonicalName, OdString(L"ISO_A4_(210.00_x_297.00_MM)"));
  EXPECT_DOUBLE_EQ(paper.widthMm(), 210);
  paper.localName = L"untouched";
  EXPECT_FALSE(papers->findPaperByName(L"Letter of no size", paper));
  EXPECT_EQ(paper.localName, OdString(L"untouched"));
}

}  // namespace
