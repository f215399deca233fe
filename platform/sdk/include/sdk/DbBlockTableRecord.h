#pragma once
// OdDbBlockTableRecord: a block and its entities. Model space, and each
// paper-space layout, is one; the layout's block knows its layout (340).
#include <vector>

#include "sdk/DbSymbolTable.h"
#include "sdk/Ge3d.h"

class OdDbEntity;

// Walks the entities of a block in drawing order, skipping erased ones.
class OdDbObjectIterator : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbObjectIterator)

 public:
  bool done() const;
  void start(bool atBeginning = true);
  void step(bool forward = true);
  OdDbObjectId objectId() const;
  OdSmartPtr<OdDbEntity> entity(OdDb::OpenMode mode = OdDb::kForRead) const;

 private:
  friend class OdDbBlockTableRecord;
  void skip(bool forward);
  OdSmartPtr<OdRxObject> m_block;  // keeps the block alive
  const std::vector<OdDbStub*>* m_entities = nullptr;
  std::ptrdiff_t m_index = 0;
  bool m_skipErased = true;
};

using OdDbObjectIteratorPtr = OdSmartPtr<OdDbObjectIterator>;

class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbBlockTableRecord)
  ODRX_DECLARE_CREATE(OdDbBlockTableRecord)

 public:
  OdDbObjectId getLayoutId() const { return OdDbObjectId(m_layout); }
  void setLayoutId(const OdDbObjectId& layout);
  bool isLayout() const { return m_layout != nullptr; }
  bool isAnonymous() const { return getName().getAt(0) == L'*'; }
  OdGePoint3d origin() const { return m_origin; }

  OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true) const;
  // Adds a new entity at the end of the block (which must be open for write
  // and in a database) and returns its id.
  OdDbObjectId appendOdDbEntity(OdDbEntity* entity);
  // Entities of the block, erased ones included, in drawing order.
  size_t numEntities() const { return m_entities.size(); }
  // Renames the block and the BLOCK group that opens it in the BLOCKS section.
  void setName(const OdString& name) override;
  OdString dxfName() const override { return L"BLOCK_RECORD"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  friend struct vx::sdk::DbAccess;
  std::vector<OdDbStub*> m_entities;
  OdDbStub* m_layout = nullptr;      // 340
  OdDbStub* m_blockBegin = nullptr;  // the BLOCK and ENDBLK groups of the BLOCKS section
  OdDbStub* m_blockEnd = nullptr;
  OdGePoint3d m_origin;              // from the BLOCK entity
};

using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;
