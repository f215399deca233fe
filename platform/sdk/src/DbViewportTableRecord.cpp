/*
 * Adds a visual style reference, group 348, to the viewport table record and leaves the other
 * groups to the base class.
 */
#include "sdk/DbViewportTableRecord.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kVportCodes[] = {2, 70, 348};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbSymbolTableRecord,
                                                {"AcDbViewportTableRecord", kVportCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"VPORT", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbViewportTableRecord::dxfClass() const { return kInfo; }

void OdDbViewportTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  // Both conditions matter: a 348 in subclass 0 still goes to the base class, as do 2 and 70 of
  // subclass 1.
  if (subclass == 1 && in.code() == 348)
    m_visualStyle = in.ref();
  else
    OdDbSymbolTableRecord::dxfInField(subclass, in);
}

void OdDbViewportTableRecord::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  OdDbSymbolTableRecord::dxfOutFields(subclass, out);
  if (subclass == 1) out.optionalRef(348, m_visualStyle);
}

void OdDbViewportTableRecord::setVisualStyle(const OdDbObjectId& style) {
  assertWriteEnabled();
  m_visualStyle = style;
}
