#pragma once
// The state of a database: the text it was read from, the order of that
// text (sections, header variables, tables, blocks, entities, objects) so
// that it can be written back in place, and the handle table.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/DbStub.h"
#include "db/FileText.h"
#include "db/ObjectArena.h"
#include "sdk/OdString.h"
#include "sdk/ResBuf.h"

class OdDbDatabase;
class OdDbHostAppServices;
class OdDbBlockTableRecord;
class OdDbSymbolTable;

namespace vx::sdk {

enum class SectionKind { Raw, Header, Classes, Tables, Blocks, Entities, Objects };

// A stretch of the file. A Raw one is copied as it is; the others are their
// head [begin, bodyBegin), their items, and their ENDSEC [bodyEnd, end).
struct Section {
  SectionKind kind = SectionKind::Raw;
  std::uint32_t begin = 0;
  std::uint32_t bodyBegin = 0;
  std::uint32_t bodyEnd = 0;
  std::uint32_t end = 0;
};

struct HeaderVar {
  std::string name;  // upper case, without the '$'
  std::uint32_t begin = 0;  // the groups as read, from the 9 group on
  std::uint32_t end = 0;
  OdResBufPtr value;  // set by setSysVar: written from here
  bool twoD = false;  // points take two groups
  bool changed = false;
  // The value when the drawing was read or last written (null: it had
  // none), kept from the first change on: a variable set back to it leaves
  // the drawing unchanged.
  bool baselineKept = false;
  OdResBufPtr baseline;
};

struct ClassEntry {
  std::string name;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

// Stubs are allocated in blocks so that their addresses stay put.
class StubArena {
 public:
  OdDbStub* allocate();
  template <class F>
  void forEach(F f) {
    for (size_t b = 0; b < m_blocks.size(); ++b) {
      size_t count = b + 1 == m_blocks.size() ? m_used : kBlock;
      for (size_t i = 0; i < count; ++i) f(m_blocks[b][i]);
    }
  }

 private:
  static constexpr size_t kBlock = 4096;
  std::vector<std::unique_ptr<OdDbStub[]>> m_blocks;
  size_t m_used = kBlock;
};

inline std::uint64_t nextChangeStamp() {
  static std::atomic<std::uint64_t> clock{0};
  return ++clock;
}

struct DatabaseImpl {
  explicit DatabaseImpl(OdDbDatabase* self) : self(self) {}
  ~DatabaseImpl();

  OdDbDatabase* self;
  OdDbHostAppServices* services = nullptr;
  OdString filename;

  FileText text;  // what was read; objects refer to ranges of it
  std::string eol = "\n";
  int version = 1027;  // the number of $ACADVER: 1015 is R2000
  bool utf8 = true;

  std::vector<Section> sections;
  std::vector<HeaderVar> header;
  std::vector<ClassEntry> classes;
  std::vector<OdDbStub*> tables;
  std::vector<OdDbStub*> blocks;          // block records in BLOCKS order
  std::vector<OdDbStub*> entitiesOrder;  // the ENTITIES section as read
  std::vector<OdDbStub*> objects;        // the OBJECTS section, then new objects

  StubArena arena;
  ObjectArena* objectArena = ObjectArena::create();  // where the objects read are allocated
  // Handles are mostly small and dense: those below dense.size() are looked
  // up by index, the rest by hash.
  std::vector<OdDbStub*> dense;
  std::unordered_map<std::uint64_t, OdDbStub*> sparse;
  std::uint64_t nextHandle = 1;
  std::uint64_t readHandseed = 0;
  // Objects changed since the drawing was read or last written; header
  // variables count by their baselines (HeaderVar), and a change of the
  // current layout (viewChanges) counts for nothing.
  bool modified = false;
  int viewChanges = 0;
  // Taken afresh from one clock for all databases at every change (and at
  // creation): equal stamps mean the same drawing, unchanged.
  std::uint64_t changeStamp = nextChangeStamp();
  void changed() {
    if (viewChanges == 0) modified = true;
    changeStamp = nextChangeStamp();
  }
  // Changes to the drawing that are only which layout is current: the
  // layout's block and TILEMODE. They are written when the drawing is, but
  // do not by themselves leave it changed.
  struct ViewChange {
    explicit ViewChange(DatabaseImpl& db) : db(db) { ++db.viewChanges; }
    ~ViewChange() { --db.viewChanges; }
    DatabaseImpl& db;
  };
  bool headerChanged() const;
  void keepBaselines();  // after a write: what is now is the baseline

  OdDbStub* root = nullptr;  // the named objects dictionary

  OdDbStub* find(std::uint64_t handle) const;
  OdDbStub* stubFor(std::uint64_t handle);  // adds a stub for an unknown handle
  OdDbStub* newStub();                      // the next free handle; throws when none is left
  void expectHandles(size_t count);         // sizes the handle table

  HeaderVar* findVar(std::string_view name);
  const HeaderVar* findVar(std::string_view name) const;
  int headerInt(std::string_view name, int fallback) const;

  OdDbSymbolTable* table(std::wstring_view name) const;
  OdDbBlockTableRecord* block(std::wstring_view name) const;
  OdDbBlockTableRecord* modelSpace() const;
  OdDbBlockTableRecord* paperSpace() const;
};

// Upper case without a leading '$': the key of a header variable.
std::string headerKey(std::wstring_view name);
// The same groups with the same values (both null counts).
bool sameChain(const OdResBuf* a, const OdResBuf* b);

}  // namespace vx::sdk
