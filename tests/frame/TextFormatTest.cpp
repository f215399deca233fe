// The paper-size and number texts of the dialogs.
#include <gtest/gtest.h>

#include <string>

#include "ModuleFixture.h"
#include "frame/PaperSizeText.h"
#include "frame/RealText.h"
#include "host/plot_system_service.h"
#include "host/sysvars.h"

namespace {

using vx::test::ModuleTest;

class TextFormatTest : public ModuleTest {
 protected:
  int Dimzin() {
    int value = -1;
    EXPECT_EQ(vx::host::GetVarInt(L"DIMZIN", value), VXRT_NORM);
    return value;
  }
};

TEST_F(TextFormatTest, PaperSizesShowUnitsAndOrientation) {
  struct Case {
    double width, height;
    int units, rotation;
    std::wstring text;
  };
  const Case cases[] = {
      {210, 297, 1, 0, L"210.00 x 297.00 毫米 (纵向)"},
      {210, 297, 1, 1, L"210.00 x 297.00 毫米 (横向)"},
      {210, 297, 1, 2, L"210.00 x 297.00 毫米 (纵向)"},
      {210, 297, 1, 3, L"210.00 x 297.00 毫米 (横向)"},
      {297, 210, 1, 0, L"297.00 x 210.00 毫米 (横向)"},
      {297, 210, 1, 1, L"297.00 x 210.00 毫米 (纵向)"},
      {100, 100, 1, 0, L"100.00 x 100.00 毫米 (纵向)"},
      {210, 297, 0, 0, L"8.27 x 11.69 英寸 (纵向)"},
      {215.9, 279.4, 0, 1, L"8.50 x 11.00 英寸 (横向)"},
      {1600, 1280, 2, 0, L"1600.00 x 1280.00 像素 (横向)"},
      {210, 297, 9, 0, L""},
      {210, 297, -1, 0, L""},
      {210, 297, 1, 4, L""},
      {-1, 297, 1, 0, L""},
      {210, -0.5, 0, 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " units " << c.units << " rotation "
                                    << c.rotation);
    EXPECT_EQ(FormatPaperSizeText(c.width, c.height, c.units, c.rotation).str(), c.text);
  }
}

TEST_F(TextFormatTest, NumbersSwitchToScientificByMagnitude) {
  struct Case {
    double value;
    int precision;
    bool suppressZeros, allowScientific;
    std::wstring text;
  };
  const Case cases[] = {
      {0.5, 4, true, true, L"0.5"},
      {0.5, 4, false, true, L"0.5000"},
      {1e5, 4, true, true, L"1.0000E+05"},
      {-1e6, 2, true, true, L"-1.00E+06"},
      {1e-6, 2, true, true, L"1.00E-06"},
      {0.0, 4, false, true, L"0.0000"},
      {-12.5, 2, false, true, L"-12.50"},
      {-0.25, 4, true, true, L"-0.25"},
      {1e5, 2, false, false, L"100000.00"},
  };
  ASSERT_EQ(vxedSetVarEx(L"DIMZIN", 3), VXRT_NORM);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " precision " << c.precision);
    EXPECT_EQ(FormatRealText(c.value, c.precision, c.suppressZeros, c.allowScientific, 4.0).str(), c.text);
    EXPECT_EQ(Dimzin(), 3);
  }
}

TEST_F(TextFormatTest, DecimalsNeedTheSystemService) {
  RemoveHostService(VxPlotSystemService::kName);
  EXPECT_EQ(FormatRealText(0.5, 4, true, true, 4.0).str(), L"");
  EXPECT_EQ(FormatRealText(1e5, 4, true, true, 4.0).str(), L"1.0000E+05");
}

}  // namespace
