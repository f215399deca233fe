/*
 * Gives database objects their common behaviour: open modes, erasing, ownership, extended data and
 * the extension dictionary. An object joins a database through m_stub, which carries its handle,
 * flags and database; without a stub it has none of these. Changes go through assertWriteEnabled,
 * which checks the open mode and records the modification, so it has to run before members are
 * altered.
 */
#include "sdk/DbObject.h"

#include "db/DbAccess.h"
#include "db/ObjectArena.h"
#include "dxf/DxfXData.h"
#include "sdk/DbDictionary.h"

using vx::sdk::DbAccess;

OdDbObject::OdDbObject() = default;

OdDbObject::~OdDbObject() = default;

void* OdDbObject::operator new(std::size_t size) { return vx::sdk::ObjectArena::allocate(size); }

void OdDbObject::operator delete(void* p, std::size_t size) noexcept { vx::sdk::ObjectArena::free(p, size); }

void OdDbObject::release() const {
  if (dropRef()) {
    delete this;
    return;
  }
  // Only the database's own reference is left: the object is closed.
  if (m_stub && numRefs() == 1) m_openMode = OdDb::kNotOpen;
}

OdDbObjectId OdDbObject::objectId() const { return OdDbObjectId(m_stub); }

OdDbObjectId OdDbObject::ownerId() const { return OdDbObjectId(m_owner); }

void OdDbObject::setOwnerId(const OdDbObjectId& owner) {
  assertWriteEnabled();
  m_owner = owner;
}

OdDbDatabase* OdDbObject::database() const { return m_stub ? m_stub->database : nullptr; }

OdDbHandle OdDbObject::handle() const { return m_stub ? OdDbHandle(m_stub->handle) : OdDbHandle(); }

bool OdDbObject::isErased() const { return m_stub && m_stub->erased(); }

OdResult OdDbObject::erase(bool erasing) {
  if (!m_stub) return eNotInDatabase;
  assertWriteEnabled();
  // Asking for the present state succeeds without further effect, though the object already counts
  // as modified by now.
  if (erasing == isErased()) return eOk;
  if (erasing) {
    m_stub->flags |= OdDbStub::kErased;
    // An owning dictionary drops its entry for the object. Other owners may still list it, so code
    // that walks them tests erased(), as OdDbLayout::getViewportArray does.
    if (auto* dictionary = vx::sdk::objectAs<OdDbDictionary>(m_owner)) DbAccess::forgetEntry(dictionary, m_stub);
  } else {
    m_stub->flags &= ~OdDbStub::kErased;
  }
  return eOk;
}

void OdDbObject::upgradeOpen() {
  if (!m_stub) return;
  if (isErased()) throw OdError(eWasErased);
  m_openMode = OdDb::kForWrite;
}

void OdDbObject::downgradeOpen() {
  // A closed object stays closed; only write mode is lowered.
  if (m_openMode == OdDb::kForWrite) m_openMode = OdDb::kForRead;
}

void OdDbObject::assertWriteEnabled() {
  if (!isWriteEnabled()) throw OdError(eNotOpenForWrite, isA());
  // Marks the object even if the caller then stores an equal value.
  DbAccess::setModified(this);
}

void OdDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) throw OdError(eNotOpenForRead, isA());
}

void vx::sdk::DbAccess::setModified(OdDbObject* o) {
  o->m_flags |= OdDbObject::kModified;
  // An object outside a database only gets its own flag, as there is no database to notify.
  if (o->m_stub) impl(o->m_stub->database).changed();
}

// Until setXData has been called, the data is parsed from the groups the object was read from,
// anew on each call. After that a copy of m_xdata is returned, so callers can't alter the stored
// chain through it. An empty app gives the data of all applications.
OdResBufPtr OdDbObject::xData(const OdString& app) const {
  OdResBufPtr all;
  if (m_flags & kXDataSet) all = OdResBuf::copyChain(m_xdata.get());
  else if (m_stub && m_rawEnd > m_rawBegin) all = vx::sdk::readXData(DbAccess::impl(database()), m_rawBegin, m_rawEnd);
  if (app.isEmpty() || all.isNull()) return all;
  return vx::sdk::xdataOfApp(all.get(), app);
}

void OdDbObject::setXData(const OdResBuf* chain) {
  if (chain && chain->restype() != 1001) throw OdError(eInvalidInput, L"extended data starts with a 1001 group");
  assertWriteEnabled();
  // Fetched before kXDataSet is set: with the flag on, xData() would look at m_xdata and miss what
  // came from the file.
  OdResBufPtr current = xData();
  m_xdata = vx::sdk::mergeXData(current.get(), chain);
  m_flags |= kXDataSet;
  if (OdDbDatabase* db = database()) {
    // Each 1001 group names an application, which is registered in the database along with the
    // data.
    for (const OdResBuf* rb = chain; rb; rb = rb->next().get())
      if (rb->restype() == 1001) db->newRegApp(rb->getString());
  }
}

OdDbObjectId OdDbObject::extensionDictionary() const { return OdDbObjectId(m_xdict); }

bool OdDbObject::createExtensionDictionary() {
  // False means that a dictionary was already there and nothing changed.
  if (m_xdict) return false;
  if (!m_stub) throw OdError(eNotInDatabase);
  assertWriteEnabled();
  OdDbDictionaryPtr dictionary = OdDbDictionary::createObject();
  dictionary->setTreatElementsAsHard(true);
  // The dictionary is owned by this object, whose id only exists in a database; hence the check
  // for m_stub above.
  m_xdict = database()->addOdDbObject(dictionary, objectId());
  return true;
}

OdString OdDbObject::dxfName() const { return OdString(std::string(dxfClass().dxfName).c_str()); }

const vx::sdk::DxfClassInfo& OdDbObject::dxfClass() const {
  static const vx::sdk::DxfClassInfo info{};
  return info;
}

void OdDbObject::dxfInField(int, vx::sdk::DxfIn&) {}

void OdDbObject::dxfOutFields(int, vx::sdk::DxfOut&) const {}
