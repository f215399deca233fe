// Records read from the layouts and page setups of tests/data/layouts.dxf
// (made by tests/data/make_fixtures.py; the values below are the ones it sets).
#include <gtest/gtest.h>

#include "OdStringPrint.h"
#include "HostServices.h"
#include "PlatformFixture.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "sdk/RxDictionary.h"

namespace {

// Loads the drawing before each test and keeps two borrowed pointers, the current database and the
// plot service. Nothing here frees them.
class FixtureRecordTest : public vx::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    const std::wstring path = vx::Utf8ToWide(std::string(VX_TEST_DATA_DIR) + "/layouts.dxf");
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so the tests can
    // use db and mivo without checking them again. The host transcript is printed with the
    // failure.
    ASSERT_EQ(vxDocManagerPtr()->openDocument(path.c_str()), eOk) << vx::WideToUtf8(vx::host::TranscriptText());
    db = curDatabase();
    mivo = vx::test::HostService<VxPlotMivoService>();
    ASSERT_NE(mivo, nullptr);
  }

  OdDbDatabase* db = nullptr;
  VxPlotMivoService* mivo = nullptr;
};

TEST_F(FixtureRecordTest, LayoutRecordHoldsEveryPlotSetting) {
  const OdDbObjectId id = db->findLayoutNamed(L"Plan A3");
  ASSERT_FALSE(id.isNull());
  PlotLayoutEx r;
  ASSERT_EQ(mivo->getLayoutPlotLayout(id, r, false), eOk);
  // A default-constructed record supplies the expected value of the fields compared with it below,
  // the reserved ones and copies. If a default changes, those checks follow it without an edit
  // here.
  const PlotLayoutEx defaults;

  EXPECT_EQ(r.plotStatus, 0);
  EXPECT_EQ(r.plotsettingName, OdString(L""));
  EXPECT_EQ(r.plotCfgName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(r.plotpaperDesc, OdString(L"ISO_A3_(420.00_x_297.00_MM)"));
  EXPECT_EQ(r.plotViewName, OdString(L""));
  EXPECT_EQ(r.plotPc3FileName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(r.plotDriverName, OdString(L"Mivo PDF driver"));
  EXPECT_EQ(r.plotReservedString, OdString(L""));
  EXPECT_EQ(r.plotPortName, OdString(L"FILE:"));
  EXPECT_EQ(r.plotDescription, OdString(L"PDF files of one or more sheets, each page the size of its sheet's paper."));
  EXPECT_FALSE(r.plotViewportBorders);
  EXPECT_FALSE(r.plotshowPlotStyles);
  EXPECT_FALSE(r.plotHidden);
  EXPECT_FALSE(r.plotscaleLineweights);
  EXPECT_TRUE(r.plotdrawViewportsFirst);
  EXPECT_FALSE(r.plotmodelType);
  EXPECT_FALSE(r.plotTransparency);
  EXPECT_EQ(r.plotshadePlot, 2);
  EXPECT_EQ(r.plotshadePlotResLevel, 5);
  EXPECT_EQ(r.plotReservedFlag1, defaults.plotReservedFlag1);
  EXPECT_EQ(r.plotReservedFlag2, defaults.plotReservedFlag2);
  EXPECT_EQ(r.plotShadeDpi, 600);
  EXPECT_TRUE(r.plotVisualStyleId.isNull());
  EXPECT_EQ(r.plotArea, 4);
  // The plot window is held twice, as min and max numbers and as two corner points (LB and RT).
  // Both forms have to describe the same rectangle, here 0,0 to 100,50.
  EXPECT_EQ(r.plotWindowAreaxmin, 0);
  EXPECT_EQ(r.plotWindowAreaymin, 0);
  EXPECT_EQ(r.plotWindowAreaxmax, 100);
  EXPECT_EQ(r.plotWindowAreaymax, 50);
  EXPECT_EQ(r.plotWindowAreaLBX, 0);
  EXPECT_EQ(r.plotWindowAreaLBY, 0);
  EXPECT_EQ(r.plotWindowAreaLBZ, 0);
  EXPECT_EQ(r.plotWindowAreaRTX, 100);
  EXPECT_EQ(r.plotWindowAreaRTY, 50);
  EXPECT_EQ(r.plotWindowAreaRTZ, 0);
  EXPECT_TRUE(r.plotCentered);
  // EXPECT_EQ compares doubles exactly. Values such as 1.5, 2.5 and 7.5 have an exact binary form,
  // so no tolerance is needed.
  EXPECT_EQ(r.plotOrginX, 1.5);
  EXPECT_EQ(r.plotOrginY, 2.5);
  EXPECT_EQ(r.plotPaperMarginsxmin, 7.5);  // left
  EXPECT_EQ(r.plotPaperMarginsymin, 20);   // bottom
  EXPECT_EQ(r.plotPaperMarginsxmax, 7.5);  // right
  EXPECT_EQ(r.plotPaperMarginsymax, 20);   // top
  EXPECT_EQ(r.plotWindowOffsetX, 0);
  EXPECT_EQ(r.plotWindowOffsetY, 0);
  EXPECT_EQ(r.plotpaperWidth, 420);
  EXPECT_EQ(r.plotpaperHeight, 297);
  EXPECT_EQ(r.plotnumerator, 1);
  EXPECT_EQ(r.plotdenominator, 2);
  EXPECT_EQ(r.plotPaperUnits, 1);
  EXPECT_FALSE(r.plotUseStandard);
  EXPECT_EQ(r.plotstdScaleType, 0);
  EXPECT_EQ(r.plostdScale, 1.0);
  EXPECT_EQ(r.plotRotation, 1);
  EXPECT_TRUE(r.plotprintLineweights);
  EXPECT_TRUE(r.plotStyles);
  EXPECT_EQ(r.plotCurrentSheet, OdString(L"monochrome.ctb"));
  EXPECT_EQ(r.plotReservedValue, defaults.plotReservedValue);
  EXPECT_EQ(r.plotSourceName, OdString(L""));
  EXPECT_FALSE(r.plotInBackground);
  EXPECT_EQ(r.plotReservedInt, defaults.plotReservedInt);
  EXPECT_FALSE(r.plotStampOn);
  EXPECT_EQ(r.plotReservedReal1, defaults.plotReservedReal1);
  EXPECT_EQ(r.plotReservedReal2, defaults.plotReservedReal2);
  EXPECT_EQ(r.plotReservedFlag3, defaults.plotReservedFlag3);
  EXPECT_EQ(r.plotReservedFlag4, defaults.plotReservedFlag4);
  EXPECT_EQ(r.plotReservedFlag5, defaults.plotReservedFlag5);

  EXPECT_EQ(r.layoutId, id);
  EXPECT_EQ(r.layoutName, OdString(L"Plan A3"));
  EXPECT_EQ(r.publishOrder, 0);
  // The limits agree with the paper fields above: they span 411 + 9 = 420 by 274.5 + 22.5 = 297.
  // The lower corner is the left margin plus the x origin, 7.5 + 1.5 = 9, and the bottom margin
  // plus the y origin, 20 + 2.5 = 22.5, both negated.
  EXPECT_EQ(r.limitsMin.x, -9);
  EXPECT_EQ(r.limitsMin.y, -22.5);
  EXPECT_EQ(r.limitsMax.x, 411);
  EXPECT_EQ(r.limitsMax.y, 274.5);
  // A minimum above the maximum is the usual form of an empty box, so these extents hold no
  // geometry yet.
  EXPECT_EQ(r.extentsMin.x, 1e20);
  EXPECT_EQ(r.extentsMax.x, -1e20);
  EXPECT_EQ(r.copies, defaults.copies);
  EXPECT_FALSE(r.plotToFile);
  EXPECT_EQ(r.plotFileName, OdString(L""));
}

TEST_F(FixtureRecordTest, NamedPageSetupRecord) {
  OdDbObjectId id;
  // The lookup ignores case: "A3 PDF MONO" finds the setup stored as "A3 PDF mono", and the record
  // read below carries the stored spelling.
  ASSERT_EQ(mivo->getPlotSettingsId(db, L"A3 PDF MONO", id), eOk);
  PlotLayout r;
  ASSERT_EQ(mivo->readPlotLayout(id, r, true), eOk);
  EXPECT_EQ(r.plotsettingName, OdString(L"A3 PDF mono"));
  EXPECT_EQ(r.plotCfgName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(r.plotdenominator, 50);
  EXPECT_TRUE(r.plotUseStandard);
  EXPECT_EQ(r.plotstdScaleType, 26);
  // The factor matches the scale of 1 to 50, 1 / 50 = 0.02. The comparison is exact, so the value
  // read must be the same double as this literal.
  EXPECT_EQ(r.plostdScale, 0.02);
  EXPECT_EQ(r.plotRotation, 3);
  EXPECT_EQ(r.plotOrginX, 3);
  EXPECT_EQ(r.plotWindowAreaxmin, -5);
  EXPECT_EQ(r.plotWindowAreaymax, 56);
  EXPECT_EQ(r.plotshadePlot, 1);
  EXPECT_EQ(r.plotShadeDpi, 150);
  EXPECT_TRUE(r.plotCentered);
  EXPECT_TRUE(r.plotStyles);

  // The second setup names a plotter that is not configured here.
  ASSERT_EQ(mivo->getPlotSettingsId(db, L"A4 plotter color", id), eOk);
  // The same setup is read twice to show what the last argument changes. With false the stored
  // plotter name is kept and the driver name is empty; with true the plotter that cannot be found
  // is replaced by "None". The record r is reused, so a read has to overwrite what the previous
  // one left.
  ASSERT_EQ(mivo->readPlotLayout(id, r, false), eOk);
  EXPECT_EQ(r.plotCfgName, OdString(L"Office Plotter"));
  EXPECT_EQ(r.plotDriverName, OdString(L""));
  EXPECT_EQ(r.plotPaperUnits, 0);
  ASSERT_EQ(mivo->readPlotLayout(id, r, true), eOk);
  EXPECT_EQ(r.plotCfgName, OdString(L"None"));
}

TEST_F(FixtureRecordTest, LayoutsInTabOrderAndPageSetupNames) {
  OdArray<OdDbObjectId> ids;
  ASSERT_EQ(mivo->getLayoutIds(db, 1, ids), eOk);
  OdArray<OdString> names;
  // The names come back in the order of the ids. For a layout this is the layout's own name, not
  // that of its page setup: "Plan A3" is listed although its plotsettingName is empty.
  ASSERT_EQ(mivo->getPlotSettingsNames(ids, names), eOk);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], OdString(L"Layout1"));
  EXPECT_EQ(names[1], OdString(L"Plan A3"));
  EXPECT_EQ(names[2], OdString(L"Detail A4"));

  OdArray<OdDbObjectId> setups;
  // Kind 2 lists the named page setups, where kind 1 above gave the paper layouts without Model.
  ASSERT_EQ(mivo->getPlotSettingsIds(db, 2, setups), eOk);
  OdArray<OdString> setupNames;
  ASSERT_EQ(mivo->getPlotSettingsNames(setups, setupNames), eOk);
  ASSERT_EQ(setupNames.size(), 2u);
  EXPECT_EQ(setupNames[0], OdString(L"A3 PDF mono"));
  EXPECT_EQ(setupNames[1], OdString(L"A4 plotter color"));
  EXPECT_TRUE(mivo->isModelSpace());  // the fixture's header keeps TILEMODE 1
}

TEST_F(FixtureRecordTest, HeaderVariablesOfTheDrawing) {
  struct Case {
    const wchar_t* name;
    int value;
  } ints[] = {{L"DIMZIN", 8}, {L"LUPREC", 3}, {L"PSTYLEMODE", 1}, {L"TILEMODE", 1}, {L"INSUNITS", 4}};
  for (const Case& c : ints) {
    SCOPED_TRACE(vx::WideToUtf8(c.name));
    // No case expects -1, so a call that reports success without storing a value fails the
    // comparison.
    int value = -1;
    EXPECT_EQ(vx::host::GetVarInt(c.name, value), VXRT_NORM);
    EXPECT_EQ(value, c.value);
  }
  // Filling the array with 9 shows that the call really writes the zeros, the third coordinate
  // among them.
  double limmin[3] = {9, 9, 9};
  ASSERT_EQ(vx::host::GetVarPoint(L"LIMMIN", limmin), VXRT_NORM);
  EXPECT_EQ(limmin[0], 0);
  EXPECT_EQ(limmin[2], 0);
  std::wstring name;
  ASSERT_EQ(vx::host::GetVarString(L"DWGNAME", name), VXRT_NORM);
  // The drawing was opened by its full path, but DWGNAME holds the file name alone.
  EXPECT_EQ(name, L"layouts.dxf");
}

}  // namespace
