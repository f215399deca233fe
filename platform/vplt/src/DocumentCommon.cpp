// Page file names and device scales shared by the documents.
#include "PlotDocument.h"

#include <algorithm>

namespace vx::vplt {

// Page 1 and anything below keep the name; page 3 of "plan.png" becomes "plan-3.png".
OdString pageFileName(const OdString& fileName, int page) {
  if (page <= 1) return fileName;
  int slash = std::max(fileName.reverseFind(L'/'), fileName.reverseFind(L'\\'));
  int dot = fileName.reverseFind(L'.');
  OdString suffix;
  suffix.format(L"-%d", page);
  // A dot counts as an extension only after at least one character of the base name. In
  // "out.d/plan" the dot (3) lies before the slash (5), so the suffix goes at the end.
  if (dot <= slash + 1) return fileName + suffix;
  return fileName.left(dot) + suffix + fileName.mid(dot);
}

bool PageFiles::open(int page, OdString& error) {
  auto file = std::make_unique<AtomicFile>(pageFileName(m_fileName, page));
  if (!file->open()) {
    error = file->error();
    return false;
  }
  m_files.push_back(std::move(file));
  return true;
}

// Stops at the first failure; written then lists the files already committed.
bool PageFiles::commit(std::vector<OdString>& written, OdString& error) {
  for (auto& file : m_files) {
    if (!file->commit()) {
      error = file->error();
      return false;
    }
    written.push_back(file->target());
  }
  return true;
}

cairo_status_t writeToAtomicFile(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<AtomicFile*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

double pointsPerPageLength(const SheetLayout& sheet, double dpi) {
  // At 96 dpi a pixel is 0.75 points; a millimetre is about 2.835.
  return sheet.pixelPaper ? 72.0 / (dpi > 0 ? dpi : 96.0) : 72.0 / 25.4;
}

double pixelsPerPageLength(const SheetLayout& sheet, double dpi) {
  return sheet.pixelPaper ? 1.0 : dpi / 25.4;
}

}  // namespace vx::vplt
