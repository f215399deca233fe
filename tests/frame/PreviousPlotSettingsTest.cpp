/*
 * Saves plot settings to the registry and loads them back, checking the stored form, the fields
 * covered and the cases in which loading refuses. A record's plotmodelType chooses between two
 * separate sets, one for model space and one for layouts, both when saving and when loading. Most
 * tests start from DistinctRecord, save it, sometimes damage single values through the fixture's
 * helpers, and then load into a fresh PlotLayout. A load that returns false must leave the
 * record's device name alone. Loading may also correct the plot window from its picked corners, so
 * test data has to keep the two in agreement unless that is the point.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ModuleFixture.h"
#include "frame/PreviousPlotSettings.h"
#include "host/profiles.h"
#include "mfc/atlbase.h"
#include "win32/registry.h"

namespace {

using vx::test::ModuleTest;

// Every remembered field set apart from its default and from the others.
PlotLayoutEx DistinctRecord(bool model) {
  PlotLayoutEx r;
  r.plotsettingName = L"Setup A";
  r.plotCfgName = L"DWG To PDF.pc3";
  r.plotViewName = L"North";
  r.plotmodelType = model;
  r.plotpaperDesc = L"ISO_A3_(420.00_x_297.00_MM)";
  // Fractions such as .25 and .5 are exact in binary, so their decimal text is predictable. Height
  // and width differ, so swapping them would show.
  r.plotpaperHeight = 297.25;
  r.plotpaperWidth = 420.5;
  r.plotPaperUnits = 2;
  r.plotPaperMarginsxmin = 1.25;
  r.plotPaperMarginsymin = 2.25;
  r.plotPaperMarginsxmax = 3.25;
  r.plotPaperMarginsymax = 4.25;
  r.plotCentered = true;
  r.plotOrginX = -5.5;
  r.plotOrginY = 6.5;
  r.plotstdScaleType = 27;
  r.plotUseStandard = true;
  r.plotdenominator = 100.0;
  r.plotnumerator = 2.0;
  r.plotscaleLineweights = true;
  // Deliberately not numerator over denominator, which would be 2 / 100 = 0.02: the scale must be
  // stored by itself, not worked out from the other two.
  r.plostdScale = 0.01;
  r.plotRotation = 3;
  r.plotArea = 4;
  r.plotWindowAreaxmin = 11;
  r.plotWindowAreaymin = 12;
  r.plotWindowAreaxmax = 13;
  r.plotWindowAreaymax = 14;
  // The corners repeat the window, 11, 12 and 13, 14. Were they different, loading would replace
  // the window by the corners' one, and the comparison field by field would fail.
  r.plotWindowAreaLBX = 11;
  r.plotWindowAreaLBY = 12;
  r.plotWindowAreaLBZ = 0.5;
  r.plotWindowAreaRTX = 13;
  r.plotWindowAreaRTY = 14;
  r.plotWindowAreaRTZ = 0.75;
  r.plotCurrentSheet = L"monochrome.ctb";
  r.plotshowPlotStyles = true;
  r.plotViewportBorders = true;
  r.plotshadePlot = 2;
  r.plotshadePlotResLevel = 3;
  r.plotprintLineweights = true;
  r.plotStyles = true;
  r.plotdrawViewportsFirst = true;
  r.plotHidden = true;
  r.plotTransparency = true;
  // Not remembered.
  r.plotPortName = L"FILE:";
  // These are set too, so that a field wrongly remembered would come back different from a fresh
  // record's.
  r.plotShadeDpi = 300;
  r.plotReservedInt = 9;
  r.plotWindowOffsetX = 7;
  r.plotStampOn = true;
  r.plotInBackground = true;
  // No test compares this field after loading; the count of values in the key is what shows that
  // it is not written.
  r.copies = 4;
  return r;
}

using Stored = std::variant<std::wstring, DWORD>;

// The type held by the variant is also the expected registry type: a string means REG_SZ, a DWORD
// means REG_DWORD. Doubles are kept as text with fifteen decimals, so 297.25 reads
// 297.250000000000000. Flags are the text True, except plotTransparency, which is the number 1.
struct StoredValue {
  const wchar_t* name;
  Stored value;
};

// What the registry holds after saving DistinctRecord, in the order written.
const StoredValue kStored[] = {
    {L"plotsettingName", L"Setup A"},
    {L"plotCfgName", L"DWG To PDF.pc3"},
    {L"plotViewName", L"North"},
    {L"plotmodelType", L"True"},
    {L"plotpaperDesc", L"ISO_A3_(420.00_x_297.00_MM)"},
    {L"plotpaperHeight", L"297.250000000000000"},
    {L"plotpaperWidth", L"420.500000000000000"},
    {L"plotPaperUnits", DWORD{2}},
    {L"plotPaperMarginsxmin", L"1.250000000000000"},
    {L"plotPaperMarginsymin", L"2.250000000000000"},
    {L"plotPaperMarginsxmax", L"3.250000000000000"},
    {L"plotPaperMarginsymax", L"4.250000000000000"},
    {L"plotCentered", L"True"},
    {L"plotOrginX", L"-5.500000000000000"},
    {L"plotOrginY", L"6.500000000000000"},
    {L"plotstdScaleType", DWORD{27}},
    {L"plotUseStandard", L"True"},
    {L"plotdenominator", L"100.000000000000000"},
    {L"plotnumerator", L"2.000000000000000"},
    {L"plotscaleLineweights", L"True"},
    {L"plostdScale", L"0.010000000000000"},
    {L"plotRotation", DWORD{3}},
    {L"plotArea", DWORD{4}},
    {L"plotWindowAreaxmin", L"11.000000000000000"},
    {L"plotWindowAreaymin", L"12.000000000000000"},
    {L"plotWindowAreaxmax", L"13.000000000000000"},
    {L"plotWindowAreaymax", L"14.000000000000000"},
    {L"plotWindowAreaLBX", L"11.000000000000000"},
    {L"plotWindowAreaLBY", L"12.000000000000000"},
    {L"plotWindowAreaLBZ", L"0.500000000000000"},
    {L"plotWindowAreaRTX", L"13.000000000000000"},
    {L"plotWindowAreaRTY", L"14.000000000000000"},
    {L"plotWindowAreaRTZ", L"0.750000000000000"},
    {L"plotCurrentSheet", L"monochrome.ctb"},
    {L"plotshowPlotStyles", L"True"},
    {L"plotViewportBorders", L"True"},
    {L"plotshadePlot", DWORD{2}},
    {L"plotshadePlotResLevel", DWORD{3}},
    {L"plotprintLineweights", L"True"},
    {L"plotStyles", L"True"},
    {L"plotdrawViewportsFirst", L"True"},
    {L"plotHidden", L"True"},
    {L"plotTransparency", DWORD{1}},
};

class PreviousPlotSettingsTest : public ModuleTest {
 protected:
  // The raw key below the profile, opened read-only.
  CRegKey OpenStoredKey(bool model) {
    // The wrapper serves just to find the path. Reading through the raw key shows the actual value
    // types. EXPECT is used since ASSERT needs a function returning void.
    CVxEdRegistry key;
    EXPECT_TRUE(OpenPreviousPlotSettingsKey(key, model));
    CRegKey raw;
    EXPECT_EQ(raw.Open(HKEY_CURRENT_USER, key.Path(), KEY_READ), ERROR_SUCCESS);
    return raw;
  }
  void DeleteStored(bool model, const wchar_t* name) {
    CVxEdRegistry key;
    ASSERT_TRUE(OpenPreviousPlotSettingsKey(key, model));
    CRegKey raw;
    // Without an access argument CRegKey asks for read and write access, which DeleteValue needs;
    // the KEY_READ used above would not do.
    ASSERT_EQ(raw.Open(HKEY_CURRENT_USER, key.Path()), ERROR_SUCCESS);
    ASSERT_EQ(raw.DeleteValue(name), ERROR_SUCCESS);
  }
  // Replaces one value after a save, leaving the rest of the set intact. The text is written as
  // given, so it may be something that is no number.
  void WriteText(bool model, const wchar_t* name, const wchar_t* text) {
    CVxEdRegistry key;
    ASSERT_TRUE(OpenPreviousPlotSettingsKey(key, model));
    ASSERT_EQ(key.WriteString(name, text), ERROR_SUCCESS);
  }
};

TEST_F(PreviousPlotSettingsTest, EveryValueIsStoredWithItsType) {
  ASSERT_TRUE(SavePreviousPlotSettings(DistinctRecord(true)));
  CRegKey raw = OpenStoredKey(true);
  // Counts the rows checked, to be compared with the number of values in the key.
  DWORD index = 0;
  for (const StoredValue& stored : kStored) {
    // Copies the name character by character into a narrow string, which is enough for these plain
    // ASCII names.
    SCOPED_TRACE(testing::Message() << std::string(stored.name, stored.name + std::wcslen(stored.name)));
    DWORD type = 0;
    ULONG bytes = 0;
    // With a null buffer the query returns only the type and size, so the type can be checked
    // before choosing how to read the value.
    ASSERT_EQ(raw.QueryValue(stored.name, &type, nullptr, &bytes), ERROR_SUCCESS);
    if (const auto* text = std::get_if<std::wstring>(&stored.value)) {
      EXPECT_EQ(type, REG_SZ);
      wchar_t buffer[300] = {};
      // On input the room in the buffer, in characters rather than bytes; the call overwrites it
      // with the length.
      ULONG chars = 300;
      ASSERT_EQ(raw.QueryStringValue(stored.name, buffer, &chars), ERROR_SUCCESS);
      EXPECT_EQ(std::wstring(buffer), *text);
    } else {
      EXPECT_EQ(type, REG_DWORD);
      DWORD number = 0;
      ASSERT_EQ(raw.QueryDWORDValue(stored.name, number), ERROR_SUCCESS);
      EXPECT_EQ(number, std::get<DWORD>(stored.value));
    }
    ++index;
  }
  // Nothing else is written.
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // All 43 rows were found above, so an equal count leaves no room for an extra value.
  EXPECT_EQ(values, index);
}

TEST_F(PreviousPlotSettingsTest, LoadingGivesBackEveryRememberedFieldAndOnlyThose) {
  // Saved as a layout record because the fresh PlotLayout below asks for the layout set; a model
  // record would not be found by it.
  const PlotLayoutEx saved = DistinctRecord(false);
  ASSERT_TRUE(SavePreviousPlotSettings(saved));
  PlotLayout loaded;
  ASSERT_TRUE(LoadPreviousPlotSettings(loaded));
  EXPECT_EQ(loaded.plotsettingName, saved.plotsettingName);
  EXPECT_EQ(loaded.plotCfgName, saved.plotCfgName);
  EXPECT_EQ(loaded.plotViewName, saved.plotViewName);
  EXPECT_EQ(loaded.plotmodelType, saved.plotmodelType);
  EXPECT_EQ(loaded.plotpaperDesc, saved.plotpaperDesc);
  // Doubles pass through decimal text, so the comparison allows for a rounding difference in the
  // last digits, as with 0.01, which has no exact binary form.
  EXPECT_DOUBLE_EQ(loaded.plotpaperHeight, saved.plotpaperHeight);
  EXPECT_DOUBLE_EQ(loaded.plotpaperWidth, saved.plotpaperWidth);
  EXPECT_EQ(loaded.plotPaperUnits, saved.plotPaperUnits);
  EXPECT_DOUBLE_EQ(loaded.plotPaperMarginsxmin, saved.plotPaperMarginsxmin);
  EXPECT_DOUBLE_EQ(loaded.plotPaperMarginsymin, saved.plotPaperMarginsymin);
  EXPECT_DOUBLE_EQ(loaded.plotPaperMarginsxmax, saved.plotPaperMarginsxmax);
  EXPECT_DOUBLE_EQ(loaded.plotPaperMarginsymax, saved.plotPaperMarginsymax);
  EXPECT_EQ(loaded.plotCentered, saved.plotCentered);
  EXPECT_DOUBLE_EQ(loaded.plotOrginX, saved.plotOrginX);
  EXPECT_DOUBLE_EQ(loaded.plotOrginY, saved.plotOrginY);
  EXPECT_EQ(loaded.plotstdScaleType, saved.plotstdScaleType);
  EXPECT_EQ(loaded.plotUseStandard, saved.plotUseStandard);
  EXPECT_DOUBLE_EQ(loaded.plotdenominator, saved.plotdenominator);
  EXPECT_DOUBLE_EQ(loaded.plotnumerator, saved.plotnumerator);
  EXPECT_EQ(loaded.plotscaleLineweights, saved.plotscaleLineweights);
  EXPECT_DOUBLE_EQ(loaded.plostdScale, saved.plostdScale);
  EXPECT_EQ(loaded.plotRotation, saved.plotRotation);
  EXPECT_EQ(loaded.plotArea, saved.plotArea);
  // Unchanged because the saved corners agree with the window; the correction has its own test
  // below.
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaxmin, saved.plotWindowAreaxmin);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaymin, saved.plotWindowAreaymin);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaxmax, saved.plotWindowAreaxmax);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaymax, saved.plotWindowAreaymax);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaLBX, saved.plotWindowAreaLBX);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaLBY, saved.plotWindowAreaLBY);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaLBZ, saved.plotWindowAreaLBZ);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaRTX, saved.plotWindowAreaRTX);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaRTY, saved.plotWindowAreaRTY);
  EXPECT_DOUBLE_EQ(loaded.plotWindowAreaRTZ, saved.plotWindowAreaRTZ);
  EXPECT_EQ(loaded.plotCurrentSheet, saved.plotCurrentSheet);
  EXPECT_EQ(loaded.plotshowPlotStyles, saved.plotshowPlotStyles);
  EXPECT_EQ(loaded.plotViewportBorders, saved.plotViewportBorders);
  EXPECT_EQ(loaded.plotshadePlot, saved.plotshadePlot);
  EXPECT_EQ(loaded.plotshadePlotResLevel, saved.plotshadePlotResLevel);
  EXPECT_EQ(loaded.plotprintLineweights, saved.plotprintLineweights);
  EXPECT_EQ(loaded.plotStyles, saved.plotStyles);
  EXPECT_EQ(loaded.plotdrawViewportsFirst, saved.plotdrawViewportsFirst);
  EXPECT_EQ(loaded.plotHidden, saved.plotHidden);
  EXPECT_EQ(loaded.plotTransparency, saved.plotTransparency);

  // What is not remembered must keep the value of a fresh record, although the saved one had
  // others.
  const PlotLayout defaults;
  EXPECT_EQ(loaded.plotPortName, defaults.plotPortName);
  EXPECT_EQ(loaded.plotShadeDpi, defaults.plotShadeDpi);
  EXPECT_EQ(loaded.plotReservedInt, defaults.plotReservedInt);
  EXPECT_DOUBLE_EQ(loaded.plotWindowOffsetX, defaults.plotWindowOffsetX);
  EXPECT_EQ(loaded.plotStampOn, defaults.plotStampOn);
  EXPECT_EQ(loaded.plotInBackground, defaults.plotInBackground);
}

TEST_F(PreviousPlotSettingsTest, TheRecordsSpaceChoosesTheSet) {
  // Only the model set exists at first, so a layout record finds nothing to load and keeps its
  // device name.
  ASSERT_TRUE(SavePreviousPlotSettings(DistinctRecord(true)));
  PlotLayout layout;
  layout.plotmodelType = false;
  layout.plotCfgName = L"kept";
  EXPECT_FALSE(LoadPreviousPlotSettings(layout));
  EXPECT_EQ(layout.plotCfgName, OdString(L"kept"));

  // Another device name under the other set. Each record must then get its own back, which shows
  // that the second save did not overwrite the first.
  PlotLayoutEx second = DistinctRecord(false);
  second.plotCfgName = L"Layout device.pc3";
  ASSERT_TRUE(SavePreviousPlotSettings(second));
  PlotLayout model;
  model.plotmodelType = true;
  ASSERT_TRUE(LoadPreviousPlotSettings(model));
  EXPECT_EQ(model.plotCfgName, OdString(L"DWG To PDF.pc3"));
  ASSERT_TRUE(LoadPreviousPlotSettings(layout));
  EXPECT_EQ(layout.plotCfgName, OdString(L"Layout device.pc3"));
}

TEST_F(PreviousPlotSettingsTest, AStoredPaperWithoutAPositiveSizeOffersNothing) {
  struct Case {
    const char* name;
    const wchar_t* width;   // null: not stored
    const wchar_t* height;
  };
  // One dimension is bad in each row while the other is positive, so either alone must be enough
  // to refuse. Text that is no number and a missing value count like a size that is not positive.
  const Case cases[] = {
      {"zero width", L"0.000000000000000", L"297.0"}, {"negative height", L"210.0", L"-1.0"},
      {"unparseable width", L"abc", L"297.0"},        {"missing height", L"210.0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings key lies below the profile, so both are put back to their starting state; a
    // value damaged in one row cannot reach the next.
    vx::win32::ResetRegistry();
    vx::host::ResetProfiles();
    PlotLayoutEx stored = DistinctRecord(false);
    // A complete set is saved first, so the paper size is the only reason left for refusing.
    ASSERT_TRUE(SavePreviousPlotSettings(stored));
    WriteText(false, L"plotpaperWidth", c.width);
    if (c.height) WriteText(false, L"plotpaperHeight", c.height);
    else DeleteStored(false, L"plotpaperHeight");
    PlotLayout record;
    // A marker: the refusal has to come before the device name is filled in from the stored set.
    record.plotCfgName = L"untouched";
    EXPECT_FALSE(LoadPreviousPlotSettings(record));
    EXPECT_EQ(record.plotCfgName, OdString(L"untouched"));
  }
}

TEST_F(PreviousPlotSettingsTest, WithoutAProfileNothingIsSavedOrLoaded) {
  // With no profile there is no key to open, and both directions report this by returning false.
  vx::host::SetProfiles({});
  EXPECT_FALSE(SavePreviousPlotSettings(DistinctRecord(false)));
  PlotLayout record;
  EXPECT_FALSE(LoadPreviousPlotSettings(record));
}

// A stored window that no longer matches its picked corners in the current
// view is replaced by the corners' window, unless that one is degenerate.
TEST_F(PreviousPlotSettingsTest, TheWindowFollowsItsPickedCorners) {
  struct Case {
    const char* name;
    double window[4];   // xmin ymin xmax ymax as stored
    double corners[4];  // LB x y, RT x y
    double expected[4];
  };
  // Within 0.1, 10.05 against a corner at 10 is off by 0.05, so the stored 10.05 stays and is not
  // snapped to 10. Drifted, 0 against 10 is too far, so the corners' window is taken. Corners
  // picked from top right to bottom left, 50, 60 and 10, 10, are put in order on each axis. The
  // degenerate pair has x = 5 twice, a width of 0, so the stored window stays although it does not
  // match.
  const Case cases[] = {
      {"matching", {10, 10, 50, 60}, {10, 10, 50, 60}, {10, 10, 50, 60}},
      {"within 0.1", {10.05, 10, 50, 59.95}, {10, 10, 50, 60}, {10.05, 10, 50, 59.95}},
      {"drifted", {0, 0, 100, 100}, {10, 10, 50, 60}, {10, 10, 50, 60}},
      {"corners given the other way round", {0, 0, 100, 100}, {50, 60, 10, 10}, {10, 10, 50, 60}},
      {"degenerate corners", {0, 0, 100, 100}, {5, 5, 5, 40}, {0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other fields keep their distinct values; above all the paper size stays positive,
    // without which loading would refuse before it came to the window.
    PlotLayoutEx stored = DistinctRecord(false);
    stored.plotWindowAreaxmin = c.window[0];
    stored.plotWindowAreaymin = c.window[1];
    stored.plotWindowAreaxmax = c.window[2];
    stored.plotWindowAreaymax = c.window[3];
    stored.plotWindowAreaLBX = c.corners[0];
    stored.plotWindowAreaLBY = c.corners[1];
    stored.plotWindowAreaRTX = c.corners[2];
    stored.plotWindowAreaRTY = c.corners[3];
    // No reset is needed between rows, as each save rewrites the window and the corners.
    ASSERT_TRUE(SavePreviousPlotSettings(stored));
    PlotLayout loaded;
    ASSERT_TRUE(LoadPreviousPlotSettings(loaded));
    // All four sides are compared, so a correction that mixed up the axes or replaced just one
    // corner would be noticed.
    EXPECT_DOUBLE_EQ(loaded.plotWindowAreaxmin, c.expected[0]);
    EXPECT_DOUBLE_EQ(loaded.plotWindowAreaymin, c.expected[1]);
    EXPECT_DOUBLE_EQ(loaded.plotWindowAreaxmax, c.expected[2]);
    EXPECT_DOUBLE_EQ(loaded.plotWindowAreaymax, c.expected[3]);
  }
}

}  // namespace
