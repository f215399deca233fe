// The stock papers, their names, and the size comparison callers rely on.
#include <gmock/gmock.h>

#include "base/Utf.h"
#include "vplt/Papersize.h"
#include "vplt/PlotDrivers.h"

namespace {

// Tables of cases are run through the paper list, the size comparison and the driver lookup, with
// each row's name or key put into the trace so that a failure shows which row broke. Lengths are
// held in tenths of a millimetre even for inch papers, while pixel papers hold plain pixels, and
// most expected numbers follow from that. The lookup helper returns a pointer into the caller's
// vector, or null when no canonical name matches, so the vector has to stay alive and unchanged
// while the pointer is used.
const Papersize* find(const std::vector<Papersize>& list, const wchar_t* canonical) {
  for (const auto& p : list)
    if (p.canonicalName == canonical) return &p;
  return nullptr;
}

TEST(StockPapers, NamesAndSizes) {
  struct Case {
    const wchar_t* canonical;
    const wchar_t* local;
    int32_t width, height, units;
  };
  // Inch papers are converted, and the units field only records how the paper is named: 8.50 in is
  // 215.9 mm, stored as 2159, and 11.00 in is 279.4 mm, stored as 2794.
  const Case cases[] = {
      {L"ISO_A0_(841.00_x_1189.00_MM)", L"ISO A0 (841.00 x 1189.00 毫米)", 8410, 11890, kPaperMillimeters},
      {L"ISO_A4_(210.00_x_297.00_MM)", L"ISO A4 (210.00 x 297.00 毫米)", 2100, 2970, kPaperMillimeters},
      {L"ISO_A4_(297.00_x_210.00_MM)", L"ISO A4 (297.00 x 210.00 毫米)", 2970, 2100, kPaperMillimeters},
      {L"ISO_B5_(176.00_x_250.00_MM)", L"ISO B5 (176.00 x 250.00 毫米)", 1760, 2500, kPaperMillimeters},
      {L"ANSI_A_(8.50_x_11.00_Inches)", L"ANSI A (8.50 x 11.00 英寸)", 2159, 2794, kPaperInches},
      {L"ANSI_B_(17.00_x_11.00_Inches)", L"ANSI B (17.00 x 11.00 英寸)", 4318, 2794, kPaperInches},
      {L"ANSI_E_(34.00_x_44.00_Inches)", L"ANSI E (34.00 x 44.00 英寸)", 8636, 11176, kPaperInches},
      {L"ARCH_D_(24.00_x_36.00_Inches)", L"ARCH D (24.00 x 36.00 英寸)", 6096, 9144, kPaperInches},
  };
  std::vector<Papersize> all = vxplStandardLengthPapers(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.canonical));
    const Papersize* p = find(all, c.canonical);
    // Fatal on purpose, because the lines below dereference the pointer.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->localName, OdString(c.local));
    EXPECT_EQ(p->size.width, c.width);
    EXPECT_EQ(p->size.height, c.height);
    EXPECT_EQ(p->size.units, c.units);
    // The margin passed to the list above, 50 tenths or 5 mm, applies to inch papers as well.
    EXPECT_EQ(p->size.left, 50);
    EXPECT_EQ(p->size.getInnerName(), OdString(c.canonical));
  }
  // Numbered from 1 in list order, none of them the user-defined number.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].size.paperIndex, i + 1);
  // A stock paper with the user-defined number could not be told from a user's own size.
  EXPECT_LT(all.size(), size_t(kVxPlUserPaperNumber));

  const Papersize* a4 = find(all, L"ISO_A4_(210.00_x_297.00_MM)");
  EXPECT_DOUBLE_EQ(a4->widthMm(), 210.0);
  // 297 mm less the 5 mm margins at top and bottom leaves 287 mm.
  EXPECT_DOUBLE_EQ(a4->printableHeightMm(), 287.0);
  // Inches give 10, as millimetres would, because both are stored in tenths of a millimetre.
  // Pixels are stored as they are, and an unknown unit gives 0.
  EXPECT_DOUBLE_EQ(vxplMediaUnitFactor(kPaperInches), 10.0);
  EXPECT_DOUBLE_EQ(vxplMediaUnitFactor(kPaperPixels), 1.0);
  EXPECT_DOUBLE_EQ(vxplMediaUnitFactor(7), 0.0);

  auto pixels = vxplStockPapers(VxPlPaperFamily::kPixels, 0, 1);
  const Papersize* vga = find(pixels, L"VGA_(640.00_x_480.00_Pixels)");
  ASSERT_NE(vga, nullptr);
  EXPECT_EQ(vga->size.width, 640);
  EXPECT_TRUE(vga->isPixelPaper());
}

// The result is a code: 0 for no match, 1 for the same way round, 2 for turned a quarter and 3 for
// a loose match.
TEST(IsSameSize, ResultsForEachComparison) {
  Papersize a4 = vxplMakePaper(L"ISO A4", 210, 297, kPaperMillimeters, 50, 9);  // margins 5 mm
  // One margin must differ from the others, or a turned paper with unturned margins would still
  // compare equal.
  a4.size.left = 60;  // 6 mm on the left only
  Papersize letter = vxplMakePaper(L"ANSI A", 8.5, 11, kPaperInches, 0, 1);
  Papersize vga = vxplMakePaper(L"VGA", 640, 480, kPaperPixels, 0, 2);
  // Targets are in whole millimetres, or pixels, while entries are in tenths: 210 here stands
  // against 2100 in the entry. Margins come in the order left, bottom, right, top.
  auto target = [](int w, int h, int l, int b, int r, int t, int units) {
    PaperSizeInfo s;
    s.width = w, s.height = h, s.left = l, s.bottom = b, s.right = r, s.top = t, s.units = units;
    return s;
  };
  struct Case {
    const char* name;
    const Papersize* entry;
    PaperSizeInfo target;
    bool loose, exact;
    int expected;
  };
  // Letter is 215.9 x 279.4 mm, so 215 x 279 matches once the fractions are cut off. In the loose
  // case 218 x 282 is off by 2.1 and 2.6 mm, more than 2 mm but within 1 % of each side.
  const Case cases[] = {
      {"same size", &a4, target(210, 297, 0, 0, 0, 0, 1), false, false, 1},
      {"turned", &a4, target(297, 210, 0, 0, 0, 0, 1), false, false, 2},
      {"other size", &a4, target(200, 297, 0, 0, 0, 0, 1), false, false, 0},
      {"inch paper against truncated millimetres", &letter, target(215, 279, 0, 0, 0, 0, 0), false, false, 1},
      {"exact with the same margins", &a4, target(210, 297, 6, 5, 5, 5, 1), false, true, 1},
      {"exact with other margins", &a4, target(210, 297, 5, 5, 5, 5, 1), false, true, 0},
      // Turned a quarter: the entry's left margin lands at the bottom.
      {"exact turned", &a4, target(297, 210, 5, 6, 5, 5, 1), false, true, 2},
      {"exact turned, margins not turned", &a4, target(297, 210, 6, 5, 5, 5, 1), false, true, 0},
      {"loose within 2 mm", &a4, target(212, 295, 0, 0, 0, 0, 1), true, false, 3},
      {"loose too far", &a4, target(215, 297, 0, 0, 0, 0, 1), true, false, 0},
      {"loose does not turn", &a4, target(297, 210, 0, 0, 0, 0, 1), true, false, 0},
      {"loose within 1 % of a large paper", &letter, target(218, 282, 0, 0, 0, 0, 1), true, false, 3},
      {"pixels against pixels", &vga, target(640, 480, 0, 0, 0, 0, 2), false, false, 1},
      {"pixels against millimetres", &vga, target(64, 48, 0, 0, 0, 0, 1), false, false, 0},
      {"millimetres against pixels", &a4, target(210, 297, 0, 0, 0, 0, 2), false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isSameSize(*c.entry, c.target, c.loose, c.exact), c.expected);
    // The overload taking only the size record must agree with the one taking the whole entry.
    EXPECT_EQ(isSameSize(c.entry->size, c.target, c.loose, c.exact), c.expected);
  }
}

TEST(PlotDrivers, DeviceNamesReachTheBuiltInDrivers) {
  struct Case {
    const wchar_t* device;
    bool known;
    VxPlDriverKind kind;
    bool canWrite;
  };
  // A name needs the "$:" prefix, and case does not matter. In the rows with known set to false,
  // kind and canWrite are fillers that are not compared.
  const Case cases[] = {
      {L"$:PDF 1.0", true, VxPlDriverKind::kPdf, true},
      {L"$:pdf 1.0", true, VxPlDriverKind::kPdf, true},
      {L"$:Mivo Raster PNG.1.0", true, VxPlDriverKind::kPng, true},
      {L"$:Mivo Raster BMP.1.0", true, VxPlDriverKind::kBmp, true},
      {L"$:eps 1.1", true, VxPlDriverKind::kEps, true},
      {L"$:HPGL 1.0", true, VxPlDriverKind::kHpgl, true},
      {L"$:HPGL-2 1.0", true, VxPlDriverKind::kHpgl2, true},
      {L"$:Mivo Raster JEPG.1.0", true, VxPlDriverKind::kJpg, true},
      {L"$:Mivo Raster WMF.1.0", true, VxPlDriverKind::kWmf, false},
      {L"$:Mivo Raster EMF.1.0", true, VxPlDriverKind::kEmf, false},
      {L"$:dwf 6.0", true, VxPlDriverKind::kDwf, false},
      {L"$:dwfx 6.0", true, VxPlDriverKind::kDwfx, false},
      {L"$:", false, VxPlDriverKind::kPdf, false},
      {L"$:Fax 1.0", false, VxPlDriverKind::kPdf, false},
      {L"PDF 1.0", false, VxPlDriverKind::kPdf, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.device));
    const VxPlDriverInfo* d = vxplDriverOfDeviceName(c.device);
    // Stops at a wrong null or non-null result, so the code below runs only with a driver that was
    // expected.
    ASSERT_EQ(d != nullptr, c.known);
    if (!d) continue;
    EXPECT_EQ(d->kind, c.kind);
    EXPECT_EQ(d->canWrite, c.canWrite);
    // A format can be recognised and still not be writable; its message then has to name the
    // format.
    if (!d->canWrite) {
      std::string message = vx::WideToUtf8(vxplUnsupportedFormatMessage(*d).c_str());
      EXPECT_THAT(message, ::testing::HasSubstr(vx::WideToUtf8(d->formatName)));
    }
  }
}

}  // namespace
