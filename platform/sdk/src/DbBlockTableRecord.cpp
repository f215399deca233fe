/*
 * Reads, writes and edits a block record and walks the entities it holds. An iterator points at
 * the record's own m_entities, not at a copy, and start(), step() and skip() leave it either on an
 * entry it may return or past one of the ends. New entities go into the database first and are
 * then listed here.
 */
#include "sdk/DbBlockTableRecord.h"

#include "db/DbAccess.h"
#include "db/GenericObjects.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbEntity.h"

namespace {
constexpr short kBlockCodes[] = {2, 70, 340};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbSymbolTableRecord, {"AcDbBlockTableRecord", kBlockCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"BLOCK_RECORD", kSubclasses};
}  // namespace

bool OdDbObjectIterator::done() const {
  // The index is signed because stepping back from entry 0 gives -1, which counts as done just as
  // the size does.
  return !m_entities || m_index < 0 || m_index >= static_cast<std::ptrdiff_t>(m_entities->size());
}

void OdDbObjectIterator::start(bool atBeginning) {
  // Going backwards over three entities starts at 2; over none it starts at -1, so done() holds at
  // once.
  m_index = atBeginning || !m_entities ? 0 : static_cast<std::ptrdiff_t>(m_entities->size()) - 1;
  skip(atBeginning);
}

void OdDbObjectIterator::step(bool forward) {
  if (done()) return;
  m_index += forward ? 1 : -1;
  skip(forward);
}

void OdDbObjectIterator::skip(bool forward) {
  while (!done()) {
    OdDbStub* stub = (*m_entities)[static_cast<size_t>(m_index)];
    // Stubs that are not present are passed over in either mode, erased ones only with
    // m_skipErased. If entry 1 is erased, a forward step from 0 then lands on 2.
    if (stub->present() && !(m_skipErased && stub->erased())) return;
    m_index += forward ? 1 : -1;
  }
}

OdDbObjectId OdDbObjectIterator::objectId() const {
  return done() ? OdDbObjectId() : OdDbObjectId((*m_entities)[static_cast<size_t>(m_index)]);
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode) const {
  return OdDbEntityPtr(objectId().openObject(mode, !m_skipErased));
}

const vx::sdk::DxfClassInfo& OdDbBlockTableRecord::dxfClass() const { return kInfo; }

void OdDbBlockTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 1 && in.code() == 340) m_layout = in.ref();
  else OdDbSymbolTableRecord::dxfInField(subclass, in);
}

void OdDbBlockTableRecord::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  OdDbSymbolTableRecord::dxfOutFields(subclass, out);
  if (subclass == 1) out.ref(340, m_layout);
}

void OdDbBlockTableRecord::setName(const OdString& name) {
  OdDbSymbolTableRecord::setName(name);
  // The block's begin object is renamed along with the record; if m_blockBegin leads to none, only
  // the record changes.
  if (auto* begin = vx::sdk::objectAs<vx::sdk::BlockBegin>(m_blockBegin)) begin->rename(name);
}

void OdDbBlockTableRecord::setLayoutId(const OdDbObjectId& layout) {
  assertWriteEnabled();
  m_layout = layout;
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased) const {
  OdDbObjectIteratorPtr it(new OdDbObjectIterator, kOdRxObjAttach);
  it->m_block = this;
  it->m_entities = &m_entities;
  it->m_skipErased = skipErased;
  it->start(atBeginning);
  return it;
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* entity) {
  if (!entity) throw OdError(eNullObjectPointer);
  if (!isDBRO()) throw OdError(eNotInDatabase, L"the block is not in a database");
  if (entity->isDBRO()) throw OdError(eAlreadyInDb);
  assertWriteEnabled();
  // All checks come before this point, so a refused entity changes nothing. addOdDbObject keeps
  // entities out of the database's general object list, so m_entities has to record the id.
  OdDbObjectId id = database()->addOdDbObject(entity, objectId());
  m_entities.push_back(id);
  return id;
}
