// The faces plotted text takes: a text style's face when fontconfig has it,
// the plot face (with Chinese glyphs) for SHX fonts, missing faces and
// Chinese text; widths measured in the face.
#include <gtest/gtest.h>

#include "TextFaces.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"

namespace {

TEST(TextFaces, InstalledFamiliesAreFoundByNameOnly) {
  EXPECT_EQ(vx::vplt::installedFamily("wenquanyi micro hei"), "WenQuanYi Micro Hei");
  EXPECT_EQ(vx::vplt::installedFamily("No Such Face"), "");
  EXPECT_EQ(vx::vplt::installedFamily(""), "");
}

TEST(TextFaces, StylesMapToTheirFacesOrThePlotFace) {
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(VX_TEST_DATA_DIR "/plot/kinds.dxf");
  ASSERT_FALSE(db.isNull());
  vx::vplt::TextFaces faces(db.get());
  const std::string plot = vx::vplt::kPlotFontFace;
  struct Case {
    const wchar_t* style;
    const wchar_t* text;
    std::string face;
  };
  const Case cases[] = {
      {L"Sans", L"Plan", "DejaVu Sans"},          // the face in the style's extended data
      {L"Sans", L"平面图", plot},                  // that face has no Chinese glyphs
      {L"Shapes", L"Plan", plot},                 // an SHX font
      {L"OpenSans", L"Plan", plot},               // a TrueType font that is not installed
      {L"No such style", L"Plan", plot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.style));
    EXPECT_EQ(faces.face(c.style, c.text), c.face);
  }
  // Widths grow with the height and the text, and differ between faces.
  double one = faces.width(L"Plan", L"Sans", 1), two = faces.width(L"Plan", L"Sans", 2);
  EXPECT_GT(one, 0);
  EXPECT_NEAR(two, 2 * one, 1e-9);
  EXPECT_GT(faces.width(L"Plan view", L"Sans", 1), one);
  EXPECT_NE(faces.width(L"Plan", L"Shapes", 1), one);
  EXPECT_EQ(faces.width(L"", L"Sans", 1), 0);
}

}  // namespace
