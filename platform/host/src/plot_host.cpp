/*
 * Keeps a dictionary of named plot services and drives plotting for callers. A job in steps needs
 * beginPlotJob and preparePlotInfo, in either order, then runPlotJob and at last endPlotJob, which
 * forgets what was prepared. plotPlotLayout stands apart from that sequence and plots one record
 * in a single call. The public methods log themselves first, and all but setPlotEngine then ask
 * whether a failure has been set for them, so refused calls are in the log too.
 */
#include "host/plot_host.h"

#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/vxut.h"
#include "host_services.h"
#include "plot_host_calls.h"
#include "plot_job_progress.h"
#include "sdk/DbDatabase.h"
#include "sdk/RxDictionary.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotJob.h"

namespace {

std::wstring Text(const OdString& s) { return s.c_str(); }
std::wstring Flag(bool b) { return b ? L"true" : L"false"; }

// Hands the code back so that a caller can print the message and return in one statement.
OdResult Report(OdResult code, const OdString& message) {
  vxutPrintf(L"\n%s\n", message.c_str());
  return code;
}

// The title of the document whose drawing it is, else the drawing's file name.
OdString DocumentName(OdDbDatabase* db) {
  for (auto it = vxDocManagerPtr()->newDocumentIterator(); !it->done(); it->step())
    if (it->document()->database() == db) return it->document()->docTitle();
  return db ? db->getFilename() : OdString();
}

class PlotHost : public MivoPlotHost {
 public:
  bool addService(const OdString& name, OdRxObject* service) override {
    vx::host::detail::LogPlotHostCall(L"addService(" + Text(name) + L")");
    // An empty name or a null service never reaches the dictionary.
    if (Failed(L"addService") || name.isEmpty() || !service) return false;
    services->putAt(name, service);
    return true;
  }

  bool removeService(const OdString& name) override {
    vx::host::detail::LogPlotHostCall(L"removeService(" + Text(name) + L")");
    if (Failed(L"removeService")) return false;
    // False when the dictionary had no entry of that name to give back.
    return !services->remove(name).isNull();
  }

  OdRxObject* getService(const OdString& name) const override {
    vx::host::detail::LogPlotHostCall(L"getService(" + Text(name) + L")");
    if (Failed(L"getService")) return nullptr;
    // The caller gets a plain pointer with no reference of its own, so it relies on the
    // dictionary's entry staying in place.
    return services->getAt(name).get();
  }

  // This is the live dictionary, not a copy: changes made through it bypass the log and the
  // failure switches of addService and removeService.
  OdRxDictionary* serviceDictionary() const override {
    vx::host::detail::LogPlotHostCall(L"serviceDictionary()");
    return Failed(L"serviceDictionary") ? nullptr : services.get();
  }

  OdResult preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) override {
    vx::host::detail::LogPlotHostCall(L"preparePlotInfo(" + Text(record.layoutName) + L")");
    // Relies on eOk being zero; any other code is returned at once.
    if (OdResult failure = Failure(L"preparePlotInfo")) return failure;
    // A layout id in the record wins. The name is looked up only without one, and then in the
    // current drawing.
    OdDbObjectId layout = record.layoutId;
    if (layout.isNull()) {
      OdDbDatabase* db = curDatabase();
      if (!db) return Report(eNullObjectPointer, L"No drawing is open.");
      layout = db->findLayoutNamed(record.layoutName);
      if (layout.isNull()) return Report(eKeyNotFound, OdString(L"Layout \"") + record.layoutName + L"\" not found.");
    }
    info.setLayout(layout);
    info.setPlotLayout(&record);
    // Only the address is kept, so the caller's info must live until endPlotJob. A later call
    // replaces it, while a failed one leaves the earlier info in place.
    prepared = &info;
    return eOk;
  }

  OdResult beginPlotJob() override {
    vx::host::detail::LogPlotHostCall(L"beginPlotJob()");
    if (OdResult failure = Failure(L"beginPlotJob")) return failure;
    // Jobs do not nest; a second one has to wait for endPlotJob.
    if (jobOpen) return Report(eNotApplicable, L"A plot job is already running.");
    jobOpen = true;
    return eOk;
  }

  OdResult runPlotJob(VxPlPlotEngine* engine) override {
    vx::host::detail::LogPlotHostCall(L"runPlotJob()");
    if (OdResult failure = Failure(L"runPlotJob")) return failure;
    if (!jobOpen) return Report(eNotApplicable, L"No plot job has begun.");
    // The argument takes precedence over the engine given to setPlotEngine.
    VxPlPlotEngine* e = engine ? engine : defaultEngine;
    if (!e) return Report(eNullObjectPointer, L"No plot engine.");
    if (!prepared) return Report(eNotApplicable, L"Nothing was prepared to plot.");
    // preparePlotInfo does not validate, so the caller has to do that between preparing and
    // running.
    if (!prepared->isValidated()) return Report(eInvalidInput, prepared->validationError());
    const PlotLayoutEx& record = prepared->plotLayout();
    // Zero copies in the record count as one.
    const int copies = record.copies ? static_cast<int>(record.copies) : 1;
    OdResult status = e->beginPlot(nullptr);
    if (status == eOk) {
      status = e->beginDocument(*prepared, DocumentName(prepared->layout().database()), nullptr, copies,
                                record.plotToFile, record.plotFileName);
      // endDocument is called only for a document that began, but endPlot below follows each
      // successful beginPlot, even if the document failed.
      if (status == eOk) status = e->endDocument();
      for (const OdString& note : e->notes()) vxutPrintf(L"\n%s", note.c_str());
      OdResult ended = e->endPlot();
      // The first failure is the one reported; an error from endPlot counts only if the document
      // went well.
      if (status == eOk) status = ended;
    }
    return status == eOk ? eOk : Report(status, e->lastError());
  }

  OdResult endPlotJob() override {
    vx::host::detail::LogPlotHostCall(L"endPlotJob()");
    if (OdResult failure = Failure(L"endPlotJob")) return failure;
    // No open job is required, so this can also be used to drop a prepared info. If a failure is
    // set for the call, the job stays open and the info stays prepared.
    jobOpen = false;
    prepared = nullptr;
    return eOk;
  }

  void setPlotEngine(VxPlPlotEngine* engine) override {
    vx::host::detail::LogPlotHostCall(L"setPlotEngine()");
    // Held as a plain pointer: the engine must outlive its use here, and null removes the default.
    defaultEngine = engine;
  }

  OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) override {
    vx::host::detail::LogPlotHostCall(L"plotPlotLayout(" + Text(record.layoutName) + L", " + std::to_wstring(copies) +
                                      L", " + Flag(toFile) + L", " + Text(fileName) + L")");
    if (OdResult failure = Failure(L"plotPlotLayout")) return failure;
    // A record with a layout id is plotted from that layout's drawing, which need not be the
    // current one.
    OdDbDatabase* db = record.layoutId.isNull() ? curDatabase() : record.layoutId.database();
    if (!db) return Report(eNullObjectPointer, L"No drawing is open.");
    VxPlPlotJobResult result;
    {
      // The inner block ends the progress object, and with it the window, before notes or errors
      // are printed.
      vx::host::detail::PlotJobProgress progress(1);
      result = vxplPlotLayout(record, db, copies, toFile, fileName, progress.job());
    }
    for (const OdString& note : result.notes) vxutPrintf(L"\n%s", note.c_str());
    if (result.status != eOk) return Report(result.status, result.message);
    return eOk;
  }

  OdResult reloadPlotterConfig(const OdString& path) override {
    vx::host::detail::LogPlotHostCall(L"reloadPlotterConfig(" + Text(path) + L")");
    if (OdResult failure = Failure(L"reloadPlotterConfig")) return failure;
    PC3File config;
    // The file is read here just to learn whether it can be; the devmode it yields is released in
    // either case.
    bool loaded = config.initPC3(path, true);
    PC3File::freeDevmode(config.m_pDevmode);
    // Runs even when this file could not be read, so the manager is refreshed before the error is
    // reported.
    vxplPlotConfigManagerPtr()->refresh();
    if (!loaded) return Report(eInvalidInput, OdString(L"Cannot read the plotter configuration \"") + path + L"\".");
    return eOk;
  }

 private:
  // The text must match the name given to FailPlotHostCall exactly, capitals included.
  static OdResult Failure(const wchar_t* operation) { return vx::host::detail::PlotHostFailure(operation); }
  static bool Failed(const wchar_t* operation) { return Failure(operation) != eOk; }

  OdRxDictionaryPtr services = OdRxDictionary::createObject();
  VxPlPlotInfo* prepared = nullptr;
  VxPlPlotEngine* defaultEngine = nullptr;
  bool jobOpen = false;
};

}  // namespace

namespace vx::host::detail {

OdRxObjectPtr CreatePlotHost() { return OdRxObjectPtr(new PlotHost, kOdRxObjAttach); }

}  // namespace vx::host::detail
