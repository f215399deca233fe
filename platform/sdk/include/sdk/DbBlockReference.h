#pragma once
// OdDbBlockReference: a block placed with a scale, a turn and a move (DXF
// INSERT), repeated in columns and rows, with the attributes that follow it.
// OdDbDimension (DIMENSION) is drawn from the block it names, as inserted at
// the origin.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/DbText.h"

// OdDbAttribute: an attribute value of a block reference (ATTRIB), a text
// line with a tag. OdDbAttributeDefinition (ATTDEF) is its template in a
// block; only constant ones are drawn with the block.
class OdDbAttribute : public OdDbText {
  ODRX_DECLARE_MEMBERS(OdDbAttribute)
  ODRX_DECLARE_CREATE(OdDbAttribute)

 public:
  OdString tag() const { return m_tag; }
  bool isInvisible() const { return (m_flags & 1) != 0; }
  bool isConstant() const { return (m_flags & 2) != 0; }
  OdString dxfName() const override { return L"ATTRIB"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdString m_tag;
  int m_flags = 0;
};

using OdDbAttributePtr = OdSmartPtr<OdDbAttribute>;

class OdDbAttributeDefinition : public OdDbAttribute {
  ODRX_DECLARE_MEMBERS(OdDbAttributeDefinition)
  ODRX_DECLARE_CREATE(OdDbAttributeDefinition)

 public:
  OdString dxfName() const override { return L"ATTDEF"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};

class OdDbBlockReference : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbBlockReference)
  ODRX_DECLARE_CREATE(OdDbBlockReference)

 public:
  OdString blockName() const { return m_name; }
  // The block record; null when the drawing has no block of that name.
  OdDbObjectId blockTableRecord() const;
  OdGePoint3d position() const { return m_position; }
  OdGeVector3d scaleFactors() const { return m_scale; }
  double rotation() const { return m_rotation; }  // radians
  OdGeVector3d normal() const { return m_normal; }
  int columnCount() const { return m_columns; }
  int rowCount() const { return m_rows; }
  double columnSpacing() const { return m_columnSpacing; }
  double rowSpacing() const { return m_rowSpacing; }
  const std::vector<OdDbAttributePtr>& attributes() const { return m_attributes; }
  OdString dxfName() const override { return L"INSERT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;
  // Reads one group of the entity's own part; false when it is not one.
  virtual bool readGroup(const vx::sdk::DxfGroups& groups, size_t i);
  OdString m_name;
  OdGePoint3d m_position;

 private:
  OdGeVector3d m_scale{1, 1, 1};
  double m_rotation = 0;
  OdGeVector3d m_normal{0, 0, 1};
  int m_columns = 1, m_rows = 1;
  double m_columnSpacing = 0, m_rowSpacing = 0;
  std::vector<OdDbAttributePtr> m_attributes;
};

class OdDbDimension : public OdDbBlockReference {
  ODRX_DECLARE_MEMBERS(OdDbDimension)
  ODRX_DECLARE_CREATE(OdDbDimension)

 public:
  OdString dimensionText() const { return m_text; }
  OdString dxfName() const override { return L"DIMENSION"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readGroup(const vx::sdk::DxfGroups& groups, size_t i) override;

 private:
  OdString m_text;
};
