#include "sdk/DbText.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kTextCodes[] = {39, 10, 20, 30, 40, 1, 50, 41, 51, 7, 71, 72, 11, 21, 31, 210, 220, 230};
constexpr short kTextAlignCodes[] = {73};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {
    vx::sdk::kAcDbEntity, {"AcDbText", kTextCodes}, {"AcDbText", kTextAlignCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"TEXT", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbText::dxfClass() const { return kInfo; }

const OdString& OdDbText::standardStyle() {
  static const OdString name(L"Standard");
  return name;
}

void OdDbText::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  switch (in.code()) {
    case 39: m_thickness = in.real(); break;
    case 10: m_position.x = in.real(); break;
    case 20: m_position.y = in.real(); break;
    case 30: m_position.z = in.real(); break;
    case 40: m_height = in.real(); break;
    case 1: m_text = in.string(); break;
    case 50: m_rotation = in.angle(); break;
    case 41: m_widthFactor = in.real(); break;
    case 51: m_oblique = in.angle(); break;
    case 7: m_style = in.name(); break;
    case 71: m_generation = static_cast<std::int16_t>(in.integer()); break;
    case 72: m_horizontal = static_cast<std::int16_t>(in.integer()); break;
    case 73: m_vertical = static_cast<std::int16_t>(in.integer()); break;
    case 11: m_alignment.x = in.real(); m_hasAlignment = true; break;
    case 21: m_alignment.y = in.real(); break;
    case 31: m_alignment.z = in.real(); break;
    case 210: m_normal.x = in.real(); break;
    case 220: m_normal.y = in.real(); break;
    case 230: m_normal.z = in.real(); break;
    default: break;
  }
}

void OdDbText::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  if (subclass == 2) {
    if (m_vertical != 0) out.integer(73, m_vertical);
    return;
  }
  if (m_thickness != 0) out.real(39, m_thickness);
  out.point(10, m_position);
  out.real(40, m_height);
  out.string(1, m_text);
  if (m_rotation != 0) out.angle(50, m_rotation);
  if (m_widthFactor != 1) out.real(41, m_widthFactor);
  if (m_oblique != 0) out.angle(51, m_oblique);
  if (m_style.iCompare(L"Standard") != 0) out.string(7, m_style);
  if (m_generation != 0) out.integer(71, m_generation);
  if (m_horizontal != 0) out.integer(72, m_horizontal);
  if (m_hasAlignment || m_horizontal != 0 || m_vertical != 0) out.point(11, m_alignment);
  out.normal(m_normal);
}

void OdDbText::setPosition(const OdGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
}

void OdDbText::setAlignmentPoint(const OdGePoint3d& point) {
  assertWriteEnabled();
  m_alignment = point;
  m_hasAlignment = true;
}

void OdDbText::setHeight(double height) {
  assertWriteEnabled();
  m_height = height;
}

void OdDbText::setRotation(double angle) {
  assertWriteEnabled();
  m_rotation = angle;
}

void OdDbText::setTextString(const OdString& text) {
  assertWriteEnabled();
  m_text = text;
}
