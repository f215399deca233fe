// PNG, JPEG and BMP documents and the in-memory preview: each page is drawn into an
// image surface at the configuration's resolution.
#include <cmath>

#include "BmpWriter.h"
#include "JpegWriter.h"
#include "CairoCanvas.h"
#include "PlotDocument.h"
#include "TextFile.h"

namespace vx::vplt {

namespace {

// Larger pages would take more memory than a plot is worth.
constexpr double kMaxPixels = 64.0 * 1024 * 1024;

// Draws each page into an image surface; subclasses say what happens to it.
class ImageDocument : public PlotDocument {
 public:
  // The resolution is kept for the subclasses too: the BMP and JPEG writers are handed it along
  // with the pixels.
  explicit ImageDocument(double dpi) : m_dpi(dpi) {}

  Canvas* beginPage(const SheetLayout& sheet) override {
    // Drops a page still open because an earlier beginPage had no endPage.
    m_page.close();
    double f = pixelsPerPageLength(sheet, m_dpi);
    double w = std::round(sheet.paperWidth * f), h = std::round(sheet.paperHeight * f);
    // Checked on the rounded doubles, before the casts to int. With f at 600/25.4, a 297 x 210
    // page gives 7016 x 4961, about 34.8 million pixels, and is drawn; at twice that f it gives
    // about 139 million and is refused.
    if (w < 1 || h < 1 || w * h > kMaxPixels) {
      m_error.format(L"A page of %.0f x %.0f pixels is too large to draw; lower the resolution.", w, h);
      return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    // cairo reports failure through an error surface, not a null pointer, and that surface is
    // destroyed like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      m_error = L"Not enough memory for the page image.";
      return nullptr;
    }
    CairoCanvas* canvas = m_page.open(surface, f, sheet.paperHeight, 1.0);
    canvas->clearPage();
    return canvas;
  }

  bool endPage() override {
    // Pending drawing must reach the pixels before pageDone, since toGrey reads them directly.
    cairo_surface_flush(m_page.surface());
    bool ok = pageDone(m_page.surface());
    // The page is closed whether or not pageDone succeeded, so pageDone must be finished with the
    // surface when it returns.
    m_page.close();
    return ok;
  }

 protected:
  virtual bool pageDone(cairo_surface_t* surface) = 0;
  double m_dpi;

 private:
  CairoPage m_page;
};

void toGrey(cairo_surface_t* surface) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red
      // becomes 76. Alpha is left as it was.
      uint32_t l = (r * 299 + g * 587 + b * 114 + 500) / 1000;
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  cairo_surface_mark_dirty(surface);
}

// PNG, JPEG or BMP files, one a page.
class RasterFileDocument : public ImageDocument {
 public:
  RasterFileDocument(VxPlDriverKind kind, const DocumentOptions& options)
      : ImageDocument(options.dpi), m_kind(kind), m_options(options), m_pages(options.fileName) {}

  // The first page's file is opened before anything is drawn, so a target that cannot be opened is
  // reported at creation; pageDone opens the later ones.
  bool open(OdString& error) { return m_pages.open(1, error); }
  bool finish() override { return m_pages.commit(m_files, m_error); }

 protected:
  bool pageDone(cairo_surface_t* surface) override {
    // This m_page counts pages from 1; the base class has a private m_page of its own that holds
    // the drawn page.
    ++m_page;
    if (m_page > 1 && !m_pages.open(m_page, m_error)) return false;
    AtomicFile& file = m_pages.current();
    if (m_options.grey) toGrey(surface);
    bool ok;
    if (m_kind == VxPlDriverKind::kBmp) {
      ok = writeBmp(surface, m_dpi, file);
    } else if (m_kind == VxPlDriverKind::kJpg) {
      ok = writeJpeg(surface, m_dpi, m_options.grey, file);
    } else {
      ok = cairo_surface_write_to_png_stream(surface, writeToAtomicFile, &file) == CAIRO_STATUS_SUCCESS;
    }
    // The file's own error says more, so the general text is used only when the file has none.
    if (!ok) m_error = file.error().isEmpty() ? OdString(L"Writing the image failed.") : file.error();
    return ok;
  }

 private:
  VxPlDriverKind m_kind;
  DocumentOptions m_options;
  int m_page = 0;
  PageFiles m_pages;
};

class PreviewDocument : public ImageDocument {
 public:
  PreviewDocument(double dpi, std::function<void(cairo_surface_t*)> onPage)
      : ImageDocument(dpi), m_onPage(std::move(onPage)) {}
  bool finish() override { return true; }

 protected:
  bool pageDone(cairo_surface_t* surface) override {
    // An empty callback is allowed; the page is then drawn and dropped.
    if (m_onPage) m_onPage(surface);
    return true;
  }

 private:
  std::function<void(cairo_surface_t*)> m_onPage;
};

}  // namespace

std::unique_ptr<PlotDocument> createRasterDocument(VxPlDriverKind kind, const DocumentOptions& options,
                                                   OdString& error) {
  auto doc = std::make_unique<RasterFileDocument>(kind, options);
  // On failure the document is destroyed here and the caller gets null with the reason in error.
  if (!doc->open(error)) return nullptr;
  return doc;
}

std::unique_ptr<PlotDocument> createPreviewDocument(double dpi, std::function<void(cairo_surface_t*)> onPage) {
  return std::make_unique<PreviewDocument>(dpi, std::move(onPage));
}

}  // namespace vx::vplt
