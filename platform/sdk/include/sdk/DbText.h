/*
 * Holds the state of one text entity, with defaults that stand until a setter or the DXF reader
 * replaces them. Reading arrives through dxfInField and writing leaves through dxfOutFields, both
 * told which subclass section is in hand. The getters return copies, so a caller alters the entity
 * through its setters.
 */
#pragma once
// OdDbText: a single line of text (DXF TEXT). Angles are radians.
#include "sdk/DbEntity.h"

class OdDbText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbText)
  ODRX_DECLARE_CREATE(OdDbText)

 public:
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& position);
  OdGePoint3d alignmentPoint() const { return m_alignment; }
  void setAlignmentPoint(const OdGePoint3d& point);
  double height() const { return m_height; }
  void setHeight(double height);
  double rotation() const { return m_rotation; }
  void setRotation(double angle);
  double widthFactor() const { return m_widthFactor; }
  double oblique() const { return m_oblique; }
  OdString textString() const { return m_text; }
  void setTextString(const OdString& text);
  OdString textStyleName() const { return m_style; }
  int horizontalMode() const { return m_horizontal; }  // 72
  int verticalMode() const { return m_vertical; }      // 73
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"TEXT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  // Attributes carry the vertical mode in a group of their own (74).
  void setVerticalModeRead(int mode) { m_vertical = static_cast<std::int16_t>(mode); }
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint3d m_position;
  OdGePoint3d m_alignment;
  // alignmentPoint() returns m_alignment without consulting this flag, so its caller cannot tell
  // an unset point from a real one.
  bool m_hasAlignment = false;
  double m_height = 1;
  double m_rotation = 0;
  double m_widthFactor = 1;
  double m_oblique = 0;
  double m_thickness = 0;
  OdString m_text;
  static const OdString& standardStyle();
  // The shared string is copied into each new text, so a later change of one text's style leaves
  // the default alone.
  OdString m_style = standardStyle();
  std::int16_t m_generation = 0;
  std::int16_t m_horizontal = 0;
  std::int16_t m_vertical = 0;
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbTextPtr = OdSmartPtr<OdDbText>;
