#pragma once
// One output document of a plot: pages drawn through a canvas, written under
// temporary names and committed by finish(). A document destroyed without a
// successful finish() leaves no file behind.
#include <functional>
#include <memory>
#include <vector>

#include <cairo.h>

#include "Canvas.h"
#include "SheetLayout.h"
#include "TextFile.h"
#include "sdk/OdString.h"
#include "vplt/PlotDrivers.h"

namespace vx::vplt {

class PlotDocument {
 public:
  virtual ~PlotDocument() = default;
  // A new page of the sheet's paper; null with error() on failure.
  virtual Canvas* beginPage(const SheetLayout& sheet) = 0;
  virtual bool endPage() = 0;
  virtual bool finish() = 0;
  const OdString& error() const { return m_error; }
  // The files written, once finish() succeeded.
  const std::vector<OdString>& files() const { return m_files; }

 protected:
  OdString m_error;
  std::vector<OdString> m_files;
};

struct DocumentOptions {
  OdString fileName;     // the first page's file; later pages of single-page
                         // formats get "-2", "-3" ... before the extension
  OdString title;        // the document name, kept where the format has a title
  double dpi = 96;       // rasters: dots per inch
  bool grey = false;     // rasters: grey levels only
};

// The document for a driver's file format; null with error for a format the
// engine cannot write or a file that cannot be created.
std::unique_ptr<PlotDocument> createFileDocument(const VxPlDriverInfo& driver, const DocumentOptions& options,
                                                 OdString& error);

// A document that renders each page into memory at dpi and hands the image
// surface to onPage when the page ends.
std::unique_ptr<PlotDocument> createPreviewDocument(double dpi,
                                                    std::function<void(cairo_surface_t* page)> onPage);

// The file of page n (1-based) of a single-page format.
OdString pageFileName(const OdString& fileName, int page);

// The files of a single-page format: one a page, all committed together.
class PageFiles {
 public:
  explicit PageFiles(const OdString& fileName) : m_fileName(fileName) {}
  // Creates page n's temporary file; false with error.
  bool open(int page, OdString& error);
  AtomicFile& current() { return *m_files.back(); }
  // Puts every page's file in place; the names go to written.
  bool commit(std::vector<OdString>& written, OdString& error);

 private:
  OdString m_fileName;
  std::vector<std::unique_ptr<AtomicFile>> m_files;
};

// A cairo stream writer into the AtomicFile closure.
cairo_status_t writeToAtomicFile(void* closure, const unsigned char* data, unsigned int length);

// Device units per page length: points (PDF, PostScript) or pixels at dpi.
double pointsPerPageLength(const SheetLayout& sheet, double dpi);
double pixelsPerPageLength(const SheetLayout& sheet, double dpi);

}  // namespace vx::vplt
