#include "sdk/DbObjectId.h"

#include "db/DbAccess.h"
#include "sdk/DbObject.h"

using vx::sdk::DbAccess;

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isValid() const { return m_stub && m_stub->present() && !m_stub->erased(); }

bool OdDbObjectId::isErased() const { return m_stub && m_stub->erased(); }

OdDbDatabase* OdDbObjectId::database() const { return m_stub ? m_stub->database : nullptr; }

OdDbHandle OdDbObjectId::getHandle() const { return m_stub ? OdDbHandle(m_stub->handle) : OdDbHandle(); }

OdResult OdDbObjectId::openObject(OdDbObjectPtr& object, OdDb::OpenMode mode, bool openErasedOne) const {
  object = nullptr;
  if (!m_stub || !m_stub->present()) return eNullObjectId;
  if (m_stub->erased() && !openErasedOne) return eWasErased;
  OdDbObject* o = vx::sdk::objectOf(m_stub);
  if (mode == OdDb::kForWrite) DbAccess::setOpenMode(o, OdDb::kForWrite);
  else if (o->openMode() == OdDb::kNotOpen) DbAccess::setOpenMode(o, OdDb::kForRead);
  object = o;
  return eOk;
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode mode, bool openErasedOne) const {
  OdDbObjectPtr object;
  openObject(object, mode, openErasedOne);
  return object;
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode mode, bool openErasedOne) const {
  OdDbObjectPtr object;
  OdResult result = openObject(object, mode, openErasedOne);
  if (result != eOk) throw OdError(result, m_stub ? OdDbHandle(m_stub->handle).ascii() : OdString(L"null id"));
  return object;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const {
  if (!m_stub || !other.m_stub) return m_stub == nullptr && other.m_stub != nullptr;
  if (m_stub->database != other.m_stub->database) return m_stub->database < other.m_stub->database;
  return m_stub->handle < other.m_stub->handle;
}
