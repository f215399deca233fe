#pragma once
// Symbol tables (the TABLES section of DXF: LAYER, VIEW, BLOCK_RECORD,
// APPID, ...) and the base of their records. Record names are looked up
// without regard to case.
#include <vector>

#include "sdk/DbObject.h"

class OdDbSymbolTableRecord : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableRecord)

 public:
  OdString getName() const { return m_name; }
  virtual void setName(const OdString& name);
  int flags() const { return m_recordFlags; }  // group 70
  // Dependent on an external reference (a '|' in the name).
  bool isDependent() const { return m_name.find(L'|') >= 0; }

 protected:
  OdDbSymbolTableRecord() = default;
  // Sets or clears bits of group 70 (the record must be open for write).
  void setFlagBits(int bits, bool on);
  // Subclass 0 is AcDbSymbolTableRecord, 1 the record's own subclass; the
  // name (2) and flags (70) belong to the latter.
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  friend struct vx::sdk::DbAccess;
  OdString m_name;
  std::int16_t m_recordFlags = 0;
};

using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;

class OdDbSymbolTableIterator : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableIterator)

 public:
  bool done() const { return m_index >= m_records.size(); }
  void start() { m_index = 0; skip(); }
  void step() { ++m_index; skip(); }
  OdDbObjectId getRecordId() const;
  OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead) const;

 private:
  friend class OdDbSymbolTable;
  void skip();
  std::vector<OdDbStub*> m_records;
  size_t m_index = 0;
  bool m_skipErased = true;
};

using OdDbSymbolTableIteratorPtr = OdSmartPtr<OdDbSymbolTableIterator>;

class OdDbSymbolTable : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbSymbolTable)

 public:
  OdDbObjectId getAt(const OdString& name) const;  // null when absent
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
  bool has(const OdString& name) const;
  bool has(const OdDbObjectId& id) const;
  // Adds a new record (the table must be open for write). Throws OdError:
  // eDuplicateKey for a name in use, eNotApplicable for the block table
  // (blocks are not created here), eInvalidInput for a record of another
  // table.
  OdDbObjectId add(OdDbSymbolTableRecord* record);
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true) const;
  // The table's DXF name: L"LAYER", L"VIEW", L"BLOCK_RECORD", ...
  OdString tableName() const { return m_tableName; }
  OdString dxfName() const override { return L"TABLE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  friend struct vx::sdk::DbAccess;
  OdDbSymbolTable() = default;
  std::vector<OdDbStub*> m_records;
  OdString m_tableName;
  std::uint32_t m_endBegin = 0;  // the ENDTAB group as read
  std::uint32_t m_endEnd = 0;
};

using OdDbSymbolTablePtr = OdSmartPtr<OdDbSymbolTable>;
// The tables are all OdDbSymbolTable here; the names say which one is meant.
using OdDbBlockTable = OdDbSymbolTable;
using OdDbLayerTable = OdDbSymbolTable;
using OdDbViewTable = OdDbSymbolTable;
using OdDbRegAppTable = OdDbSymbolTable;
using OdDbBlockTablePtr = OdDbSymbolTablePtr;
using OdDbLayerTablePtr = OdDbSymbolTablePtr;
using OdDbViewTablePtr = OdDbSymbolTablePtr;
using OdDbRegAppTablePtr = OdDbSymbolTablePtr;

// APPID records: the applications that may own extended data.
class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbRegAppTableRecord)
  ODRX_DECLARE_CREATE(OdDbRegAppTableRecord)

 public:
  OdString dxfName() const override { return L"APPID"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};

using OdDbRegAppTableRecordPtr = OdSmartPtr<OdDbRegAppTableRecord>;
