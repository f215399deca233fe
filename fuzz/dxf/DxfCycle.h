#pragma once
// The promise of the DXF reader and writer, checked on one text: whatever
// reads gives a save that reads again, and saving that gives the same bytes,
// whether the objects are written as read or all regenerated from their
// fields. Shared by the fuzz harness and the tests.
#include <string>
#include <vector>

#include "base/Utf.h"
#include "db/DbAccess.h"
#include "dxf/DxfEntityChunks.h"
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

// A large ENTITIES section is read in stretches on several threads; read so
// however small it is, it must give the entities the reading one by one
// gave, or leave it to that reading when one of them cannot be deferred.
inline std::string chunksDiffer(const std::string& text) {
  using vx::sdk::DbAccess;
  OdDbDatabasePtr db = DbAccess::newDatabase(oddbHostApplicationServices());
  vx::sdk::DatabaseImpl& impl = DbAccess::impl(db);
  try {
    vx::sdk::readDxf(impl, vx::sdk::FileText(text));
  } catch (const OdError&) {
    return "";
  }
  const vx::sdk::Section* entities = nullptr;
  for (const vx::sdk::Section& s : impl.sections)
    if (s.kind == vx::sdk::SectionKind::Entities) entities = &s;
  if (!entities || entities->bodyBegin == entities->bodyEnd) return "";
  bool allDeferred = true;
  for (const OdDbStub* stub : impl.entitiesOrder) allDeferred &= stub->deferred();
  const auto chunks = vx::sdk::readEntityChunks(impl, entities->bodyBegin, 0, 3);
  if (!chunks) return allDeferred ? "the stretches refused what the reader deferred" : "";
  if (!allDeferred) return "the stretches took what the reader made at once";
  size_t i = 0;
  for (const vx::sdk::ChunkEntities& part : chunks->parts) {
    for (size_t k = 0; k < part.begins.size(); ++k, ++i) {
      const OdDbStub* stub = i < impl.entitiesOrder.size() ? impl.entitiesOrder[i] : nullptr;
      const std::uint32_t end = k + 1 < part.begins.size() ? part.begins[k + 1] : part.stop;
      if (!stub || stub->handle != part.handles[k] || stub->textBegin != part.begins[k] || stub->textEnd != end)
        return "the stretches read other entities than the reader";
    }
  }
  if (i != impl.entitiesOrder.size() || chunks->end != entities->bodyEnd) return "the stretches end elsewhere";
  return "";
}

inline DxfCycle cycleDxf(const std::string& text) {
  DxfCycle cycle;
  if (std::string fault = chunksDiffer(text); !fault.empty()) {
    cycle.read = true;
    cycle.fault = fault;
    return cycle;
  }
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
