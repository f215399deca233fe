#include "sdk/DbTextStyleTableRecord.h"

#include "db/GenericObjects.h"
#include "dxf/DxfIn.h"
#include "sdk/ResBuf.h"

const vx::sdk::DxfClassInfo& OdDbTextStyleTableRecord::dxfClass() const {
  return vx::sdk::GenericTableRecord::infoFor("STYLE");
}

void OdDbTextStyleTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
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

namespace {
// The ACAD extended data of a style: 1000 face name, 1071 flags (bold
// 0x2000000, italic 0x1000000).
OdResBufPtr faceData(const OdDbTextStyleTableRecord& style) { return style.xData(L"ACAD"); }
}  // namespace

OdString OdDbTextStyleTableRecord::typeface() const {
  for (OdResBufPtr rb = faceData(*this); !rb.isNull(); rb = rb->next())
    if (rb->restype() == 1000) return rb->getString();
  return OdString();
}

bool OdDbTextStyleTableRecord::isBold() const {
  for (OdResBufPtr rb = faceData(*this); !rb.isNull(); rb = rb->next())
    if (rb->restype() == 1071) return (rb->getInt32() & 0x2000000) != 0;
  return false;
}

bool OdDbTextStyleTableRecord::isItalic() const {
  for (OdResBufPtr rb = faceData(*this); !rb.isNull(); rb = rb->next())
    if (rb->restype() == 1071) return (rb->getInt32() & 0x1000000) != 0;
  return false;
}
