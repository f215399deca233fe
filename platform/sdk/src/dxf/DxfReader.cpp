#include "dxf/DxfReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "base/CaseFold.h"
#include "base/Quoted.h"
#include "base/Utf.h"
#include "db/DbAccess.h"
#include "db/GenericObjects.h"
#include "dxf/DxfDeferred.h"
#include "dxf/DxfEntityChunks.h"
#include "dxf/DxfNames.h"
#include "dxf/DxfObjectGroups.h"
#include "dxf/DxfFactory.h"
#include "dxf/DxfGroups.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfText.h"
#include "dxf/DxfValue.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayout.h"

namespace vx::sdk {

namespace {

OdString wide(std::string_view ascii) { return OdString(std::string(ascii).c_str()); }
// The file's bytes in a message: quoted, escaped and cut short.
OdString quoted(std::string_view bytes) { return OdString(vx::QuotedText(bytes).c_str()); }

// A UTF-8 byte-order mark before the first group is read past and written back.
std::uint32_t bomLength(std::string_view text) { return text.starts_with("\xEF\xBB\xBF") ? 3 : 0; }

class Reader : public DxfReadContext {
 public:
  Reader(DatabaseImpl& db, bool requireDrawing, bool defer)
      : m_db(db), m_names(*db.names), m_text(db.text),
        m_scanner(m_text, bomLength(m_text), static_cast<std::uint32_t>(m_text.size())), m_in(*this),
        m_requireDrawing(requireDrawing), m_defer(defer) {}

  void read();

  OdDbStub* stubFor(std::uint64_t handle) override {
    if (handle != m_lastHandle) {
      m_lastHandle = handle;
      m_lastStub = m_db.stubFor(handle);
    }
    return m_lastStub;
  }
  OdString decode(std::string_view raw) override { return m_names.decode(raw); }
  OdString intern(std::string_view raw) override { return m_names.intern(raw); }
  int line() const override { return m_scanner.line() - 1; }

 private:
  bool advance() { return m_have = m_scanner.next(m_g); }
  // The next group, which must exist: the text ends inside a section.
  void require() {
    if (!advance()) fail(eBadDxfSequence, L"the file ends inside the " + m_section + L" section");
  }
  [[noreturn]] void fail(OdResult code, const OdString& what) { failAt(line(), code, what); }
  [[noreturn]] void failAt(int line, OdResult code, const OdString& what) {
    throw OdError(code, OdString().format(L"line %d: ", line) + what);
  }
  bool at(std::string_view value) const { return m_have && m_g.code == 0 && m_g.value == value; }
  void expectZero() {
    if (m_g.code != 0) fail(eBadDxfSequence, OdString().format(L"group %d where an object should start", m_g.code));
  }

  void readHeader(Section& s);
  void readClasses(Section& s);
  void readTables(Section& s);
  void readBlocks(Section& s);
  void readEntities(Section& s);
  void readObjects(Section& s);
  void skipSection();
  void checkDrawing();
  void readGroupedEntities();

  // Reads the object that starts at the current 0 group; on return the
  // current group is the next 0 group.
  // table is the object itself when it is a TABLE (its name group is read).
  OdDbStub* readObject(OdDbObject* created, OdDbStub* defaultOwner, OdDbSymbolTable* table = nullptr);
  OdDbStub* readEntity(OdDbStub* defaultOwner, bool entitiesSection);
  // An entity of ENTITIES goes to the block its owner is, else to model space.
  void fileEntity(OdDbStub* stub, const OdDbStub* owner, OdDbStub* defaultOwner) {
    if (owner != m_lastOwner) {
      m_lastOwner = owner;
      m_lastBlock = objectAs<OdDbBlockTableRecord>(owner);
      if (!m_lastBlock) m_lastBlock = objectAs<OdDbBlockTableRecord>(defaultOwner);
    }
    if (m_lastBlock) DbAccess::entities(m_lastBlock).push_back(stub);
    m_db.entitiesOrder.push_back(stub);
  }
  // Reads the handle and owner of an entity whose making waits until it is
  // first reached; null, with the entity to read again, when it cannot wait.
  OdDbStub* readDeferred(const OdDbStub*& owner);
  void attachFollower();
  // Files the entities of ENTITIES read in stretches, deferred, and goes on
  // at the section's end.
  void takeChunks(const EntityChunks& chunks);

  OdDbStub* newStub(int objectLine) {
    try {
      return m_db.newStub();
    } catch (const OdError& error) {
      failAt(objectLine, eBadDxfSequence, L"an object without a handle: " + error.detail());
    }
  }
  void noteVersion(std::string_view value);
  // The block record of a BLOCK without an owner group, by its name.
  OdDbBlockTableRecord* blockNamed(const OdString& name);
  // Sizes the handle table before the first object is read: to $HANDSEED,
  // the next free handle, else to about one object per 64 bytes of text.
  void sizeHandles() {
    if (m_handlesSized) return;
    m_handlesSized = true;
    const size_t guess = m_text.size() / 64;
    const size_t seed = m_db.readHandseed && m_db.readHandseed < m_text.size() / 16 ? m_db.readHandseed + 1 : guess;
    m_db.expectHandles(std::max<size_t>(4096, seed));
  }
  std::uint32_t firstItem(Section& s) {
    s.bodyBegin = m_g.begin;
    return s.bodyBegin;
  }

  DatabaseImpl& m_db;
  DxfNames& m_names;
  std::string_view m_text;
  DxfScanner m_scanner;
  DxfGroup m_g;
  bool m_have = false;
  DxfIn m_in;
  bool m_requireDrawing;
  bool m_defer;  // entities of ENTITIES are made when first reached
  OdString m_section = L"top";
  std::pair<std::string_view, OdString> m_lastType;
  const OdDbStub* m_lastOwner = nullptr;
  OdDbBlockTableRecord* m_lastBlock = nullptr;
  std::uint64_t m_lastHandle = 0;
  OdDbStub* m_lastStub = nullptr;
  OdDbStub* m_lastEntity = nullptr;  // the one followers attach to
  OdDbStub* m_modelSpace = nullptr;
  std::vector<OdDbObject*> m_grouped;  // entities that read their groups at the end
  bool m_seen[7] = {};
  bool m_sawVersion = false;
  bool m_handlesSized = false;
  bool m_uncheckedDeferred = false;  // entities deferred that were not checked as they were read
  std::unordered_map<std::wstring, OdDbBlockTableRecord*> m_blocksByName;  // folded names
  bool m_blocksNamed = false;
};

void Reader::read() {
  const std::string_view text = m_db.text;
  // A binary DXF opens with a 22-byte sentinel: a maker's word, " Binary DXF",
  // CR LF, SUB and NUL.
  if (text.substr(0, 32).find(" Binary DXF\r\n\x1a") != std::string_view::npos)
    throw OdError(eInvalidFileVersion, L"binary DXF is not read, only ASCII DXF");
  if (text.size() >= 6 && text[0] == 'A' && text[1] == 'C' && text[2] >= '0' && text[2] <= '9')
    throw OdError(eInvalidFileVersion, quoted(text.substr(0, 6)) + L" is a binary DWG file; only DXF is read");
  size_t newline = text.find('\n');
  if (newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r') m_db.eol = "\r\n";

  if (!advance()) throw OdError(eBadDxfSequence, L"the file is empty");
  std::uint32_t lastEnd = 0;
  while (true) {
    if (!m_have) fail(eBadDxfSequence, L"the file ends without EOF");
    if (m_g.code == 999) {  // comment
      advance();
      continue;
    }
    if (m_g.code != 0) fail(eBadDxfSequence, OdString().format(L"group %d outside a section", m_g.code));
    if (m_g.value == "EOF") break;
    if (m_g.value != "SECTION") fail(eBadDxfSequence, quoted(m_g.value) + L" outside a section");
    std::uint32_t begin = m_g.begin;
    require();
    if (m_g.code != 2) fail(eBadDxfSequence, L"a section without a name");
    std::string_view name = m_g.value;
    m_section = wide(name);
    Section s;
    s.begin = begin;
    s.kind = name == "HEADER"     ? SectionKind::Header
             : name == "CLASSES"  ? SectionKind::Classes
             : name == "TABLES"   ? SectionKind::Tables
             : name == "BLOCKS"   ? SectionKind::Blocks
             : name == "ENTITIES" ? SectionKind::Entities
             : name == "OBJECTS"  ? SectionKind::Objects
                                  : SectionKind::Raw;
    if (s.kind != SectionKind::Raw) {
      bool& seen = m_seen[static_cast<int>(s.kind)];
      if (seen) fail(eBadDxfSequence, L"a second " + m_section + L" section");
      seen = true;
    }
    require();
    s.bodyBegin = m_g.begin;
    if (s.kind != SectionKind::Header) sizeHandles();
    switch (s.kind) {
      case SectionKind::Header: readHeader(s); break;
      case SectionKind::Classes: readClasses(s); break;
      case SectionKind::Tables: readTables(s); break;
      case SectionKind::Blocks: readBlocks(s); break;
      case SectionKind::Entities: readEntities(s); break;
      case SectionKind::Objects: readObjects(s); break;
      case SectionKind::Raw: skipSection(); break;
    }
    // The current group is the section's ENDSEC.
    s.bodyEnd = m_g.begin;
    s.end = m_g.end;
    if (s.begin > lastEnd) m_db.sections.push_back({SectionKind::Raw, lastEnd, lastEnd, s.begin, s.begin});
    m_db.sections.push_back(s);
    lastEnd = s.end;
    m_section = L"top";
    advance();
  }
  std::uint32_t end = static_cast<std::uint32_t>(text.size());
  m_db.sections.push_back({SectionKind::Raw, lastEnd, lastEnd, end, end});
  readGroupedEntities();
  if (m_uncheckedDeferred && !checkDeferred(m_db))
    throw OdError(eDwgObjectImproperlyRead, L"an entity of the drawing cannot be read");
  if (m_requireDrawing) checkDrawing();
}

void Reader::skipSection() {
  while (!at("ENDSEC")) require();
}

void Reader::noteVersion(std::string_view value) {
  int number = 0;
  if (value.size() >= 6 && value.substr(0, 2) == "AC") std::from_chars(value.data() + 2, value.data() + value.size(), number);
  if (number < 1015) throw OdError(eInvalidFileVersion, quoted(value) + L": only R2000 (AC1015) and later are read");
  m_db.version = number;
  m_db.utf8 = number >= 1021;
  m_names.setUtf8(m_db.utf8);
  m_sawVersion = true;
}

void Reader::readHeader(Section& s) {
  HeaderVar* current = nullptr;
  bool first = true;
  while (!at("ENDSEC")) {
    if (m_g.code == 0) fail(eBadDxfSequence, quoted(m_g.value) + L" in the HEADER section");
    if (m_g.code == 9) {
      if (current) current->end = m_g.begin;
      if (first) s.bodyBegin = m_g.begin;
      first = false;
      HeaderVar var;
      std::string_view name = m_g.value;
      if (!name.empty() && name[0] == '$') name.remove_prefix(1);
      var.name.reserve(name.size());
      for (char c : name) var.name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      var.begin = m_g.begin;
      m_db.header.push_back(std::move(var));
      current = &m_db.header.back();
    } else if (current) {
      if (current->name == "ACADVER" && m_g.code == 1) {
        noteVersion(m_g.value);
      } else if (current->name == "DWGCODEPAGE" && m_g.code == 3) {
        m_names.codePage().select(m_g.value);
      } else if (current->name == "HANDSEED" && m_g.code == 5) {
        std::uint64_t seed = 0;
        if (parseHandle(m_g.value, seed)) {
          m_db.readHandseed = seed;
          if (seed > m_db.nextHandle) m_db.nextHandle = seed;
        }
      }
    }
    require();
  }
  if (first) s.bodyBegin = m_g.begin;
  if (current) current->end = m_g.begin;
  for (HeaderVar& var : m_db.header) {
    // Points without a Z group stay two-dimensional when rewritten.
    DxfScanner scanner(m_text, var.begin, var.end);
    DxfGroup g;
    bool point = false, z = false;
    while (scanner.next(g)) {
      point |= g.code == 10;
      z |= g.code == 30;
    }
    var.twoD = point && !z;
  }
}

void Reader::readClasses(Section& s) {
  bool first = true;
  while (!at("ENDSEC")) {
    if (m_g.code != 0) {
      require();
      continue;
    }
    if (first) firstItem(s);
    first = false;
    ClassEntry entry;
    entry.begin = m_g.begin;
    do {
      require();
      if (m_g.code == 1) entry.name = std::string(m_g.value);
    } while (m_g.code != 0);
    entry.end = m_g.begin;
    m_db.classes.push_back(std::move(entry));
  }
}

void Reader::readTables(Section& s) {
  while (m_g.code != 0) require();
  firstItem(s);
  while (!at("ENDSEC")) {
    if (!at("TABLE")) fail(eBadDxfSequence, quoted(m_g.value) + L" where a TABLE should start");
    OdDbSymbolTable* t = DbAccess::newTable().detach();
    OdDbStub* tableStub = readObject(t, nullptr, t);
    m_db.tables.push_back(tableStub);
    std::string tableName = vx::WideToUtf8(t->tableName().view());
    while (!at("ENDTAB")) {
      expectZero();
      if (at("ENDSEC") || at("TABLE")) fail(eBadDxfSequence, L"table " + t->tableName() + L" is not closed");
      OdDbObject* record = newTableRecord(tableName, m_g.value, intern(m_g.value));
      OdDbStub* stub = readObject(record, tableStub);
      DbAccess::records(t).push_back(stub);
    }
    std::uint32_t endBegin = m_g.begin;
    do require();
    while (m_g.code != 0);
    DbAccess::setTableEnd(t, endBegin, m_g.begin);
  }
  if (auto* model = m_db.modelSpace()) m_modelSpace = DbAccess::stub(model);
}

void Reader::readBlocks(Section& s) {
  while (m_g.code != 0) require();
  firstItem(s);
  while (!at("ENDSEC")) {
    if (!at("BLOCK")) fail(eBadDxfSequence, quoted(m_g.value) + L" where a BLOCK should start");
    auto* begin = new BlockBegin;
    const int beginLine = line();
    OdDbStub* beginStub = readObject(begin, nullptr);
    auto* record = objectAs<OdDbBlockTableRecord>(DbAccess::owner(begin));
    if (!record) record = blockNamed(begin->name());
    if (!record) fail(eBadDxfSequence, L"block " + begin->name() + L" has no block record");
    // One BLOCK/ENDBLK pair a record: the writer has room for no second one.
    if (DbAccess::blockBegin(record))
      failAt(beginLine, eBadDxfSequence, L"a second BLOCK for the block record " + record->getName());
    if (!DbAccess::owner(begin)) DbAccess::owner(begin) = DbAccess::stub(record);
    DbAccess::blockBegin(record) = beginStub;
    DbAccess::blockOrigin(record) = begin->origin();
    m_db.blocks.push_back(DbAccess::stub(record));
    m_lastEntity = nullptr;
    while (!at("ENDBLK")) {
      expectZero();
      if (at("ENDSEC") || at("BLOCK")) fail(eBadDxfSequence, L"block " + begin->name() + L" is not closed");
      readEntity(DbAccess::stub(record), false);
    }
    auto* end = new GenericObject(L"ENDBLK");
    DbAccess::blockEnd(record) = readObject(end, DbAccess::stub(record));
  }
}

void Reader::takeChunks(const EntityChunks& chunks) {
  const int firstLine = m_scanner.line() - 2;  // of the first entity's 0 group
  for (const ChunkEntities& part : chunks.parts) {
    const OdDbStub* owner = nullptr;
    auto nextOwner = part.owners.begin();
    for (size_t i = 0; i < part.begins.size(); ++i) {
      if (nextOwner != part.owners.end() && nextOwner->first == i) owner = stubFor((nextOwner++)->second);
      OdDbStub* stub = m_db.stubFor(part.handles[i]);
      // The reading from the start tells the line.
      if (stub->present()) fail(eBadDxfSequence, L"a handle is used twice");
      stub->flags |= OdDbStub::kDeferred | OdDbStub::kFromEntitiesSection;
      stub->textBegin = part.begins[i];
      stub->textEnd = i + 1 < part.begins.size() ? part.begins[i + 1] : part.stop;
      fileEntity(stub, owner, m_modelSpace);
    }
  }
  // No handle named is given out again.
  if (chunks.highestHandle >= m_db.nextHandle) m_db.nextHandle = chunks.highestHandle + 1;
  m_scanner = DxfScanner(m_text, chunks.end, static_cast<std::uint32_t>(m_text.size()), firstLine + chunks.lines);
  advance();
  m_lastEntity = nullptr;
}

OdDbBlockTableRecord* Reader::blockNamed(const OdString& name) {
  if (!m_blocksNamed) {
    m_blocksNamed = true;
    if (OdDbSymbolTable* records = m_db.table(L"BLOCK_RECORD"))
      for (OdDbStub* stub : DbAccess::records(records))
        if (auto* record = objectAs<OdDbBlockTableRecord>(stub); record && !stub->erased())
          m_blocksByName.try_emplace(vx::FoldString(record->getName().view()), record);  // the first of a name
  }
  auto it = m_blocksByName.find(vx::FoldString(name.view()));
  return it == m_blocksByName.end() ? nullptr : it->second;
}

void Reader::readEntities(Section& s) {
  while (m_g.code != 0) require();
  firstItem(s);
  m_lastEntity = nullptr;
  // Room for an entity per 128 bytes of text, untouched until used: growing
  // copies the lists of a large drawing more than once.
  m_db.entitiesOrder.reserve(m_text.size() / 128);
  if (auto* model = objectAs<OdDbBlockTableRecord>(m_modelSpace)) DbAccess::entities(model).reserve(m_text.size() / 128);
  if (m_defer && !at("ENDSEC")) {
    if (std::optional<EntityChunks> chunks = readEntityChunks(m_db, m_g.begin)) {
      takeChunks(*chunks);
      return;
    }
  }
  while (!at("ENDSEC")) {
    expectZero();
    readEntity(m_modelSpace, true);
  }
}

void Reader::readObjects(Section& s) {
  while (m_g.code != 0) require();
  firstItem(s);
  while (!at("ENDSEC")) {
    expectZero();
    OdDbObject* object = newObject(m_g.value, intern(m_g.value));
    OdDbStub* stub = readObject(object, nullptr);
    m_db.objects.push_back(stub);
    if (!m_db.root && dynamic_cast<OdDbDictionary*>(object)) m_db.root = stub;
  }
}

OdDbStub* Reader::readEntity(OdDbStub* defaultOwner, bool entitiesSection) {
  std::string_view type = m_g.value;
  if (m_lastEntity && (type == "VERTEX" || type == "SEQEND" || type == "ATTRIB")) {
    attachFollower();
    return nullptr;
  }
  OdDbObject* entity = nullptr;
  const OdDbStub* owner = nullptr;
  OdDbStub* stub = entitiesSection && m_defer ? readDeferred(owner) : nullptr;
  if (!stub) {
    if (type != m_lastType.first) m_lastType = {type, intern(type)};
    entity = newEntity(type, m_lastType.second);
    stub = readObject(entity, defaultOwner, nullptr);
    owner = DbAccess::owner(entity);
  }
  if (entitiesSection) {
    stub->flags |= OdDbStub::kFromEntitiesSection;
    fileEntity(stub, owner, defaultOwner);
  } else if (auto* block = objectAs<OdDbBlockTableRecord>(defaultOwner)) {
    // In BLOCKS an entity belongs to the block it stands in, whatever its 330
    // says: that is where the writer writes it back.
    DbAccess::entities(block).push_back(stub);
  }
  m_lastEntity = stub;
  if (entity && DbAccess::readsGroups(entity)) m_grouped.push_back(entity);
  return stub;
}

// VERTEX, ATTRIB and SEQEND belong to the POLYLINE or INSERT before them and
// travel with its text.
void Reader::attachFollower() {
  do {
    require();
    if (m_g.code == 5) {
      std::uint64_t handle;
      if (parseHandle(m_g.value, handle)) m_db.stubFor(handle);  // keeps the handle from being reused
    }
  } while (m_g.code != 0);
  if (m_lastEntity->deferred()) m_lastEntity->textEnd = m_g.begin;
  else DbAccess::setRaw(m_lastEntity->object, DbAccess::rawBegin(m_lastEntity->object), m_g.begin);
}

OdDbStub* Reader::readObject(OdDbObject* created, OdDbStub* defaultOwner, OdDbSymbolTable* table) {
  OdDbObjectPtr object(created, kOdRxObjAttach);  // released if the text is bad
  std::uint32_t begin = m_g.begin;
  const int beginLine = line();
  ObjectHead head = readObjectGroups([this](DxfGroup&) { return require(), true; }, m_g, m_in, *this, created, table);
  if (head.open102) failAt(head.open102Line, eBadDxfSequence, L"this 102 group is not closed");
  OdDbStub* stub = head.haveHandle ? m_db.stubFor(head.handle) : newStub(beginLine);
  if (stub->present()) fail(eBadDxfSequence, OdString().format(L"handle %s is used twice", OdDbHandle(head.handle).ascii().c_str()));
  // Given its handle once: the writer writes it, so it stays the same.
  if (!head.haveHandle) stub->flags |= OdDbStub::kHandleNotInText;
  stub->object = object.detach();
  DbAccess::stub(created) = stub;
  DbAccess::owner(created) = head.owner ? head.owner : defaultOwner;
  DbAccess::setRaw(created, begin, m_g.begin);
  return stub;
}

OdDbStub* Reader::readDeferred(const OdDbStub*& owner) {
  const std::uint32_t begin = m_g.begin;
  const int nextLine = m_scanner.line();
  ObjectHead head = readObjectGroups([this](DxfGroup&) { return require(), true; }, m_g, m_in, *this, nullptr);
  // An entity without a handle or an owner of its own in the text is made
  // now: the writer adds the handle, and its block is the model space of the
  // time it was read. So is one whose text is wrong, for the reader to say
  // what is wrong with it.
  OdDbStub* stub = head.haveHandle && head.owner && !head.open102 ? m_db.stubFor(head.handle) : nullptr;
  if (!stub || stub->present()) {
    m_scanner = DxfScanner(m_text, begin, static_cast<std::uint32_t>(m_text.size()), nextLine - 2);
    advance();
    return nullptr;
  }
  stub->flags |= OdDbStub::kDeferred;
  stub->textBegin = begin;
  stub->textEnd = m_g.begin;
  owner = head.owner;
  m_uncheckedDeferred = true;
  return stub;
}

void Reader::readGroupedEntities() {
  std::vector<DxfGroup> groups;
  for (OdDbObject* entity : m_grouped) {
    DxfScanner scanner(m_text, DbAccess::rawBegin(entity), DbAccess::rawEnd(entity));
    groups.clear();
    for (DxfGroup g; scanner.next(g);) groups.push_back(g);
    DxfGroups list(std::move(groups), *this);
    DbAccess::dxfInGroups(entity, list);
    groups = std::vector<DxfGroup>();
  }
}

void Reader::checkDrawing() {
  if (!m_seen[static_cast<int>(SectionKind::Header)] || !m_sawVersion)
    throw OdError(eInvalidFileVersion, L"no HEADER section with $ACADVER: not an R2000 or later drawing");
  const wchar_t* names[] = {L"", L"", L"", L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"};
  for (int kind = 3; kind <= 6; ++kind)
    if (!m_seen[kind]) throw OdError(eBadDxfSequence, OdString(L"the ") + names[kind] + L" section is missing");
  if (!m_db.modelSpace()) throw OdError(eBadDxfSequence, L"there is no *Model_Space block record");
  if (!m_db.root) throw OdError(eBadDxfSequence, L"there is no named objects dictionary");
  // A layout's block record points back at it (340); mend records that do not.
  auto* root = objectAs<OdDbDictionary>(m_db.root);
  auto* layouts = objectAs<OdDbDictionary>(root->getAt(L"ACAD_LAYOUT"));
  if (!layouts) return;
  for (auto it = layouts->newIterator(); !it->done(); it->next()) {
    auto* layout = objectAs<OdDbLayout>(it->objectId());
    auto* block = layout ? objectAs<OdDbBlockTableRecord>(DbAccess::layoutBlock(layout)) : nullptr;
    if (block && !DbAccess::blockLayout(block)) DbAccess::blockLayout(block) = DbAccess::stub(layout);
  }
}

}  // namespace

void readDxf(DatabaseImpl& db, FileText text, bool requireDrawing) {
  if (text.size() >= 0xFFFFFFF0u) throw OdError(eInvalidInput, L"the file is larger than 4 GB");
  db.text = std::move(text);
  ObjectArena::Scope scope(db.objectArena);
  try {
    Reader(db, requireDrawing, true).read();
  } catch (const OdError&) {
    // Something in the text is wrong. Read again object by object, with
    // every entity made as it comes, the reading fails where it should and
    // says why.
    DatabaseImpl whole(db.self);
    whole.text = FileText(std::string_view(db.text));
    ObjectArena::Scope wholeScope(whole.objectArena);
    Reader(whole, requireDrawing, false).read();
    throw;
  }
}

}  // namespace vx::sdk
