#pragma once
// The promise of the DXF reader and writer, checked on one text: whatever
// reads gives a save that reads again, and saving that gives the same bytes,
// whether the objects are written as read or all regenerated from their
// fields. Shared by the fuzz harness and the tests.
#include <string>
#include <vector>

#include "base/Utf.h"
#include "db/DbAccess.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"
#include "sdk/DbHostAppServices.h"

namespace vx::fuzz {

struct DxfCycle {
  bool read = false;  // the text read as a drawing
  std::string fault;  // what broke the promise; empty when it held
};

// The save of text read as a drawing, every object regenerated when
// `regenerate`. Throws OdError when the text does not read.
inline std::string saveDxf(const std::string& text, bool regenerate) {
  using vx::sdk::DbAccess;
  OdDbDatabasePtr db = DbAccess::newDatabase(oddbHostApplicationServices());
  vx::sdk::DatabaseImpl& impl = DbAccess::impl(db);
  vx::sdk::readDxf(impl, vx::sdk::FileText(text));
  if (regenerate) {
    // Deferred entities made first: making one may add stubs.
    std::vector<OdDbStub*> stubs;
    impl.arena.forEach([&](OdDbStub& stub) { stubs.push_back(&stub); });
    for (OdDbStub* stub : stubs)
      if (OdDbObject* object = vx::sdk::objectOf(stub)) DbAccess::setModified(object);
  }
  return vx::sdk::writeDxf(impl);
}

inline DxfCycle cycleDxf(const std::string& text) {
  DxfCycle cycle;
  for (bool regenerate : {false, true}) {
    std::string first;
    try {
      first = saveDxf(text, regenerate);
    } catch (const OdError&) {
      return cycle;  // refused: nothing to save
    }
    cycle.read = true;
    const char* how = regenerate ? "regenerated" : "as read";
    try {
      if (saveDxf(first, regenerate) != first) cycle.fault = std::string("saved ") + how + ", the save saves differently";
    } catch (const OdError& error) {
      cycle.fault = std::string("saved ") + how + ", the save does not read: " +
                    vx::WideToUtf8(error.description().view());
    }
    if (!cycle.fault.empty()) return cycle;
  }
  return cycle;
}

}  // namespace vx::fuzz
