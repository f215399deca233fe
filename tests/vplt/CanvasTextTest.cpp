// Raster text ends where the text faces measured it: the words of a line of
// multi-line text are placed one after the other by those widths, and a word
// drawn wider than measured runs into the space before the next.
#include <gtest/gtest.h>

#include <cairo.h>

#include "CairoCanvas.h"
#include "TextFaces.h"
#include "VpltFixture.h"

namespace {

constexpr double kPxPerMm = 96 / 25.4;
constexpr int kWidth = 400, kHeight = 40;
constexpr double kLeft = 2;  // mm

// The rightmost and leftmost columns with ink when `text` is drawn at kLeft
// (and at `at` mm further on) on a 96 dpi image, as the PNG device draws.
struct Ink {
  int left = kWidth, right = -1;
};

Ink DrawAndFindInk(const std::vector<std::pair<double, OdString>>& words, double height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  {
    vx::vplt::CairoCanvas canvas(cr, kPxPerMm, kHeight / kPxPerMm, 1.0);
    canvas.clearPage();
    vx::vplt::TextFaces faces(nullptr);
    for (const auto& [at, word] : words)
      canvas.styledText({kLeft + at, 3}, height, 0, word, vx::vplt::TextStyle{faces.face(L"", word)});
    canvas.flush();
  }
  cairo_surface_flush(surface);
  Ink ink;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) != 0xFFFFFF)
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ink;
}

TEST(CanvasText, WordsPlacedByTheirMeasuredWidthsKeepTheSpaceBetweenThem) {
  vx::vplt::TextFaces faces(nullptr);
  // Small text, where whole-pixel advances differ most from the face's
  // (2.159 mm is the size a fixture's paragraph came out at).
  for (int step = 0; step <= 50; ++step) {
    const double height = step == 50 ? 2.159 : 1.5 + step * 0.05;
    SCOPED_TRACE(height);
    const double first = faces.width(L"Paragraph", L"", height);
    const double space = faces.width(L" ", L"", height);
    const Ink word = DrawAndFindInk({{0, L"Paragraph"}}, height);
    const Ink next = DrawAndFindInk({{first + space, L"one"}}, height);
    ASSERT_GE(word.right, 0);
    // The word's ink ends within its measured advance, and a blank gap of
    // most of a space is left before the next word's ink.
    EXPECT_LE(word.right, (kLeft + first) * kPxPerMm);
    EXPECT_GE(next.left - word.right - 1, 0.5 * space * kPxPerMm);
  }
}

}  // namespace
