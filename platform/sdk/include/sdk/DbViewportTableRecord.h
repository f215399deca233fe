#pragma once
// OdDbViewportTableRecord: a tiled model-space viewport (the VPORT table);
// "*Active" is the one shown. Only its visual style is modelled; the other
// groups are kept as read.
#include "sdk/DbSymbolTable.h"

class OdDbViewportTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord)
  ODRX_DECLARE_CREATE(OdDbViewportTableRecord)

 public:
  // The visual style the viewport shows (348); null when none is set.
  OdDbObjectId visualStyle() const { return OdDbObjectId(m_visualStyle); }
  void setVisualStyle(const OdDbObjectId& style);
  OdString dxfName() const override { return L"VPORT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdDbStub* m_visualStyle = nullptr;
};

using OdDbViewportTableRecordPtr = OdSmartPtr<OdDbViewportTableRecord>;
