#include "sdk/DbSymbolTable.h"

#include <algorithm>

#include "base/CaseFold.h"
#include "db/DbAccess.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbDatabase.h"

using vx::sdk::DbAccess;

namespace {
constexpr short kTableCodes[] = {70};
constexpr vx::sdk::DxfSubclass kTableSubclasses[] = {{"AcDbSymbolTable", kTableCodes}};
constexpr vx::sdk::DxfClassInfo kTableInfo{"TABLE", kTableSubclasses};

constexpr short kRegAppCodes[] = {2, 70};
constexpr vx::sdk::DxfSubclass kRegAppSubclasses[] = {vx::sdk::kAcDbSymbolTableRecord,
                                                      {"AcDbRegAppTableRecord", kRegAppCodes}};
constexpr vx::sdk::DxfClassInfo kRegAppInfo{"APPID", kRegAppSubclasses};
}  // namespace

void OdDbSymbolTableRecord::setName(const OdString& name) {
  if (name.isEmpty()) throw OdError(eInvalidInput, L"a record needs a name");
  assertWriteEnabled();
  m_name = name;
}

void OdDbSymbolTableRecord::setFlagBits(int bits, bool on) {
  assertWriteEnabled();
  m_recordFlags = static_cast<std::int16_t>(on ? (m_recordFlags | bits) : (m_recordFlags & ~bits));
}

void OdDbSymbolTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 1) return;
  if (in.code() == 2) m_name = in.string();
  else if (in.code() == 70) m_recordFlags = static_cast<std::int16_t>(in.integer());
}

void OdDbSymbolTableRecord::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass != 1) return;
  out.string(2, m_name);
  out.integer(70, m_recordFlags);
}

const vx::sdk::DxfClassInfo& OdDbRegAppTableRecord::dxfClass() const { return kRegAppInfo; }

void OdDbSymbolTableIterator::skip() {
  while (m_index < m_records.size() &&
         (!m_records[m_index]->present() || (m_skipErased && m_records[m_index]->erased())))
    ++m_index;
}

OdDbObjectId OdDbSymbolTableIterator::getRecordId() const { return done() ? OdDbObjectId() : OdDbObjectId(m_records[m_index]); }

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode) const {
  return OdDbSymbolTableRecordPtr(getRecordId().openObject(mode, !m_skipErased));
}

const vx::sdk::DxfClassInfo& OdDbSymbolTable::dxfClass() const { return kTableInfo; }

void OdDbSymbolTable::dxfOutFields(int, vx::sdk::DxfOut& out) const {
  out.integer(70, std::count_if(m_records.begin(), m_records.end(), [](OdDbStub* s) { return !s->erased(); }));
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const {
  for (OdDbStub* stub : m_records) {
    auto* record = vx::sdk::objectAs<OdDbSymbolTableRecord>(stub);
    if (record && !stub->erased() && vx::EqualNoCase(record->getName().view(), name.view())) return stub;
  }
  return OdDbObjectId();
}

OdDbObjectPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

bool OdDbSymbolTable::has(const OdString& name) const { return !getAt(name).isNull(); }

bool OdDbSymbolTable::has(const OdDbObjectId& id) const {
  return std::find(m_records.begin(), m_records.end(), static_cast<OdDbStub*>(id)) != m_records.end() && !id.isErased();
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* record) {
  if (!record) throw OdError(eNullObjectPointer);
  if (m_tableName == L"BLOCK_RECORD") throw OdError(eNotApplicable, L"blocks are not created here");
  if (record->dxfName() != m_tableName) throw OdError(eInvalidInput, record->dxfName() + L" record in table " + m_tableName);
  if (record->getName().isEmpty()) throw OdError(eInvalidInput, L"a record needs a name");
  if (has(record->getName())) throw OdError(eDuplicateKey, record->getName());
  if (!isDBRO()) throw OdError(eNotInDatabase);
  if (record->isDBRO()) throw OdError(eAlreadyInDb);
  assertWriteEnabled();
  OdDbObjectId id = database()->addOdDbObject(record, objectId());
  m_records.push_back(id);
  return id;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipErased) const {
  OdDbSymbolTableIteratorPtr it(new OdDbSymbolTableIterator, kOdRxObjAttach);
  it->m_records = m_records;
  it->m_skipErased = skipErased;
  it->m_index = atBeginning ? 0 : m_records.size();
  it->skip();
  return it;
}

OdDbSymbolTablePtr vx::sdk::DbAccess::newTable() { return OdDbSymbolTablePtr(new OdDbSymbolTable, kOdRxObjAttach); }
