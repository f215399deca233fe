#include <gtest/gtest.h>

#include <string>

#include "PlatformFixture.h"
#include "base/Utf.h"
#include "host/conversions.h"
#include "host/sysvars.h"

namespace {

class ConversionTest : public vx::test::PlatformFixture {};

TEST_F(ConversionTest, RealToStringByUnitPrecisionAndDimzin) {
  struct Case {
    double value;
    int unit;
    int precision;
    short dimzin;
    std::wstring text;
  } cases[] = {
      {15.5, 2, 4, 0, L"15.5000"},
      {15.5, 2, 4, 8, L"15.5"},
      {15.0, 2, 4, 8, L"15"},
      {0.5, 2, 2, 4, L".50"},
      {0.5, 2, 2, 12, L".5"},
      {0.0, 2, 4, 8, L"0"},
      {0.0, 2, 4, 12, L"0"},
      {-0.00001, 2, 2, 0, L"0.00"},  // shown as zero: no sign
      {-3.14159, 2, 3, 0, L"-3.142"},
      {2.5, 2, 0, 0, L"3"},
      {1234.5, 1, 4, 0, L"1.2345E+03"},
      {1500.0, 1, 4, 8, L"1.5E+03"},
      {0.5, 1, 2, 0, L"5.00E-01"},
      {15.5, 3, 2, 0, L"1'-3.50\""},
      {15.5, 3, 2, 8, L"1'-3.5\""},
      {11.999, 3, 2, 0, L"1'-0.00\""},  // the inches round up into a foot
      {15.5, 4, 4, 0, L"1'-3 1/2\""},
      {12.0, 4, 4, 0, L"1'-0\""},
      {0.5, 4, 4, 0, L"0'-0 1/2\""},
      {15.5, 5, 4, 0, L"15 1/2"},
      {0.25, 5, 4, 0, L"1/4"},
      {2.999, 5, 2, 0, L"3"},
      {-2.5, 5, 1, 0, L"-2 1/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " precision " << c.precision << " dimzin "
                                    << c.dimzin);
    ASSERT_EQ(vxedSetVarEx(L"DIMZIN", c.dimzin), VXRT_NORM);
    wchar_t text[64];
    ASSERT_EQ(vxdbRToS(c.value, c.unit, c.precision, text), VXRT_NORM);
    EXPECT_EQ(std::wstring(text), c.text);
  }
}

TEST_F(ConversionTest, CurrentUnitsAndErrors) {
  wchar_t text[64];
  ASSERT_EQ(vxdbRToS(1.23456, -1, -1, text), VXRT_NORM);  // LUNITS 2, LUPREC 4
  EXPECT_EQ(std::wstring(text), L"1.2346");
  ASSERT_EQ(vxedSetVarEx(L"LUNITS", 5), VXRT_NORM);
  ASSERT_EQ(vxedSetVarEx(L"LUPREC", 3), VXRT_NORM);
  ASSERT_EQ(vxdbRToS(2.375, -1, -1, text), VXRT_NORM);
  EXPECT_EQ(std::wstring(text), L"2 3/8");

  EXPECT_EQ(vxdbRToS(1.0, 6, 2, text), VXRT_ERROR);
  EXPECT_EQ(vxdbRToS(1.0, 0, 2, text), VXRT_ERROR);
  EXPECT_EQ(vxdbRToS(1.0, 2, -2, text), VXRT_ERROR);
  wchar_t small[4] = L"xyz";
  EXPECT_EQ(vxdbRToS(15.5, 2, 4, small), VXRT_ERROR);
  EXPECT_EQ(std::wstring(small), L"");
}

TEST_F(ConversionTest, DistanceTextToNumber) {
  struct Case {
    const wchar_t* text;
    int unit;
    int result;
    double value;
  } cases[] = {
      {L"3.0", 2, VXRT_NORM, 3.0},
      {L"4", -1, VXRT_NORM, 4.0},
      {L"-0", 2, VXRT_NORM, 0.0},
      {L"1e3", 2, VXRT_NORM, 1000.0},
      {L"+2.5", 2, VXRT_NORM, 2.5},
      {L" 7 ", 2, VXRT_NORM, 7.0},
      {L".5", 2, VXRT_NORM, 0.5},
      {L"1/2", 2, VXRT_NORM, 0.5},
      {L"3 1/2", 5, VXRT_NORM, 3.5},
      {L"3-1/2", 5, VXRT_NORM, 3.5},
      {L"-3 1/2", 5, VXRT_NORM, -3.5},
      {L"1'2\"", 4, VXRT_NORM, 14.0},
      {L"1'-2 1/2\"", 4, VXRT_NORM, 14.5},
      {L"1'2.5\"", 3, VXRT_NORM, 14.5},
      {L"2\"", 3, VXRT_NORM, 2.0},
      {L"1'", 4, VXRT_NORM, 12.0},
      {L"-1'6", 4, VXRT_NORM, -18.0},
      {L"1'2\"", 2, VXRT_ERROR, 0},  // feet only in feet units
      {L"", 2, VXRT_ERROR, 0},
      {L"  ", 2, VXRT_ERROR, 0},
      {L"abc", 2, VXRT_ERROR, 0},
      {L"1.2.3", 2, VXRT_ERROR, 0},
      {L"3/0", 2, VXRT_ERROR, 0},
      {L"inf", 2, VXRT_ERROR, 0},
      {L"nan", 2, VXRT_ERROR, 0},
      {L"0x10", 2, VXRT_ERROR, 0},
      {L"1e", 2, VXRT_ERROR, 0},
      {L"--1", 2, VXRT_ERROR, 0},
      {L"1/2/3", 2, VXRT_ERROR, 0},
      {L"12abc", 2, VXRT_ERROR, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << vx::WideToUtf8(c.text) << "\" unit " << c.unit);
    double value = -99;
    EXPECT_EQ(vxdbDisToF(c.text, c.unit, &value), c.result);
    EXPECT_DOUBLE_EQ(value, c.result == VXRT_NORM ? c.value : -99);
  }
}

TEST_F(ConversionTest, WrittenTextReadsBack) {
  for (int unit = 1; unit <= 5; ++unit) {
    SCOPED_TRACE(unit);
    wchar_t text[64];
    ASSERT_EQ(vxdbRToS(27.625, unit, 3, text), VXRT_NORM);
    double value = 0;
    ASSERT_EQ(vxdbDisToF(text, unit, &value), VXRT_NORM) << vx::WideToUtf8(text);
    EXPECT_NEAR(value, 27.625, 0.006);  // scientific keeps four digits
  }
}

}  // namespace
