#pragma once
// The host's documents: one drawing database each, read and written through
// the drawing SDK. The current document's database is also the SDK's current
// database (oddbHostApplicationServices).
#include <memory>

#include "sdk/OdResult.h"
#include "sdk/OdString.h"

class CDocument;
class OdDbDatabase;

class VxDocument {
 public:
  virtual ~VxDocument() = default;
  virtual OdDbDatabase* database() const = 0;
  // The full path the drawing was read from or last saved to; empty for a new
  // drawing that was never saved.
  virtual OdString fileName() const = 0;
  // The file name without its folder, or "Drawing<n>.dwg" for a new drawing.
  virtual OdString docTitle() const = 0;
  // Changed since it was opened or saved.
  virtual bool isModified() const = 0;
  // The document of the class library, whose first view (in the host's main
  // frame) prints and previews the drawing; made on first use, with the
  // view. Null when the frame cannot be made.
  virtual CDocument* mfcDocument() = 0;
};

class VxDocumentIterator {
 public:
  virtual ~VxDocumentIterator() = default;
  virtual bool done() const = 0;
  virtual void step() = 0;
  virtual VxDocument* document() const = 0;
};

class VxDocManager {
 public:
  virtual ~VxDocManager() = default;

  // Null when no document is open.
  virtual VxDocument* curDocument() const = 0;
  virtual int documentCount() const = 0;
  virtual std::unique_ptr<VxDocumentIterator> newDocumentIterator() const = 0;

  // Reads a drawing and makes it current. A drawing that is already open is
  // made current again instead. A failure is printed on the command line and
  // returned (eFileNotFound, eCantOpenFile, eBadDxfSequence, ...); `opened`
  // is then left null.
  virtual OdResult openDocument(const OdString& path, VxDocument** opened = nullptr) = 0;
  // A new empty drawing, made current.
  virtual VxDocument* newDocument() = 0;
  // eInvalidInput for a document that is not open.
  virtual OdResult setCurDocument(VxDocument* document) = 0;
  // Writes to the document's file name (eInvalidInput when it has none).
  virtual OdResult saveDocument(VxDocument* document) = 0;
  // Writes to `path`, which becomes the document's file name.
  virtual OdResult saveDocumentAs(VxDocument* document, const OdString& path) = 0;
  // Closes without saving; the next open document (or none) becomes current.
  virtual OdResult closeDocument(VxDocument* document) = 0;
};

VxDocManager* vxDocManagerPtr();
// The current document's database, or null.
OdDbDatabase* curDatabase();

namespace vx::host {

// Closes every document without saving.
void ResetDocuments();

}  // namespace vx::host
