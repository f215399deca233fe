#include "dxf/DxfDeferred.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>
#include <vector>

#include "db/DbAccess.h"
#include "db/RunTogether.h"
#include "dxf/DxfFactory.h"
#include "dxf/DxfGroups.h"
#include "dxf/DxfObjectGroups.h"

namespace vx::sdk {

namespace {

// The groups of one entity's text, its followers included.
class EntityText {
 public:
  EntityText(std::string_view text, std::uint32_t begin, std::uint32_t end)
      : m_text(text), m_begin(begin), m_end(end), m_scanner(text, begin, end) {}

  int line() const { return m_scanner.line() - 1; }

  // Reads the entity into the object made for its kind; owner is its 330.
  OdDbObjectPtr read(DxfReadContext& context, OdDbStub*& owner) {
    DxfGroup g;
    m_scanner.next(g);  // the 0 group, with the kind
    OdDbObjectPtr object(newEntity(g.value, context.intern(g.value)), kOdRxObjAttach);
    DxfIn in(context);
    ObjectHead head =
        readObjectGroups([this](DxfGroup& next) { return m_scanner.next(next); }, g, in, context, object.get());
    if (head.open102) throw OdError(eBadDxfSequence, L"a 102 group is not closed");
    if (DbAccess::readsGroups(object.get())) {
      std::vector<DxfGroup> groups;
      DxfScanner all(m_text, m_begin, m_end);
      for (DxfGroup each; all.next(each);) groups.push_back(each);
      DbAccess::dxfInGroups(object.get(), DxfGroups(std::move(groups), context));
    }
    owner = head.owner;
    return object;
  }

 private:
  std::string_view m_text;
  std::uint32_t m_begin, m_end;
  DxfScanner m_scanner;
};

// Makes the entity in its database, as the reader would have.
class MakeContext : public DxfReadContext {
 public:
  MakeContext(DatabaseImpl& db, const EntityText& text) : m_db(db), m_text(text) {}
  OdDbStub* stubFor(std::uint64_t handle) override { return m_db.stubFor(handle); }
  OdString decode(std::string_view raw) override { return m_db.names->decode(raw); }
  OdString intern(std::string_view raw) override { return m_db.names->intern(raw); }
  int line() const override { return m_text.line(); }

 private:
  DatabaseImpl& m_db;
  const EntityText& m_text;
};

}  // namespace

// Reads entities into objects of no database, on any thread: it touches
// nothing shared but the text.
class CheckContext : public DxfReadContext {
 public:
  explicit CheckContext(const DxfNames& names) : m_names(names) {}
  OdDbStub* stubFor(std::uint64_t) override { return nullptr; }
  OdString decode(std::string_view raw) override { return m_names.decodeForCheck(raw); }
  OdString intern(std::string_view raw) override {
    auto [it, added] = m_interned.try_emplace(raw);
    if (added) it->second = decode(raw);
    return it->second;
  }
  int line() const override { return 0; }

 private:
  const DxfNames& m_names;
  std::unordered_map<std::string_view, OdString> m_interned;
};

EntityCheck::EntityCheck(const DatabaseImpl& db) : m_db(db), m_context(std::make_unique<CheckContext>(*db.names)) {}

EntityCheck::~EntityCheck() = default;

bool EntityCheck::check(std::uint32_t begin, std::uint32_t end) {
  ObjectArena::Scope heap(nullptr);  // the objects go again at once
  try {
    EntityText text(m_db.text, begin, end);
    OdDbStub* owner;
    text.read(*m_context, owner);
  } catch (...) {
    return false;
  }
  return true;
}

OdDbObject* makeDeferred(OdDbStub* stub) {
  DatabaseImpl& db = DbAccess::impl(stub->database);
  EntityText text(db.text, stub->textBegin, stub->textEnd);
  MakeContext context(db, text);
  ObjectArena::Scope scope(db.objectArena);
  OdDbStub* owner = nullptr;
  OdDbObject* object = text.read(context, owner).detach();
  DbAccess::stub(object) = stub;
  DbAccess::owner(object) = owner;
  DbAccess::setRaw(object, stub->textBegin, stub->textEnd);
  stub->object = object;
  stub->flags &= ~OdDbStub::kDeferred;
  return object;
}

namespace {

constexpr size_t kBatch = 4096;  // entities a thread takes at a time
constexpr size_t kThreads = 8;   // the reader's included

}  // namespace

// Once the reader is through, rather than beside it: threads reading the
// text while the reader did slowed it more than they won.
bool checkDeferred(const DatabaseImpl& db) {
  const std::vector<OdDbStub*>& order = db.entitiesOrder;
  const size_t batches = (order.size() + kBatch - 1) / kBatch;
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    EntityCheck entities(db);
    for (size_t b; !failed.load(std::memory_order_relaxed) && (b = next.fetch_add(1)) < batches;) {
      for (size_t i = b * kBatch; i < std::min(order.size(), (b + 1) * kBatch); ++i) {
        const OdDbStub* stub = order[i];
        if (stub->deferred() && !entities.check(stub->textBegin, stub->textEnd)) failed = true;
      }
    }
  };
  runTogether(static_cast<unsigned>(std::min({kThreads, batches, size_t{std::thread::hardware_concurrency()}})),
              [&](unsigned) { work(); });
  return !failed;
}

}  // namespace vx::sdk
