/*
 * Gives access to one drawing's header settings, tables, named dictionaries, layouts and handles,
 * with the state itself kept in m_impl. The TILEMODE variable decides which space is current, so
 * currentLayoutId, currentSpaceId and activeViewportId depend on it and setCurrentLayout ends by
 * setting it. Objects enter through addOdDbObject, which ties each to a stub, and ids are built
 * from those stubs. After a successful writeFile, the saved state is the one isModified measures
 * against.
 */
#include "sdk/DbDatabase.h"

#include "base/Utf.h"
#include "db/DbAccess.h"
#include "db/FileIo.h"
#include "dxf/DxfWriter.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbEntity.h"
#include "sdk/DbLayout.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbViewport.h"

using vx::sdk::DbAccess;
using vx::sdk::objectAs;

OdDbDatabase::OdDbDatabase() : m_impl(std::make_unique<vx::sdk::DatabaseImpl>(this)) {}

OdDbDatabase::~OdDbDatabase() = default;

OdDbDatabasePtr vx::sdk::DbAccess::newDatabase(OdDbHostAppServices* services) {
  // kOdRxObjAttach takes over the reference a new object starts with. The plain conversion would
  // add a second one, and the database would never be deleted.
  OdDbDatabasePtr db(new OdDbDatabase, kOdRxObjAttach);
  db->m_impl->services = services;
  return db;
}

OdDbHostAppServices* OdDbDatabase::appServices() const { return m_impl->services; }

OdString OdDbDatabase::getFilename() const { return m_impl->filename; }

namespace {

// Null in gives a null id out, so the getters below can pass on a table or space lookup without
// testing it.
OdDbObjectId stubId(const OdDbObject* object) { return object ? OdDbObjectId(DbAccess::stub(object)) : OdDbObjectId(); }

OdDbObjectId layoutOf(const OdDbBlockTableRecord* block) { return block ? block->getLayoutId() : OdDbObjectId(); }

}  // namespace

// A drawing without the variable counts as 1, which is model space.
bool OdDbDatabase::tilemode() const { return m_impl->headerInt("TILEMODE", 1) != 0; }

void OdDbDatabase::setTilemode(bool modelSpace) {
  vx::sdk::DatabaseImpl::ViewChange view(*m_impl);
  OdResBufPtr value = OdResBuf::newRb(70, modelSpace ? 1 : 0);
  vx::sdk::HeaderVar* var = m_impl->findVar("TILEMODE");
  if (!var) {
    m_impl->header.emplace_back().name = "TILEMODE";
    var = &m_impl->header.back();
  }
  // Setting the value already in force records no change. The test of var->value is for a variable
  // that was only just added: it matches the default of 1 but still has to be given a value.
  if (tilemode() == modelSpace && var->value) return;
  var->value = value;
  var->changed = true;
  m_impl->changed();
}

OdDbObjectId OdDbDatabase::currentLayoutId() const {
  return layoutOf(tilemode() ? m_impl->modelSpace() : m_impl->paperSpace());
}

OdDbObjectId OdDbDatabase::findLayoutNamed(const OdString& layoutName) const {
  auto* root = objectAs<OdDbDictionary>(m_impl->root);
  auto* layouts = root ? objectAs<OdDbDictionary>(root->getAt(L"ACAD_LAYOUT")) : nullptr;
  if (!layouts) return OdDbObjectId();
  // The comparison ignores case and uses the layout's own name, not its key in the dictionary; the
  // first match wins.
  for (auto it = layouts->newIterator(); !it->done(); it->next()) {
    auto* layout = objectAs<OdDbLayout>(it->objectId());
    if (layout && layout->getLayoutName().iCompare(layoutName) == 0) return it->objectId();
  }
  return OdDbObjectId();
}

void OdDbDatabase::setCurrentLayout(const OdString& layoutName) {
  OdDbObjectId id = findLayoutNamed(layoutName);
  if (id.isNull()) throw OdError(eKeyNotFound, layoutName);
  setCurrentLayout(id);
}

void OdDbDatabase::setCurrentLayout(const OdDbObjectId& layoutId) {
  // An id from another drawing, an id that is no layout and a layout without a block all leave
  // block null, so one test below refuses them together.
  auto* layout = layoutId.database() == this ? objectAs<OdDbLayout>(layoutId) : nullptr;
  auto* block = layout ? objectAs<OdDbBlockTableRecord>(DbAccess::layoutBlock(layout)) : nullptr;
  if (!block || layoutId.isErased()) throw OdError(eInvalidInput, L"not a layout of this drawing");
  vx::sdk::DatabaseImpl::ViewChange view(*m_impl);
  if (block == m_impl->modelSpace()) {
    setTilemode(true);
    return;
  }
  OdDbBlockTableRecord* active = m_impl->paperSpace();
  if (block != active) {
    // The active layout's block is *Paper_Space; the others are numbered.
    OdString name = block->getName();
    // The two blocks trade names. If *Paper_Space0 is coming in, the active block takes that name
    // and the incoming one becomes *Paper_Space. The incoming name has to be read before this, as
    // the last setName overwrites it. With no active block, only the incoming one is renamed.
    OdDbBlockTableRecordPtr incoming = stubId(block).safeOpenObject(OdDb::kForWrite);
    if (active) {
      OdDbBlockTableRecordPtr outgoing = stubId(active).safeOpenObject(OdDb::kForWrite);
      outgoing->setName(name);
    }
    incoming->setName(L"*Paper_Space");
  }
  setTilemode(false);
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const { return stubId(m_impl->modelSpace()); }

OdDbObjectId OdDbDatabase::getPaperSpaceId() const { return stubId(m_impl->paperSpace()); }

OdDbObjectId OdDbDatabase::currentSpaceId() const { return tilemode() ? getModelSpaceId() : getPaperSpaceId(); }

OdDbObjectId OdDbDatabase::activeViewportId() const {
  if (tilemode()) {
    auto* vports = m_impl->table(L"VPORT");
    return vports ? vports->getAt(L"*Active") : OdDbObjectId();
  }
  auto* layout = objectAs<OdDbLayout>(currentLayoutId());
  if (!layout) return OdDbObjectId();
  // Three choices are tried in turn: the viewport the layout has recorded, the one numbered 1, and
  // the first in the list. An empty list gives a null id.
  if (layout->activeViewportId().isValid()) return layout->activeViewportId();
  OdDbObjectIdArray viewports = layout->getViewportArray();
  for (const OdDbObjectId& id : viewports)
    if (objectAs<OdDbViewport>(id)->number() == 1) return id;
  return viewports.isEmpty() ? OdDbObjectId() : viewports.first();
}

OdDbObjectId OdDbDatabase::getBlockTableId() const { return stubId(m_impl->table(L"BLOCK_RECORD")); }

OdDbObjectId OdDbDatabase::getLayerTableId() const { return stubId(m_impl->table(L"LAYER")); }

OdDbObjectId OdDbDatabase::getLinetypeTableId() const { return stubId(m_impl->table(L"LTYPE")); }

OdDbObjectId OdDbDatabase::getTextStyleTableId() const { return stubId(m_impl->table(L"STYLE")); }

OdDbObjectId OdDbDatabase::getViewTableId() const { return stubId(m_impl->table(L"VIEW")); }

OdDbObjectId OdDbDatabase::getRegAppTableId() const { return stubId(m_impl->table(L"APPID")); }

OdDbObjectId OdDbDatabase::getViewportTableId() const { return stubId(m_impl->table(L"VPORT")); }

OdDbObjectId OdDbDatabase::getLinetypeContinuousId() const {
  auto* linetypes = m_impl->table(L"LTYPE");
  return linetypes ? linetypes->getAt(L"Continuous") : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getNamedObjectsDictionaryId() const { return OdDbObjectId(m_impl->root); }

namespace {

// Finds a dictionary under the root by key and adds an empty one if it is missing and create is
// set. The root is opened for writing only when something must be added, so a plain lookup never
// asks for write access.
OdDbObjectId namedDictionary(vx::sdk::DatabaseImpl& impl, const wchar_t* key, bool create) {
  auto* root = objectAs<OdDbDictionary>(impl.root);
  if (!root) return OdDbObjectId();
  OdDbObjectId id = root->getAt(key);
  if (!id.isNull() || !create) return id;
  OdDbDictionaryPtr open = OdDbObjectId(impl.root).safeOpenObject(OdDb::kForWrite);
  OdDbDictionaryPtr dictionary = OdDbDictionary::createObject();
  return open->setAt(key, dictionary);
}

}  // namespace

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound) {
  return namedDictionary(*m_impl, L"ACAD_LAYOUT", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getPlotSettingsDictionaryId(bool createIfNotFound) {
  return namedDictionary(*m_impl, L"ACAD_PLOTSETTINGS", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getVisualStyleDictionaryId(bool createIfNotFound) {
  return namedDictionary(*m_impl, L"ACAD_VISUALSTYLE", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getPlotStyleNameDictionaryId(bool createIfNotFound) {
  return namedDictionary(*m_impl, L"ACAD_PLOTSTYLENAME", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound) {
  if (handle.isNull()) return OdDbObjectId();
  // Here the handle gets a stub even if no object has it, so the id may not lead to an object yet.
  // Without createIfNotFound, a stub that has no object counts as not found.
  if (createIfNotFound) return OdDbObjectId(m_impl->stubFor(handle));
  OdDbStub* stub = m_impl->find(handle);
  return stub && stub->object ? OdDbObjectId(stub) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* object, const OdDbObjectId& owner) {
  if (!object) throw OdError(eNullObjectPointer);
  if (object->isDBRO()) throw OdError(eAlreadyInDb);
  OdDbStub* stub = m_impl->newStub();
  // This reference goes with the stub's pointer to the object; the caller's own reference stays
  // with the caller, whose smart pointer may go away without deleting the object.
  object->addRef();
  stub->object = object;
  DbAccess::stub(object) = stub;
  DbAccess::owner(object) = owner;
  DbAccess::setOpenMode(object, OdDb::kForWrite);  // its creator holds it open
  DbAccess::setModified(object);
  bool placedElsewhere = dynamic_cast<OdDbEntity*>(object) || dynamic_cast<OdDbSymbolTableRecord*>(object) ||
                         dynamic_cast<OdDbSymbolTable*>(object);
  // Entities, table records and tables stay out of this list; an entity, for one, is listed by its
  // block. A dictionary made by namedDictionary does go in.
  if (!placedElsewhere) m_impl->objects.push_back(stub);
  return OdDbObjectId(stub);
}

bool OdDbDatabase::newRegApp(const OdString& appName) {
  auto* apps = m_impl->table(L"APPID");
  // False covers a missing APPID table, an empty name and a name already registered, so a second
  // call with the same name changes nothing.
  if (!apps || appName.isEmpty() || apps->has(appName)) return false;
  OdDbSymbolTablePtr open = stubId(apps).safeOpenObject(OdDb::kForWrite);
  OdDbRegAppTableRecordPtr record = OdDbRegAppTableRecord::createObject();
  record->setName(appName);
  open->add(record);
  return true;
}

bool OdDbDatabase::isModified() const { return m_impl->modified || m_impl->headerChanged(); }

OdDbHandle OdDbDatabase::handseed() const { return m_impl->nextHandle; }

void OdDbDatabase::writeFile(const OdString& path) {
  if (path.isEmpty()) throw OdError(eCantOpenFile, L"no file name");
  // The whole text is built before the file is touched, so if writeDxf throws, the file on disk
  // stays as it was.
  std::string text = vx::sdk::writeDxf(*m_impl);
  vx::sdk::replaceFile(vx::WideToUtf8(path.view()), text);
  // The flag and the baselines are reset only after the replacement returns; if it throws, the
  // drawing still counts as modified.
  m_impl->modified = false;
  m_impl->keepBaselines();
}
