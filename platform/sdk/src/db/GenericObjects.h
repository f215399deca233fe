#pragma once
// Objects of kinds the SDK does not model: kept with their DXF name and
// written back as read. BlockBegin is the BLOCK group that opens a block in
// the BLOCKS section; only its name follows the block record.
#include "dxf/DxfClass.h"
#include "sdk/DbEntity.h"
#include "sdk/DbObject.h"
#include "sdk/DbSymbolTable.h"

namespace vx::sdk {

class GenericObject : public OdDbObject {
 public:
  explicit GenericObject(const OdString& dxfName) : m_dxfName(dxfName) {}
  OdString dxfName() const override { return m_dxfName; }

 private:
  OdString m_dxfName;
};

class GenericEntity : public OdDbEntity {
 public:
  explicit GenericEntity(const OdString& dxfName) : m_dxfName(dxfName) {}
  OdString dxfName() const override { return m_dxfName; }

 private:
  OdString m_dxfName;
};

// Records of the tables without a class of their own (VPORT, LTYPE, STYLE,
// UCS, DIMSTYLE, and any other): name and flags only.
class GenericTableRecord : public OdDbSymbolTableRecord {
 public:
  GenericTableRecord(const OdString& dxfName, const DxfClassInfo& info) : m_dxfName(dxfName), m_info(&info) {}
  OdString dxfName() const override { return m_dxfName; }
  // The DXF description of records of the given table.
  static const DxfClassInfo& infoFor(std::string_view tableName);

 protected:
  const DxfClassInfo& dxfClass() const override { return *m_info; }

 private:
  OdString m_dxfName;
  const DxfClassInfo* m_info;
};

class BlockBegin : public OdDbObject {
 public:
  OdString dxfName() const override { return L"BLOCK"; }
  OdString name() const { return m_name; }
  OdGePoint3d origin() const { return m_origin; }
  void rename(const OdString& name);

 protected:
  const DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, DxfIn& in) override;
  void dxfOutFields(int subclass, DxfOut& out) const override;

 private:
  OdString m_name;
  OdGePoint3d m_origin;
};

}  // namespace vx::sdk
