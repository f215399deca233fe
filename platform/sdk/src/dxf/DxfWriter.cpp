/*
 * Rebuilds the drawing's text section by section, in the order of the section list. Raw sections
 * are copied whole; for the others the text around the body is copied and a method for that kind
 * produces the body. Deferred objects are copied from their text range, and made ones go through
 * writeObject. Before the first section, write() notes model and paper space and the entities of
 * the other blocks, which blocks() and entities() need to agree on where an entity goes.
 */
#include "dxf/DxfWriter.h"

#include <unordered_set>

#include "db/DbAccess.h"
#include "dxf/DxfObjectWriter.h"
#include "dxf/DxfOut.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbSymbolTable.h"

namespace vx::sdk {

namespace {

struct ClassDefinition {
  const char* dxfName;
  const char* cppName;
  const char* application;
  int proxyFlags;
};

// Classes a drawing must declare for objects this SDK may add.
constexpr ClassDefinition kClassDefinitions[] = {
    {"PLOTSETTINGS", "AcDbPlotSettings", "ObjectDBX Classes", 1153},
    {"LAYOUT", "AcDbLayout", "ObjectDBX Classes", 0},
    {"VISUALSTYLE", "AcDbVisualStyle", "ObjectDBX Classes", 4095},
    {"MENTALRAYRENDERSETTINGS", "AcDbMentalRayRenderSettings", "SCENEOE", 1024},
};

class Writer {
 public:
  Writer(const DatabaseImpl& db, std::string& text) : m_db(db), m_out(text, db.eol, db.utf8) {}
  void write();

 private:
  // Offsets into m_db.text; begin must not exceed end, since the length is an unsigned difference.
  void raw(std::uint32_t begin, std::uint32_t end) { m_out.raw(std::string_view(m_db.text).substr(begin, end - begin)); }
  void object(const OdDbStub* stub) {
    // Null and erased stubs are dropped here, so the section methods pass theirs unchecked.
    if (!stub || stub->erased()) return;
    if (stub->deferred()) raw(stub->textBegin, stub->textEnd);  // unmade, so unchanged
    else if (stub->object) writeObject(m_db, stub->object, m_out);
  }
  void header();
  void classes();
  void tables();
  void blocks();
  void entities();
  void objects();

  const DatabaseImpl& m_db;
  DxfOut m_out;
  const OdDbStub* m_model = nullptr;
  const OdDbStub* m_paper = nullptr;
  std::unordered_set<const OdDbStub*> m_inBlocks;  // entities written in BLOCKS
};

void Writer::write() {
  if (auto* model = m_db.modelSpace()) m_model = DbAccess::stub(model);
  if (auto* paper = m_db.paperSpace()) m_paper = DbAccess::stub(paper);
  // Known before any section is written: ENTITIES may come first.
  for (const OdDbStub* stub : m_db.blocks)
    if (auto* block = objectAs<OdDbBlockTableRecord>(stub); block && stub != m_model && stub != m_paper)
      m_inBlocks.insert(DbAccess::entities(block).begin(), DbAccess::entities(block).end());
  for (const Section& s : m_db.sections) {
    if (s.kind == SectionKind::Raw) {
      raw(s.begin, s.end);
      continue;
    }
    raw(s.begin, s.bodyBegin);
    switch (s.kind) {
      case SectionKind::Header: header(); break;
      case SectionKind::Classes: classes(); break;
      case SectionKind::Tables: tables(); break;
      case SectionKind::Blocks: blocks(); break;
      case SectionKind::Entities: entities(); break;
      case SectionKind::Objects: objects(); break;
      case SectionKind::Raw: break;
    }
    raw(s.bodyEnd, s.end);
  }
}

// A changed value wins over the HANDSEED case. Otherwise HANDSEED is written anew only when
// nextHandle has moved since reading; the old number would let the next program hand out a handle
// already in use.
void Writer::header() {
  for (const HeaderVar& var : m_db.header) {
    if (var.changed) {
      m_out.text(9, "$" + var.name);
      m_out.chain(var.value.get(), var.twoD);
    } else if (var.name == "HANDSEED" && m_db.nextHandle != m_db.readHandseed) {
      m_out.text(9, "$HANDSEED");
      m_out.handle(5, m_db.nextHandle);
    } else {
      raw(var.begin, var.end);
    }
  }
}

// Declarations that were read come first. A definition from the table is added only if no read
// entry has its name and a made, unerased object without raw text needs it. Two such LAYOUT
// objects in a drawing that declares no LAYOUT add one entry, not two.
void Writer::classes() {
  for (const ClassEntry& entry : m_db.classes) raw(entry.begin, entry.end);
  for (const ClassDefinition& definition : kClassDefinitions) {
    bool declared = false, needed = false;
    for (const ClassEntry& entry : m_db.classes) declared |= entry.name == definition.dxfName;
    for (const OdDbStub* stub : m_db.objects) {
      const OdDbObject* o = stub->object;
      needed |= o && !stub->erased() && !DbAccess::hasRaw(o) && o->dxfName() == definition.dxfName;
    }
    if (declared || !needed) continue;
    m_out.text(0, "CLASS");
    m_out.text(1, definition.dxfName);
    m_out.text(2, definition.cppName);
    m_out.text(3, definition.application);
    m_out.integer(90, definition.proxyFlags);
    if (m_db.version >= 1018) m_out.integer(91, 0);
    m_out.integer(280, 0);
    m_out.integer(281, 0);
  }
}

void Writer::tables() {
  for (const OdDbStub* tableStub : m_db.tables) {
    auto* table = objectAs<OdDbSymbolTable>(tableStub);
    if (!table) continue;
    object(tableStub);
    for (const OdDbStub* record : DbAccess::records(table)) object(record);
    // An empty range means there is no closing text to copy for this table, so the end is written
    // out.
    if (DbAccess::tableEndEnd(table) > DbAccess::tableEndBegin(table)) raw(DbAccess::tableEndBegin(table), DbAccess::tableEndEnd(table));
    else m_out.text(0, "ENDTAB");
  }
}

void Writer::blocks() {
  for (const OdDbStub* stub : m_db.blocks) {
    auto* block = objectAs<OdDbBlockTableRecord>(stub);
    if (!block) continue;
    // Begin and end go out for model space and the active layout too; only the entities between
    // them are held back.
    object(DbAccess::blockBegin(block));
    // Model space and the active layout keep their entities in ENTITIES.
    if (stub != m_model && stub != m_paper)
      for (const OdDbStub* entity : DbAccess::entities(block)) object(entity);
    object(DbAccess::blockEnd(block));
  }
}

// When another layout becomes active, the old one's entities are in m_inBlocks and move to BLOCKS,
// while the new one's lack kFromEntitiesSection and are written by the second loop. The same flag
// keeps entities already written by the first loop from appearing twice.
void Writer::entities() {
  // What ENTITIES held stays there unless its block took it; an entity of a
  // block record without a BLOCK entry has no other place.
  for (const OdDbStub* stub : m_db.entitiesOrder)
    if (!m_inBlocks.contains(stub)) object(stub);
  // Then what is new there, or came from a block that has become active.
  for (const OdDbStub* space : {m_model, m_paper}) {
    auto* block = objectAs<OdDbBlockTableRecord>(space);
    if (!block) continue;
    for (const OdDbStub* entity : DbAccess::entities(block))
      if (!(entity->flags & OdDbStub::kFromEntitiesSection)) object(entity);
  }
}

void Writer::objects() {
  for (const OdDbStub* stub : m_db.objects) object(stub);
}

}  // namespace

// The reserve only spares reallocations: a text of 1,000,000 bytes gets room for 1,129,096, and
// longer output still grows the string.
std::string writeDxf(const DatabaseImpl& db) {
  std::string text;
  text.reserve(db.text.size() + db.text.size() / 8 + 4096);
  Writer(db, text).write();
  return text;
}

}  // namespace vx::sdk
