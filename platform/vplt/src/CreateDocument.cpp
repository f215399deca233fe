// The document for each driver's format.
#include "PlotDocument.h"

namespace vx::vplt {

std::unique_ptr<PlotDocument> createPdfDocument(const DocumentOptions& options, OdString& error);
std::unique_ptr<PlotDocument> createEpsDocument(const DocumentOptions& options, OdString& error);
std::unique_ptr<PlotDocument> createRasterDocument(VxPlDriverKind kind, const DocumentOptions& options,
                                                   OdString& error);
std::unique_ptr<PlotDocument> createHpglDocument(bool hpgl2, const DocumentOptions& options, OdString& error);

// A null result comes with a message in error when this function itself refuses the driver. The
// canWrite test runs first, so a driver that can't write is turned away before any file is opened
// for it.
std::unique_ptr<PlotDocument> createFileDocument(const VxPlDriverInfo& driver, const DocumentOptions& options,
                                                 OdString& error) {
  if (!driver.canWrite) {
    error = vxplUnsupportedFormatMessage(driver);
    return nullptr;
  }
  switch (driver.kind) {
    case VxPlDriverKind::kPdf:
      return createPdfDocument(options, error);
    case VxPlDriverKind::kEps:
      return createEpsDocument(options, error);
    // The raster formats share one factory, and the kind passed along is what tells them apart.
    case VxPlDriverKind::kPng:
    case VxPlDriverKind::kJpg:
    case VxPlDriverKind::kBmp:
      return createRasterDocument(driver.kind, options, error);
    case VxPlDriverKind::kHpgl:
    case VxPlDriverKind::kHpgl2:
      return createHpglDocument(driver.kind == VxPlDriverKind::kHpgl2, options, error);
    // A kind with canWrite set but no case here gets the same refusal, so a new format needs both
    // the flag and a case.
    default:
      error = vxplUnsupportedFormatMessage(driver);
      return nullptr;
  }
}

}  // namespace vx::vplt
