#include "sdk/DbLinetypeTableRecord.h"

#include "db/GenericObjects.h"
#include "dxf/DxfIn.h"

const vx::sdk::DxfClassInfo& OdDbLinetypeTableRecord::dxfClass() const {
  return vx::sdk::GenericTableRecord::infoFor("LTYPE");
}

void OdDbLinetypeTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  OdDbSymbolTableRecord::dxfInField(subclass, in);
  if (subclass != 1) return;
  // The other groups of the subclass are kept as read; only name and flags
  // are modelled for writing.
  if (in.code() == 49) m_dashes.push_back(in.real());
  else if (in.code() == 40) m_length = in.real();
}
