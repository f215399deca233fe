#pragma once
// Entities of the ENTITIES section are made from their text when first
// reached rather than as the drawing is read: a drawing read to plot a
// layout, or to take its page setups, then costs little more than its text,
// and an entity nothing reaches is written back from that text unmade.
#include <cstdint>
#include <memory>

class OdDbObject;
class OdDbStub;

namespace vx::sdk {

struct DatabaseImpl;

// Makes the entity of a deferred stub, which then holds it as the reader
// would have left it.
OdDbObject* makeDeferred(OdDbStub* stub);

class CheckContext;

// Reads the text of entities into objects that are dropped again: a thread
// each, as it shares nothing but the text.
class EntityCheck {
 public:
  explicit EntityCheck(const DatabaseImpl& db);
  ~EntityCheck();
  EntityCheck(const EntityCheck&) = delete;
  EntityCheck& operator=(const EntityCheck&) = delete;

  // False when the entity of the text [begin, end) would fail to be made.
  bool check(std::uint32_t begin, std::uint32_t end);

 private:
  const DatabaseImpl& m_db;
  std::unique_ptr<CheckContext> m_context;
};

// Reads the fields of every deferred entity of db into objects that are
// dropped again, on several threads: false when one of them would fail to be
// made, which the reader is then to tell.
bool checkDeferred(const DatabaseImpl& db);

}  // namespace vx::sdk
