#include "sdk/DbPolyline.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kPolylineCodes[] = {90, 70, 43, 38, 39, 10, 20, 40, 41, 42, 91, 210, 220, 230};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity, {"AcDbPolyline", kPolylineCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"LWPOLYLINE", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbPolyline::dxfClass() const { return kInfo; }

void OdDbPolyline::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  int code = in.code();
  if (code == 10) {
    m_vertices.push_back({OdGePoint2d(in.real(), 0), 0, 0, 0});
    return;
  }
  if (code == 20 || code == 40 || code == 41 || code == 42) {
    if (m_vertices.empty()) return;  // a vertex value before any vertex: ignored
    Vertex& v = m_vertices.back();
    double value = in.real();
    if (code == 20) v.point.y = value;
    else if (code == 40) v.startWidth = value;
    else if (code == 41) v.endWidth = value;
    else v.bulge = value;
    return;
  }
  switch (code) {
    case 90: {
      int count = in.integer();
      if (count > 0 && count < 10000000) m_vertices.reserve(static_cast<size_t>(count));
      break;
    }
    case 70: m_flags = static_cast<std::int16_t>(in.integer()); break;
    case 43: m_constantWidth = in.real(); break;
    case 38: m_elevation = in.real(); break;
    case 39: m_thickness = in.real(); break;
    case 210: m_normal.x = in.real(); break;
    case 220: m_normal.y = in.real(); break;
    case 230: m_normal.z = in.real(); break;
    default: break;
  }
}

void OdDbPolyline::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  out.integer(90, static_cast<long long>(m_vertices.size()));
  out.integer(70, m_flags);
  if (m_constantWidth >= 0) out.real(43, m_constantWidth);
  if (m_elevation != 0) out.real(38, m_elevation);
  if (m_thickness != 0) out.real(39, m_thickness);
  for (const Vertex& v : m_vertices) {
    out.point2d(10, v.point);
    if (v.startWidth != 0 || v.endWidth != 0) {
      out.real(40, v.startWidth);
      out.real(41, v.endWidth);
    }
    if (v.bulge != 0) out.real(42, v.bulge);
  }
  out.normal(m_normal);
}

const OdDbPolyline::Vertex& OdDbPolyline::vertex(unsigned int index) const {
  if (index >= m_vertices.size()) throw OdError(eInvalidIndex);
  return m_vertices[index];
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& point) const { point = vertex(index).point; }

OdGePoint2d OdDbPolyline::getPoint2dAt(unsigned int index) const { return vertex(index).point; }

double OdDbPolyline::getBulgeAt(unsigned int index) const { return vertex(index).bulge; }

void OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  const Vertex& v = vertex(index);
  startWidth = m_constantWidth >= 0 ? m_constantWidth : v.startWidth;
  endWidth = m_constantWidth >= 0 ? m_constantWidth : v.endWidth;
}

void OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge, double startWidth,
                               double endWidth) {
  if (index > m_vertices.size()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  Vertex v{point, startWidth < 0 ? 0 : startWidth, endWidth < 0 ? 0 : endWidth, bulge};
  m_vertices.insert(m_vertices.begin() + index, v);
}

void OdDbPolyline::removeVertexAt(unsigned int index) {
  vertex(index);
  assertWriteEnabled();
  m_vertices.erase(m_vertices.begin() + index);
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point) {
  vertex(index);
  assertWriteEnabled();
  m_vertices[index].point = point;
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  vertex(index);
  assertWriteEnabled();
  m_vertices[index].bulge = bulge;
}

void OdDbPolyline::setClosed(bool closed) {
  assertWriteEnabled();
  m_flags = static_cast<std::int16_t>(closed ? (m_flags | 1) : (m_flags & ~1));
}

bool OdDbPolyline::hasBulges() const {
  for (const Vertex& v : m_vertices)
    if (v.bulge != 0) return true;
  return false;
}

bool OdDbPolyline::hasWidth() const {
  if (m_constantWidth > 0) return true;
  for (const Vertex& v : m_vertices)
    if (v.startWidth != 0 || v.endWidth != 0) return true;
  return false;
}
