#pragma once
// Sheets of the fixture drawings laid out as the engine lays them out, and
// the images that canvases draw them into, compared pixel by pixel.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "SheetDrawer.h"
#include "SheetLayout.h"
#include "frame/PlotLayout.h"
#include "sdk/DbDatabase.h"

namespace vx::test {

// A layout of db fitted to its own paper at dpi; model space plots its
// extents.
struct FixtureSheet {
  PlotLayoutEx record;
  vx::vplt::ResolvedLayout layout;
  vx::vplt::SheetLayout sheet;
  double pixelsPerPageLength = 0;
};
void layOutSheet(OdDbDatabase* db, const OdString& layoutName, double dpi, FixtureSheet& out);
// A fixture drawing of tests/data, or of the samples for site-plan.dxf.
std::string fixtureDrawing(const std::string& name);

struct Image {
  cairo_surface_t* surface = nullptr;
  Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image() {
    if (surface) cairo_surface_destroy(surface);
  }
  const std::uint32_t* pixel(int x, int y) const {
    auto* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * cairo_image_surface_get_stride(surface)) +
           x;
  }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
};
// A white image of the sheet's paper in pixels.
void blankImage(const FixtureSheet& sheet, Image& out);
// A PNG file read into an image (no surface when it cannot be read).
void readPng(const std::filesystem::path& png, Image& out);

// How two images differ over the area both cover: the pixels inked in
// either, and those where a channel differs by more than tolerance.
struct ImageDifference {
  long inked = 0, differing = 0;
  int worst = 0;  // the largest channel difference
};
ImageDifference compareImages(const Image& a, const Image& b, int tolerance);

}  // namespace vx::test
