/*
 * Holds a layer's colour, linetype, lineweight, plot style and output switches, and carries them
 * to and from DXF through the overridden field hooks. Frozen and locked have no members here: they
 * are decoded from the inherited flags() word, while off and plottable are separate bools.
 */
#pragma once
// OdDbLayerTableRecord: a layer, as far as entities and plotting need it.
#include "sdk/CmColor.h"
#include "sdk/DbSymbolTable.h"

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbLayerTableRecord)
  ODRX_DECLARE_CREATE(OdDbLayerTableRecord)

 public:
  OdCmColor color() const { return m_color; }
  void setColor(const OdCmColor& color);
  bool isOff() const { return m_off; }
  void setIsOff(bool off);
  // Bit 1 means frozen and bit 4 locked, each tested alone, so a flags() of 5 answers true to
  // both.
  bool isFrozen() const { return (flags() & 1) != 0; }
  bool isLocked() const { return (flags() & 4) != 0; }
  bool isPlottable() const { return m_plottable; }
  void setIsPlottable(bool plottable);
  OdString linetypeName() const { return m_linetype; }
  OdDb::LineWeight lineWeight() const { return static_cast<OdDb::LineWeight>(m_lineWeight); }
  void setLineWeight(OdDb::LineWeight weight);
  OdDbObjectId plotStyleNameId() const { return OdDbObjectId(m_plotStyle); }
  OdString dxfName() const override { return L"LAYER"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  // The initializer can call defaultColor() before its declaration because it sees the complete
  // class.
  OdCmColor m_color = defaultColor();
  static OdCmColor defaultColor() {
    OdCmColor color;
    color.setColorIndex(7);
    return color;
  }
  bool m_off = false;
  bool m_plottable = true;
  OdString m_linetype = L"Continuous";
  std::int16_t m_lineWeight = OdDb::kLnWtByLwDefault;
  OdDbStub* m_plotStyle = nullptr;
};

using OdDbLayerTableRecordPtr = OdSmartPtr<OdDbLayerTableRecord>;
