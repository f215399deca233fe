#include "host/documents.h"

#include <algorithm>
#include <vector>

#include "base/Quoted.h"
#include "host/main_frame.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"

namespace {

// A path in a message is quoted whole unless it is absurdly long.
constexpr size_t kPathLimit = 1024;

OdString FileNamePart(const OdString& path) {
  std::wstring text = path.c_str();
  size_t cut = text.find_last_of(L"/\\");
  return OdString(cut == std::wstring::npos ? text.c_str() : text.c_str() + cut + 1);
}

class Document : public VxDocument {
 public:
  Document(OdDbDatabasePtr db, OdString path, OdString title) : db(std::move(db)), path(std::move(path)), title(std::move(title)) {}
  OdDbDatabase* database() const override { return db.get(); }
  OdString fileName() const override { return path; }
  OdString docTitle() const override { return path.isEmpty() ? title : FileNamePart(path); }
  bool isModified() const override { return db->isModified(); }
  void setFileName(const OdString& name) { path = name; }
  ~Document() override {
    if (view && ::IsWindow(view)) ::DestroyWindow(view);
  }
  CDocument* mfcDocument() override {
    if (!document) document = std::make_unique<CDocument>();
    if (!view || !::IsWindow(view)) {
      vx::host::VxMainFrame* frame = vx::host::MainFrame();
      vx::host::VxPrintView* made = frame ? frame->AddPrintView(document.get()) : nullptr;
      if (!made) return nullptr;
      view = made->m_hWnd;
    }
    return document.get();
  }

 private:
  std::unique_ptr<CDocument> document;
  HWND view = nullptr;  // the print view, which deletes itself with its window
  OdDbDatabasePtr db;
  OdString path;
  OdString title;
};

class DocManager;

class DocumentIterator : public VxDocumentIterator {
 public:
  explicit DocumentIterator(std::vector<Document*> documents) : documents(std::move(documents)) {}
  bool done() const override { return index >= documents.size(); }
  void step() override { ++index; }
  VxDocument* document() const override { return done() ? nullptr : documents[index]; }

 private:
  std::vector<Document*> documents;
  size_t index = 0;
};

// Paths compare as the system sees them: both separators are one.
bool SamePath(const OdString& a, const OdString& b) {
  std::wstring x = a.c_str(), y = b.c_str();
  std::replace(x.begin(), x.end(), L'\\', L'/');
  std::replace(y.begin(), y.end(), L'\\', L'/');
  return x == y;
}

class DocManager : public VxDocManager {
 public:
  VxDocument* curDocument() const override { return current; }
  int documentCount() const override { return static_cast<int>(documents.size()); }

  std::unique_ptr<VxDocumentIterator> newDocumentIterator() const override {
    std::vector<Document*> list;
    for (const auto& d : documents) list.push_back(d.get());
    return std::make_unique<DocumentIterator>(std::move(list));
  }

  OdResult openDocument(const OdString& path, VxDocument** opened) override {
    if (opened) *opened = nullptr;
    for (const auto& d : documents) {
      if (!d->fileName().isEmpty() && SamePath(d->fileName(), path)) {
        setCurrent(d.get());
        if (opened) *opened = current;
        return eOk;
      }
    }
    OdDbDatabasePtr db;
    try {
      db = oddbHostApplicationServices()->readFile(path);
    } catch (const OdError& error) {
      vxutPrintf(L"\nCannot open %s: %s\n", vx::QuotedText(path.c_str(), kPathLimit).c_str(),
                 error.description().c_str());
      return error.code();
    }
    setCurrent(add(db, path));
    if (opened) *opened = current;
    return eOk;
  }

  VxDocument* newDocument() override {
    setCurrent(add(oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric), OdString()));
    return current;
  }

  OdResult setCurDocument(VxDocument* document) override {
    Document* d = find(document);
    if (!d) return eInvalidInput;
    setCurrent(d);
    return eOk;
  }

  OdResult saveDocument(VxDocument* document) override {
    Document* d = find(document);
    if (!d || d->fileName().isEmpty()) return eInvalidInput;
    return write(d, d->fileName());
  }

  OdResult saveDocumentAs(VxDocument* document, const OdString& path) override {
    Document* d = find(document);
    if (!d || path.isEmpty()) return eInvalidInput;
    OdResult result = write(d, path);
    if (result == eOk) d->setFileName(path);
    return result;
  }

  OdResult closeDocument(VxDocument* document) override {
    Document* d = find(document);
    if (!d) return eInvalidInput;
    auto at = std::find_if(documents.begin(), documents.end(), [&](const auto& p) { return p.get() == d; });
    size_t index = static_cast<size_t>(at - documents.begin());
    const bool wasCurrent = current == d;
    documents.erase(at);
    if (wasCurrent) setCurrent(documents.empty() ? nullptr : documents[std::min(index, documents.size() - 1)].get());
    return eOk;
  }

  void reset() {
    setCurrent(nullptr);
    documents.clear();
    untitled = 0;
  }

 private:
  // The SDK's services report the current document's drawing as the one
  // the host works on.
  void setCurrent(Document* d) {
    current = d;
    oddbHostApplicationServices()->setWorkingDatabase(d ? d->database() : nullptr);
  }

  Document* add(OdDbDatabasePtr db, const OdString& path) {
    OdString title;
    if (path.isEmpty()) title.format(L"Drawing%d.dwg", ++untitled);
    documents.push_back(std::make_unique<Document>(std::move(db), path, title));
    return documents.back().get();
  }

  Document* find(VxDocument* document) const {
    for (const auto& d : documents)
      if (d.get() == document) return d.get();
    return nullptr;
  }

  static OdResult write(Document* d, const OdString& path) {
    try {
      d->database()->writeFile(path);
    } catch (const OdError& error) {
      vxutPrintf(L"\nCannot save %s: %s\n", vx::QuotedText(path.c_str(), kPathLimit).c_str(),
                 error.description().c_str());
      return error.code();
    }
    return eOk;
  }

  std::vector<std::unique_ptr<Document>> documents;
  Document* current = nullptr;
  int untitled = 0;
};

DocManager& Manager() {
  static DocManager manager;
  return manager;
}

}  // namespace

VxDocManager* vxDocManagerPtr() { return &Manager(); }

OdDbDatabase* curDatabase() {
  VxDocument* document = Manager().curDocument();
  return document ? document->database() : nullptr;
}

namespace vx::host {

void ResetDocuments() { Manager().reset(); }

}  // namespace vx::host
