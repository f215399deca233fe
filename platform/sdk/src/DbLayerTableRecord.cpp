/*
 * Moves a layer's properties between DXF groups, members and callers. Its own groups belong to
 * subclass 1, and name and flags are left to OdDbSymbolTableRecord. Whether the layer is off has
 * no group of its own: it travels as the sign of the colour index in group 62. Setters need the
 * record to be open for write.
 */
#include "sdk/DbLayerTableRecord.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kLayerCodes[] = {2, 70, 62, 420, 6, 290, 370, 390};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbSymbolTableRecord, {"AcDbLayerTableRecord", kLayerCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"LAYER", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbLayerTableRecord::dxfClass() const { return kInfo; }

void OdDbLayerTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 1) return;
  switch (in.code()) {
    case 62: {
      int index = in.integer();
      // A value of -7 means colour 7 on a layer that is off.
      m_off = index < 0;
      // If 420 was read first, the index becomes the fallback of that true colour and doesn't
      // replace it.
      if (m_color.isByColor()) m_color.setTrueColor(m_color.rgb(), static_cast<std::int16_t>(index < 0 ? -index : index));
      else m_color.setColorIndex(static_cast<std::int16_t>(index < 0 ? -index : index));
      break;
    }
    // Passes on the index read so far, so a 62 before the 420 survives as the palette fallback.
    case 420: m_color.setTrueColor(static_cast<std::uint32_t>(in.integer()), m_color.colorIndex()); break;
    case 6: m_linetype = in.name(); break;
    case 290: m_plottable = in.boolean(); break;
    case 370: m_lineWeight = static_cast<std::int16_t>(in.integer()); break;
    case 390: m_plotStyle = in.ref(); break;
    // Codes without a case here, such as 2 and 70, are offered to the base class.
    default: OdDbSymbolTableRecord::dxfInField(subclass, in); break;
  }
}

void OdDbLayerTableRecord::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  // Called for each subclass and ahead of the layer's own groups, so what the base writes comes
  // first.
  OdDbSymbolTableRecord::dxfOutFields(subclass, out);
  if (subclass != 1) return;
  int index = m_color.colorIndex();
  out.integer(62, m_off ? -index : index);
  if (m_color.isByColor()) out.integer(420, m_color.rgb());
  out.string(6, m_linetype);
  if (!m_plottable) out.integer(290, 0);
  out.integer(370, m_lineWeight);
  out.optionalRef(390, m_plotStyle);
}

void OdDbLayerTableRecord::setColor(const OdCmColor& color) {
  assertWriteEnabled();
  m_color = color;
}

void OdDbLayerTableRecord::setIsOff(bool off) {
  assertWriteEnabled();
  m_off = off;
}

void OdDbLayerTableRecord::setIsPlottable(bool plottable) {
  assertWriteEnabled();
  m_plottable = plottable;
}

void OdDbLayerTableRecord::setLineWeight(OdDb::LineWeight weight) {
  assertWriteEnabled();
  m_lineWeight = static_cast<std::int16_t>(weight);
}
