// PDF and EPS documents through cairo's stream surfaces.
#include <cairo-pdf.h>
#include <cairo-ps.h>

#include "CairoCanvas.h"
#include "PlotDocument.h"
#include "TextFile.h"
#include "base/Utf.h"

namespace vx::vplt {

namespace {

OdString cairoError(cairo_status_t status, const OdString& file) {
  OdString text;
  text.format(L"Writing \"%s\" failed: %hs.", file.c_str(), cairo_status_to_string(status));
  return text;
}

// All sheets in one PDF file, each page the size of its sheet's paper.
class PdfDocument : public PlotDocument {
 public:
  explicit PdfDocument(const DocumentOptions& options) : m_options(options), m_file(options.fileName) {}

  bool open(OdString& error) {
    if (!m_file.open()) {
      error = m_file.error();
      return false;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(writeToAtomicFile, &m_file, 595, 842);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      error = cairoError(cairo_surface_status(surface), m_options.fileName);
      cairo_surface_destroy(surface);
      return false;
    }
    if (!m_options.title.isEmpty())
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                     vx::WideToUtf8(m_options.title.c_str()).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Mivo plot engine");
    m_page.open(surface, 1, 0);
    return true;
  }

  Canvas* beginPage(const SheetLayout& sheet) override {
    double f = pointsPerPageLength(sheet, m_options.dpi);
    cairo_pdf_surface_set_size(m_page.surface(), sheet.paperWidth * f, sheet.paperHeight * f);
    CairoCanvas* canvas = m_page.newCanvas(f, sheet.paperHeight);
    // White paper under everything. cairo also tracks the page's area that
    // operations cover; with the whole page covered first, each later
    // operation adds nothing to it, which keeps a page of many small
    // operations from slowing down as it fills.
    canvas->clearPage();
    return canvas;
  }

  bool endPage() override {
    cairo_reset_clip(m_page.context());
    cairo_show_page(m_page.context());
    return checked();
  }

  bool finish() override {
    cairo_surface_finish(m_page.surface());
    bool ok = checked();
    m_page.close();
    if (ok && !m_file.commit()) {
      m_error = m_file.error();
      ok = false;
    }
    if (ok) m_files.push_back(m_options.fileName);
    return ok;
  }

 private:
  bool checked() {
    cairo_status_t status = cairo_surface_status(m_page.surface());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    m_error = m_file.error().isEmpty() ? cairoError(status, m_options.fileName) : m_file.error();
    return false;
  }

  DocumentOptions m_options;
  AtomicFile m_file;  // outlives the surface that writes into it
  CairoPage m_page;
};

// Encapsulated PostScript: one page a file.
class EpsDocument : public PlotDocument {
 public:
  explicit EpsDocument(const DocumentOptions& options) : m_options(options), m_pages(options.fileName) {}

  // Creates the first file at once, so that a folder that cannot be written
  // fails before anything is drawn.
  bool open(OdString& error) { return m_pages.open(1, error); }

  Canvas* beginPage(const SheetLayout& sheet) override {
    ++m_pageNumber;
    if (m_pageNumber > 1 && !m_pages.open(m_pageNumber, m_error)) return nullptr;
    double f = pointsPerPageLength(sheet, m_options.dpi);
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(writeToAtomicFile, &m_pages.current(),
                                                                  sheet.paperWidth * f, sheet.paperHeight * f);
    cairo_ps_surface_set_eps(surface, 1);
    return m_page.open(surface, f, sheet.paperHeight);
  }

  bool endPage() override {
    cairo_show_page(m_page.context());
    cairo_surface_finish(m_page.surface());
    cairo_status_t status = cairo_surface_status(m_page.surface());
    m_page.close();
    if (status != CAIRO_STATUS_SUCCESS) {
      m_error = cairoError(status, m_pages.current().target());
      return false;
    }
    return true;
  }

  bool finish() override { return m_pages.commit(m_files, m_error); }

 private:
  DocumentOptions m_options;
  int m_pageNumber = 0;
  PageFiles m_pages;  // outlive the surface that writes into them
  CairoPage m_page;
};

}  // namespace

std::unique_ptr<PlotDocument> createPdfDocument(const DocumentOptions& options, OdString& error) {
  auto doc = std::make_unique<PdfDocument>(options);
  if (!doc->open(error)) return nullptr;
  return doc;
}

std::unique_ptr<PlotDocument> createEpsDocument(const DocumentOptions& options, OdString& error) {
  auto doc = std::make_unique<EpsDocument>(options);
  if (!doc->open(error)) return nullptr;
  return doc;
}

}  // namespace vx::vplt
