// PDF documents written by the engine, EPS through cairo's stream surface.
#include <cairo-ps.h>

#include "CairoCanvas.h"
#include "PdfCanvas.h"
#include "PdfFile.h"
#include "PdfFonts.h"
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

// All sheets in one PDF file, each page the size of its sheet's paper. The
// file is written by the engine itself: a plotted sheet is mostly strokes,
// which it writes at a small part of the cost of a general surface.
class PdfDocument : public PlotDocument {
 public:
  explicit PdfDocument(const DocumentOptions& options)
      : m_options(options),
        m_file(options.fileName),
        m_pdf([this](const char* data, size_t size) { return m_file.write(data, size); }),
        m_fonts(m_pdf) {}

  bool open(OdString& error) {
    if (!m_file.open()) {
      error = m_file.error();
      return false;
    }
    m_catalog = m_pdf.reserve();
    m_pageTree = m_pdf.reserve();
    return true;
  }

  Canvas* beginPage(const SheetLayout& sheet) override {
    double f = pointsPerPageLength(sheet, m_options.dpi);
    m_width = sheet.paperWidth * f;
    m_height = sheet.paperHeight * f;
    m_canvas = std::make_unique<PdfCanvas>(m_fonts, f);
    m_canvas->clearPage(m_width, m_height);
    return m_canvas.get();
  }

  bool endPage() override {
    if (!m_canvas) return true;
    int contents = m_pdf.reserve(), page = m_pdf.reserve();
    m_pdf.stream(contents, "", m_canvas->finish());
    std::string fonts;
    for (int font : m_canvas->pageFonts()) fonts += "/F" + std::to_string(font) + ' ' + std::to_string(font) + " 0 R ";
    std::string dict = "<< /Type /Page /Parent " + std::to_string(m_pageTree) + " 0 R /MediaBox [0 0 ";
    appendPdfNumber(dict, m_width, 3);
    dict += ' ';
    appendPdfNumber(dict, m_height, 3);
    dict += "] /Contents " + std::to_string(contents) + " 0 R /Resources << /Font << " + fonts + ">> >> >>";
    m_pdf.object(page, dict);
    m_pages.push_back(page);
    m_canvas.reset();
    return checked();
  }

  bool finish() override {
    endPage();
    m_fonts.write();
    std::string kids;
    for (int page : m_pages) kids += std::to_string(page) + " 0 R ";
    m_pdf.object(m_pageTree, "<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(m_pages.size()) + " >>");
    m_pdf.object(m_catalog, "<< /Type /Catalog /Pages " + std::to_string(m_pageTree) + " 0 R >>");
    std::string info = "<< /Creator (Mivo plot engine)";
    if (!m_options.title.isEmpty()) info += " /Title " + pdfTextString(m_options.title.c_str());
    int infoObject = m_pdf.reserve();
    m_pdf.object(infoObject, info + " >>");
    m_pdf.finish(m_catalog, infoObject);
    bool ok = checked();
    if (ok && !m_file.commit()) {
      m_error = m_file.error();
      ok = false;
    }
    if (ok) m_files.push_back(m_options.fileName);
    return ok;
  }

 private:
  bool checked() {
    if (m_pdf.ok()) return true;
    m_error = m_file.error().isEmpty() ? writeError() : m_file.error();
    return false;
  }
  OdString writeError() const {
    OdString text;
    text.format(L"Writing \"%s\" failed.", m_options.fileName.c_str());
    return text;
  }

  DocumentOptions m_options;
  AtomicFile m_file;  // outlives the writer that writes into it
  PdfFile m_pdf;
  PdfFonts m_fonts;
  std::unique_ptr<PdfCanvas> m_canvas;  // the page being drawn
  double m_width = 0, m_height = 0;     // its size, points
  int m_catalog = 0, m_pageTree = 0;
  std::vector<int> m_pages;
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
