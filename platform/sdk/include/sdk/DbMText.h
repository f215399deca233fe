#pragma once
// OdDbMText: multi-line text (DXF MTEXT): contents with inline formatting
// codes, wrapped at the reference width, placed by its attachment point.
#include "sdk/DbEntity.h"

class OdDbMText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbMText)
  ODRX_DECLARE_CREATE(OdDbMText)

 public:
  // 1 top left, 2 top centre, 3 top right, 4..6 middle, 7..9 bottom.
  int attachment() const { return m_attachment; }
  OdGePoint3d location() const { return m_location; }
  double textHeight() const { return m_height; }
  double width() const { return m_width; }  // 0: no wrapping
  double rotation() const { return m_rotation; }  // radians, in its plane
  double lineSpacingFactor() const { return m_spacing; }
  OdString contents() const { return m_contents; }
  OdString textStyleName() const { return m_style; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"MTEXT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  int m_attachment = 1;
  OdGePoint3d m_location;
  double m_height = 1;
  double m_width = 0;
  double m_rotation = 0;
  double m_spacing = 1;
  OdString m_contents;
  OdString m_style = L"Standard";
  OdGeVector3d m_normal{0, 0, 1};
};
