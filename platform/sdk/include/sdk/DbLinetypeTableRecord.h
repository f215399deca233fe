#pragma once
// OdDbLinetypeTableRecord: a linetype (LTYPE record): its dashes in drawing
// units, >0 a dash, <0 a gap, 0 a dot. Shapes and texts inside a linetype
// are not modelled; their place in the pattern keeps its length.
#include <vector>

#include "sdk/DbSymbolTable.h"

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTableRecord)
  ODRX_DECLARE_CREATE(OdDbLinetypeTableRecord)

 public:
  int numDashes() const { return static_cast<int>(m_dashes.size()); }
  double dashLengthAt(int index) const { return m_dashes.at(static_cast<size_t>(index)); }
  const std::vector<double>& dashes() const { return m_dashes; }
  double patternLength() const { return m_length; }
  OdString dxfName() const override { return L"LTYPE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;

 private:
  std::vector<double> m_dashes;
  double m_length = 0;
};

using OdDbLinetypeTableRecordPtr = OdSmartPtr<OdDbLinetypeTableRecord>;
