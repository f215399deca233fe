// The rules of single steps, run on a command object of their own: scale and
// offset texts, the rotation the orientation answers give, the paper search,
// the change check of the save step, the shaded-view test and the command's
// place in the UI service.
#include <gtest/gtest.h>

#include <regex>

#include "OdStringPrint.h"
#include "SubPlotFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/result_codes.h"
#include "host/sysvars.h"
#include "plot/SubPlotCmd.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayout.h"
#include "sdk/DbViewport.h"
#include "sdk/DbViewportTableRecord.h"
#include "sdk/DbVisualStyle.h"

namespace vx::test {
namespace {

using namespace subplot;

// Calls single steps of the command directly, with the record filled in by hand, so a case needs
// no run through the prompts before it.
class SubPlotRulesTest : public SubPlotTest {
 protected:
  // A command object on "Plan A3" with its record and the PDF device loaded.
  void Prepare(CVxSubPlotCmd& command) {
    command.m_layoutId = LayoutId(L"Plan A3");
    command.m_record = Stored(L"Plan A3");
    // A failure here returns from Prepare alone; the calling test goes on, already marked as
    // failed.
    ASSERT_TRUE(command.FindDevice(L"DWG To PDF.pc3"));
  }
};

// Text before the separator becomes the numerator (paper), text after it the denominator
// (drawing): "1:100" gives 1 and 100. A lone number has drawing 1, so "2" gives 2 and 1. A
// missing, zero, tiny or non-numeric side refuses the whole text.
TEST_F(SubPlotRulesTest, ScaleTexts) {
  struct Case {
    const wchar_t* text;
    bool accepted;
    double paper, drawing;
    // The scale type expected in the record, as 16 for 1:1 and 17 for 1:2; 0 leaves the type
    // unchecked.
    int standardType;
  };
  const Case cases[] = {
      {L"1=100", true, 1, 100, 0},
      {L"1:100", true, 1, 100, 0},
      {L"1/100", true, 1, 100, 0},
      {L" 1 : 2 ", true, 1, 2, 17},
      {L"2", true, 2, 1, 0},
      {L"1:1", true, 1, 1, 16},
      {L"=5", false},
      {L"", false},
      {L" : 1", false},
      {L"0:1", false},
      {L"1:0", false},
      {L"1e-9:1", false},
      {L"abc", false},
      {L"1:abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.text));
    CVxSubPlotCmd command;
    // No accepted row yields 7 and 9, so a refused text that wrote its numerator would show. The
    // flag starts true because an accepted text has to clear it.
    command.m_record.plotnumerator = 7;
    command.m_record.plotdenominator = 9;
    command.m_record.plotUseStandard = true;
    OdArray<StandardPlotScale> scales;
    GetPlotScaleService()->getStandardScaleNames(scales);
    EXPECT_EQ(command.ParseScale(c.text, scales), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(command.m_record.plotnumerator, c.paper);
      EXPECT_EQ(command.m_record.plotdenominator, c.drawing);
      EXPECT_FALSE(command.m_record.plotUseStandard);
      if (c.standardType) EXPECT_EQ(command.m_record.plotstdScaleType, c.standardType);
    } else {
      EXPECT_EQ(command.m_record.plotnumerator, 7.0) << "a refused text changes nothing";
      EXPECT_TRUE(command.m_record.plotUseStandard);
    }
  }
}

// Goes round in a circle: PromptOffset shows the stored origin as its default, Esc ends the
// prompt, and the numbers cut from its text go through ParseOffset, which must bring the same
// origin back. This holds the two conversions together for each mix of edge setting, unit and
// rotation in the loops.
TEST_F(SubPlotRulesTest, AnOffsetShownIsTheOffsetTypedBack) {
  for (int fromEdge : {0, 1})
    for (int units : {0, 1})
      for (int rotation : {0, 1, 3}) {
        SCOPED_TRACE("PlotOffset " + std::to_string(fromEdge) + ", units " + std::to_string(units) + ", rotation " +
                     std::to_string(rotation));
        user.reset();
        vx::host::SetVarInt(L"PLOTOFFSET", fromEdge);
        CVxSubPlotCmd command;
        PlotLayoutEx& r = command.m_record;
        // The origin and margins are in millimetres. Measured from the paper's edge, the margin is
        // added: 25.4 + 12.7 = 38.1 and 50.8 + 2.54 = 53.34, which divided by 25.4 are 1.5 and 2.1
        // inches.
        r.plotOrginX = 25.4;
        r.plotOrginY = 50.8;
        r.plotPaperMarginsxmin = 12.7;
        r.plotPaperMarginsymin = 2.54;
        r.plotPaperUnits = units;
        r.plotRotation = rotation;
        r.plotArea = 1;
        user.expectPromptCancel(Head(kOffsetPrompt));
        EXPECT_EQ(command.PromptOffset(), VXRT_CANCEL);
        ASSERT_FALSE(user.asked().empty());
        std::wsmatch shown;
        const std::wstring prompt = user.asked().back().text;
        // The first group ends at the comma and the second at ">", so the default must have the
        // form <x,y> with no comma inside either number.
        ASSERT_TRUE(std::regex_search(prompt, shown, std::wregex(L"<([^,>]+),([^>]+)>"))) << vx::WideToUtf8(prompt);
        const std::wstring typed = shown[1].str() + L"," + shown[2].str();
        // Inches from the paper's edge, unturned: (1.5, 2.1); millimetres: (38.1, 53.34).
        // The drawing's DIMZIN drops trailing zeros.
        if (fromEdge && rotation == 0) EXPECT_EQ(typed, units == 0 ? L"1.5,2.1" : L"38.1,53.34");
        // Cleared so that the checks below can't pass on the values set before the prompt.
        r.plotOrginX = r.plotOrginY = 0;
        ASSERT_TRUE(command.ParseOffset(typed.c_str()));
        EXPECT_NEAR(r.plotOrginX, 25.4, 1e-9);
        EXPECT_NEAR(r.plotOrginY, 50.8, 1e-9);
      }
}

// Letter case and a leading underscore make no difference, and both "CEN" and "Centered" count,
// but "Cx" does not. In area 5 even a plain "c" is refused.
TEST_F(SubPlotRulesTest, CentringAnswers) {
  struct Case {
    const wchar_t* answer;
    int area;
    bool centred;
  };
  const Case cases[] = {{L"c", 1, true},   {L"CEN", 1, true},  {L"Center", 1, true},
                        {L"_C", 1, true},  {L"_cen", 1, true}, {L"Centered", 1, true},
                        {L"Cx", 1, false}, {L"c", 5, false},   {L"10,10", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.answer) + " in area " + std::to_string(c.area));
    user.reset();
    CVxSubPlotCmd command;
    command.m_record.plotArea = c.area;
    command.m_record.plotCentered = false;
    // "10,10" is neither centred nor refused: it is a valid offset, so the command moves on with
    // plotCentered still false.
    const bool refused = !c.centred && std::wstring(c.answer) != L"10,10";
    user.expectPrompt(Head(kOffsetPrompt), c.answer);
    if (refused)
      user.expectPromptCancel(Head(kOffsetPrompt));
    else
      user.expectPromptCancel(Head(kPlotWithStylesPrompt));
    // PromptOffset carries on into the next prompt by itself. A refused answer brings the offset
    // prompt again, an accepted one the plot styles prompt; the scripted Esc there stops the
    // chain, and finish() checks that the expected one was reached.
    command.PromptOffset();
    user.finish();
    EXPECT_EQ(command.m_record.plotCentered, c.centred);
  }
}

// The rotation counts quarter turns. It is 0 when the orientation asked for matches the paper's
// own shape and 1 when it doesn't; upside down adds 2. Landscape on 210 x 297 paper is 1, and
// turned upside down 1 + 2 = 3.
TEST_F(SubPlotRulesTest, OrientationAnswersGiveTheRotation) {
  struct Case {
    bool tallPaper;
    const wchar_t* orientation;
    const wchar_t* upsideDown;
    int rotation;
  };
  const Case cases[] = {{true, L"Portrait", L"No", 0},    {true, L"Landscape", L"No", 1},
                        {true, L"Portrait", L"Yes", 2},   {true, L"Landscape", L"Yes", 3},
                        {false, L"Portrait", L"No", 1},   {false, L"Landscape", L"No", 0},
                        {false, L"Landscape", L"Yes", 2}, {false, L"Portrait", L"Yes", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tallPaper ? "tall paper, " : "wide paper, ") + vx::WideToUtf8(c.orientation) + ", " +
                 vx::WideToUtf8(c.upsideDown));
    user.reset();
    CVxSubPlotCmd command;
    command.m_record.plotpaperWidth = c.tallPaper ? 210 : 297;
    command.m_record.plotpaperHeight = c.tallPaper ? 297 : 210;
    user.expectPrompt(Head(kOrientationPrompt), c.orientation);
    user.expectPrompt(Head(kUpsideDownPrompt), c.upsideDown);
    // This bare command goes on to the model area prompt, whereas the detailed chain on "Plan A3"
    // asks for the paper area.
    user.expectPromptCancel(Head(kModelAreaPrompt));
    EXPECT_EQ(command.PromptOrientation(), VXRT_CANCEL);
    user.finish();
    EXPECT_EQ(command.m_record.plotRotation, c.rotation);
  }
}

// SelectRecordPaper has two results to check: the name of the paper it picks and the orientation
// it leaves in the device mode. A record of 841 x 594 finds the 594 x 841 sheet by swapping the
// sides, which makes the device mode landscape. When nothing fits, the expected name is the first
// paper's.
TEST_F(SubPlotRulesTest, TheRecordsPaperAmongTheDevicesPapers) {
  struct Case {
    const char* name;
    double width, height;
    const wchar_t* desc;
    const wchar_t* shown;
    short orientation;  // of the device mode afterwards (portrait before)
  };
  const Case cases[] = {
      {"same size and margins", 210, 297, L"ISO_A4_(210.00_x_297.00_MM)", L"ISO A4 (210.00 x 297.00 毫米)",
       DMORIENT_PORTRAIT},
      // The device's portrait A1 made current, then turned for the record.
      {"only turned on the device", 841, 594, L"", L"ISO A1 (594.00 x 841.00 毫米)", DMORIENT_LANDSCAPE},
      {"upright before turned", 420, 297, L"", L"ISO A3 (420.00 x 297.00 毫米)", DMORIENT_LANDSCAPE},
      {"a device paper number", 1, 1, L"USER14", L"ANSI A (8.50 x 11.00 英寸)", DMORIENT_PORTRAIT},
      // The engine's drivers are all its own (HDI): no custom entry, the first paper.
      {"a paper the device lacks", 500, 300, L"", L"ISO A0 (841.00 x 1189.00 毫米)", DMORIENT_PORTRAIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVxSubPlotCmd command;
    // Loads the device first, since its papers and its device mode are what the search works on.
    Prepare(command);
    PlotLayoutEx& r = command.m_record;
    r.plotpaperWidth = c.width;
    r.plotpaperHeight = c.height;
    r.plotpaperDesc = c.desc;
    r.plotPaperMarginsxmin = r.plotPaperMarginsxmax = r.plotPaperMarginsymin = r.plotPaperMarginsymax = 5;
    // Replaces the row's 1 x 1 with the real sheet in millimetres: 8.5 x 25.4 = 215.9 and 11 x
    // 25.4 = 279.4.
    if (OdString(c.desc) == L"USER14") r.plotpaperWidth = 215.9, r.plotpaperHeight = 279.4;
    // Starting from portrait, a landscape result can come from nothing but the call below.
    command.m_config.m_pDevmode->dmOrientation = DMORIENT_PORTRAIT;
    EXPECT_EQ(command.SelectRecordPaper(), OdString(c.shown));
    EXPECT_EQ(command.m_config.m_pDevmode->dmOrientation, c.orientation);
  }
}

// Device and style table names are compared without regard to case, and the paper name doesn't
// count at all. Numbers have a narrow tolerance: 1e-12 on the origin passes as equal, while 1e-9
// on the paper width is already a change.
TEST_F(SubPlotRulesTest, WhatCountsAsAChangeAgainstTheLayout) {
  struct Case {
    const char* name;
    void (*edit)(PlotLayout&);
    bool differs;
  };
  const Case cases[] = {
      {"nothing", [](PlotLayout&) {}, false},
      {"device in another case", [](PlotLayout& r) { r.plotCfgName = L"dwg to pdf.PC3"; }, false},
      {"device", [](PlotLayout& r) { r.plotCfgName = L"Office Plotter.pc3"; }, true},
      {"paper width", [](PlotLayout& r) { r.plotpaperWidth += 1e-9; }, true},
      {"window of a window plot", [](PlotLayout& r) { r.plotWindowAreaxmax += 1; }, true},
      {"window of an extents plot", [](PlotLayout& r) { r.plotArea = 1, r.plotWindowAreaxmax += 1; }, true},
      {"origin within tolerance", [](PlotLayout& r) { r.plotOrginX += 1e-12; }, false},
      {"origin", [](PlotLayout& r) { r.plotOrginX += 0.5; }, true},
      {"style table in another case", [](PlotLayout& r) { r.plotCurrentSheet = L"MONOCHROME.CTB"; }, false},
      {"paper name", [](PlotLayout& r) { r.plotpaperDesc = L"Other"; }, false},
      {"hidden", [](PlotLayout& r) { r.plotHidden = !r.plotHidden; }, true},
      {"shade dpi", [](PlotLayout& r) { r.plotShadeDpi = 300; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVxSubPlotCmd command;
    command.m_record = Stored(L"Plan A3");
    command.m_record.plotCurrentSheet = L"monochrome.ctb";
    // Copied after the style table is set and before the edit, so the row's edit is the sole
    // difference between the two records.
    PlotLayout stored = command.m_record;
    c.edit(command.m_record);
    // "window of an extents plot" changed the area too: it differs by the area.
    EXPECT_EQ(command.DiffersFromLayout(stored), c.differs);
  }
}

TEST_F(SubPlotRulesTest, AFailedSaveEndsWithoutPlotting) {
  CVxSubPlotCmd command;
  Prepare(command);
  // Prepare has set a valid id, so it is cleared afterwards; with a null id the save has no layout
  // to write to.
  command.m_layoutId = OdDbObjectId();
  user.expectPrompt(Head(kSavePrompt), L"Yes");
  // No proceed prompt is scripted: after the failed save the command has to end on its own with
  // the error code.
  EXPECT_EQ(command.PromptSaveChanges(), VXRT_ERROR);
  EXPECT_TRUE(host->handOffs.empty());
}

// The view's style lives in different objects: on the model tab in the active viewport's table
// record, on a layout tab in the viewport entities. Both wireframe types count as unshaded;
// hidden, conceptual and realistic count as shaded.
TEST_F(SubPlotRulesTest, ShadedViews) {
  // Adds a visual style of the given type to the drawing's dictionary and returns its id, because
  // viewports refer to a style by id. The type's number is part of the key, so the rows don't
  // replace each other's entries.
  auto style = [this](OdDbVisualStyle::Type type) {
    OdDbDictionaryPtr styles =
        OdDbDictionary::cast(db->getVisualStyleDictionaryId(true).openObject(OdDb::kForWrite).get());
    OdDbVisualStylePtr visualStyle = OdDbVisualStyle::createObject();
    visualStyle->setType(type);
    return styles->setAt(OdString(L"style") + OdString(std::to_wstring(type).c_str()), visualStyle.get());
  };
  struct Case {
    const char* name;
    bool modelTab;
    int viewport;  // CVPORT on a layout tab
    OdDbVisualStyle::Type type;
    bool shaded;
  };
  const Case cases[] = {{"model tab, 2D wireframe", true, 2, OdDbVisualStyle::k2DWireframe, false},
                        {"model tab, realistic", true, 2, OdDbVisualStyle::kRealistic, true},
                        {"floating viewport, conceptual", false, 2, OdDbVisualStyle::kConceptual, true},
                        {"paper space, 3D wireframe", false, 1, OdDbVisualStyle::kWireframe, false},
                        {"paper space, hidden", false, 1, OdDbVisualStyle::kHidden, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db->setCurrentLayout(OdString(c.modelTab ? L"Model" : L"Plan A3"));
    // Set after the tab is switched, as CVPORT numbers the viewports of the current tab.
    vx::host::SetVarInt(L"CVPORT", c.viewport);
    const OdDbObjectId id = style(c.type);
    if (c.modelTab) {
      OdDbViewportTableRecordPtr tiled =
          OdDbViewportTableRecord::cast(db->activeViewportId().openObject(OdDb::kForWrite).get());
      ASSERT_FALSE(tiled.isNull());
      tiled->setVisualStyle(id);
    } else {
      OdDbLayoutPtr layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
      // Each viewport of the layout gets the style, so the expected result doesn't depend on how
      // CVPORT maps to an entity.
      for (const OdDbObjectId& viewport : layout->getViewportArray()) {
        OdDbViewportPtr entity = OdDbViewport::cast(viewport.openObject(OdDb::kForWrite).get());
        if (!entity.isNull()) entity->setVisualStyle(id);
      }
    }
    EXPECT_EQ(IsShadedView(), c.shaded);
  }
}

TEST_F(SubPlotRulesTest, TheUiServiceRunsItAsCommand14WithItsFixedResult) {
  user.expectPromptCancel(Head(kDetailedPrompt));
  // Esc makes RunSubPlotCmd return VXRT_CANCEL, but Execute still answers VXRT_NORM, so its
  // callers can't tell a cancelled plot from a finished one by the result.
  EXPECT_EQ(service->Execute(14), VXRT_NORM);
  EXPECT_TRUE(host->handOffs.empty());
}

}  // namespace
}  // namespace vx::test
