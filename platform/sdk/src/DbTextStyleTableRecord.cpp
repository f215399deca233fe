/*
 * Reads a text style's fields from DXF groups and finds its typeface in the extended data, apart
 * from the values of groups 3 and 4.
 */
#include "sdk/DbTextStyleTableRecord.h"

#include "db/GenericObjects.h"
#include "dxf/DxfIn.h"
#include "sdk/ResBuf.h"

const vx::sdk::DxfClassInfo& OdDbTextStyleTableRecord::dxfClass() const {
  return vx::sdk::GenericTableRecord::infoFor("STYLE");
}

void OdDbTextStyleTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  // The base class gets every group first, whatever the subclass; the fields below belong to
  // subclass 1 alone.
  OdDbSymbolTableRecord::dxfInField(subclass, in);
  if (subclass != 1) return;
  switch (in.code()) {
    case 3: m_file = in.string(); break;
    case 4: m_bigFont = in.string(); break;
    case 40: m_size = in.real(); break;
    case 41: m_widthFactor = in.real(); break;
    case 50: m_oblique = in.angle(); break;
    case 71: m_generation = in.integer(); break;
    default: break;
  }
}

// The ACAD extended data of a style holds its face name (1000).
OdString OdDbTextStyleTableRecord::typeface() const {
  // The first 1000 wins; without one the result is an empty string.
  for (OdResBufPtr rb = xData(L"ACAD"); !rb.isNull(); rb = rb->next())
    if (rb->restype() == 1000) return rb->getString();
  return OdString();
}
