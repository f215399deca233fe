#pragma once
// OdDbTextStyleTableRecord: a text style (STYLE record): its font file, big
// font, face name (kept in the record's ACAD extended data), fixed height,
// width factor, oblique angle and flags.
#include "sdk/DbSymbolTable.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTableRecord)
  ODRX_DECLARE_CREATE(OdDbTextStyleTableRecord)

 public:
  OdString fileName() const { return m_file; }       // 3
  OdString bigFontFileName() const { return m_bigFont; }  // 4
  // The TrueType family the style names, or empty (SHX fonts).
  OdString typeface() const;
  double textSize() const { return m_size; }          // 40: 0 not fixed
  double xScale() const { return m_widthFactor; }     // 41
  double obliquingAngle() const { return m_oblique; } // 50, radians
  bool isBackwards() const { return (m_generation & 2) != 0; }
  bool isUpsideDown() const { return (m_generation & 4) != 0; }
  OdString dxfName() const override { return L"STYLE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;

 private:
  OdString m_file;
  OdString m_bigFont;
  double m_size = 0;
  double m_widthFactor = 1;
  double m_oblique = 0;
  int m_generation = 0;
};
