/*
 * Gives the database code direct access to private members of the object classes, and turns stubs
 * into objects. The accessors that return references let callers assign the member itself, with no
 * checks or change tracking in between. objectOf and objectAs are the way from a stub to its
 * object, and they make a deferred object when it is first asked for.
 */
#pragma once
// The reader, the writer and the database reach the private state of the
// object classes through here, so that the public headers expose none of it.
#include <vector>

#include "db/DatabaseImpl.h"
#include "db/DbStub.h"
#include "dxf/DxfClass.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbEntity.h"
#include "sdk/DbLayout.h"
#include "sdk/DbObject.h"
#include "sdk/DbSymbolTable.h"

namespace vx::sdk {

// A declaration is enough here, since DxfGroups is only passed on by reference.
class DxfGroups;

struct DbAccess {
  // The non-const overloads return the member itself, so ~DatabaseImpl can clear it by assignment;
  // the const ones return a copy of the pointer.
  static OdDbStub*& stub(OdDbObject* o) { return o->m_stub; }
  static OdDbStub* stub(const OdDbObject* o) { return o->m_stub; }
  static OdDbStub*& owner(OdDbObject* o) { return o->m_owner; }
  static OdDbStub* owner(const OdDbObject* o) { return o->m_owner; }
  static OdDbStub*& xdict(OdDbObject* o) { return o->m_xdict; }
  static OdDbStub* xdict(const OdDbObject* o) { return o->m_xdict; }
  static void setRaw(OdDbObject* o, std::uint32_t begin, std::uint32_t end) {
    o->m_rawBegin = begin;
    o->m_rawEnd = end;
  }
  // A range with equal ends counts as no text, so setRaw(o, 0, 0) takes the text away.
  static bool hasRaw(const OdDbObject* o) { return o->m_rawEnd > o->m_rawBegin; }
  static std::uint32_t rawBegin(const OdDbObject* o) { return o->m_rawBegin; }
  static std::uint32_t rawEnd(const OdDbObject* o) { return o->m_rawEnd; }
  static bool xdataSet(const OdDbObject* o) { return (o->m_flags & OdDbObject::kXDataSet) != 0; }
  static const OdResBuf* xdata(const OdDbObject* o) { return o->m_xdata.get(); }
  static void setModified(OdDbObject* o);
  // Takes a const object because the open mode is bookkeeping that changes on objects opened just
  // for reading too.
  static void setOpenMode(const OdDbObject* o, OdDb::OpenMode mode) { o->m_openMode = static_cast<std::int8_t>(mode); }

  static const DxfClassInfo& dxfClass(const OdDbObject* o) { return o->dxfClass(); }
  static void dxfIn(OdDbObject* o, int subclass, DxfIn& in) { o->dxfInField(subclass, in); }
  static void dxfOut(const OdDbObject* o, int subclass, DxfOut& out) { o->dxfOutFields(subclass, out); }

  // False for a null object and for one that is not an entity, as the dynamic_cast then gives
  // null.
  static bool readsGroups(const OdDbObject* o) {
    auto* e = dynamic_cast<const OdDbEntity*>(o);
    return e && e->readsGroups();
  }
  static void dxfInGroups(OdDbObject* o, const DxfGroups& groups) {
    // The cast is unchecked, so o has to be an entity; a true result from readsGroups establishes
    // that.
    static_cast<OdDbEntity*>(o)->dxfInGroups(groups);
  }

  // Hands out a changeable state even for a const database, and dereferences both pointers, so db
  // must not be null.
  static DatabaseImpl& impl(const OdDbDatabase* db) { return *db->m_impl; }
  static OdDbDatabasePtr newDatabase(OdDbHostAppServices* services);

  // This is the block's own list: adding to it can invalidate iterators that a caller still holds.
  static std::vector<OdDbStub*>& entities(OdDbBlockTableRecord* b) { return b->m_entities; }
  static OdDbStub*& blockBegin(OdDbBlockTableRecord* b) { return b->m_blockBegin; }
  static OdDbStub*& blockEnd(OdDbBlockTableRecord* b) { return b->m_blockEnd; }
  static OdGePoint3d& blockOrigin(OdDbBlockTableRecord* b) { return b->m_origin; }
  static OdDbStub*& blockLayout(OdDbBlockTableRecord* b) { return b->m_layout; }
  static OdDbStub*& layoutBlock(OdDbLayout* l) { return l->m_blockRecord; }

  // Holds stubs, erased ones included, so a walk has to test erased() as DatabaseImpl::block does.
  static std::vector<OdDbStub*>& records(OdDbSymbolTable* t) { return t->m_records; }
  static OdString& tableName(OdDbSymbolTable* t) { return t->m_tableName; }
  static void setTableEnd(OdDbSymbolTable* t, std::uint32_t begin, std::uint32_t end) {
    t->m_endBegin = begin;
    t->m_endEnd = end;
  }
  static std::uint32_t tableEndBegin(const OdDbSymbolTable* t) { return t->m_endBegin; }
  static std::uint32_t tableEndEnd(const OdDbSymbolTable* t) { return t->m_endEnd; }
  static OdDbSymbolTablePtr newTable();

  static void setWithDefault(OdDbDictionary* d) { d->m_withDefault = true; }
  // Drops the entry of an erased object, as the dictionary's reactor would.
  static void forgetEntry(OdDbDictionary* d, OdDbStub* id);
  static void setName(OdDbSymbolTableRecord* r, const OdString& name) { r->m_name = name; }
};

OdDbObject* makeDeferred(OdDbStub* stub);

// The object behind a stub, without opening it; null when there is none.
inline OdDbObject* objectOf(const OdDbStub* stub) {
  // A null stub or a dangling handle gives null. The erased flag is not looked at, so callers that
  // want live objects test it themselves.
  if (!stub || !stub->deferred()) return stub ? stub->object : nullptr;
  // The const is cast away because making the object alters the stub, even though callers see this
  // as a lookup.
  return makeDeferred(const_cast<OdDbStub*>(stub));
}

template <class T>
T* objectAs(const OdDbStub* stub) {
  // Null also when the object is of another type, so one test of the result covers a missing
  // object and a wrong one.
  return dynamic_cast<T*>(objectOf(stub));
}

}  // namespace vx::sdk
