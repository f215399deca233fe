#include "sdk/DbRasterImage.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kImageInfo{"IMAGE", vx::sdk::kGroupedSubclasses};
constexpr vx::sdk::DxfClassInfo kWipeoutInfo{"WIPEOUT", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbRasterImage::dxfClass() const { return kImageInfo; }
const vx::sdk::DxfClassInfo& OdDbWipeout::dxfClass() const { return kWipeoutInfo; }

void OdDbRasterImage::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d u(1, 0, 0), v(0, 1, 0), size(1, 1, 0);
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    if (g.point(i, 10, m_origin) || g.point(i, 11, u) || g.point(i, 12, v) || g.point(i, 13, size)) continue;
    switch (g.code(i)) {
      case 70: m_frameShown = (g.integer(i) & 1) != 0; break;
      case 71: m_clipType = g.integer(i); break;
      case 14: m_clip.emplace_back(g.real(i), 0); break;
      case 24: if (!m_clip.empty()) m_clip.back().y = g.real(i); break;
      default: break;
    }
  }
  m_u = OdGeVector3d(u.x, u.y, u.z);
  m_v = OdGeVector3d(v.x, v.y, v.z);
  m_size = OdGePoint2d(size.x, size.y);
}

std::vector<OdGePoint3d> OdDbRasterImage::frame() const {
  // Pixel coordinates run down from the top-left corner (-0.5,-0.5); a
  // rectangular clip gives two opposite corners.
  std::vector<OdGePoint2d> pixels = m_clip;
  if (m_clipType == 1 && pixels.size() == 2) {
    OdGePoint2d a = pixels[0], b = pixels[1];
    pixels = {a, OdGePoint2d(b.x, a.y), b, OdGePoint2d(a.x, b.y)};
  }
  if (pixels.size() < 3)
    pixels = {OdGePoint2d(-0.5, -0.5), OdGePoint2d(m_size.x - 0.5, -0.5), OdGePoint2d(m_size.x - 0.5, m_size.y - 0.5),
              OdGePoint2d(-0.5, m_size.y - 0.5)};
  std::vector<OdGePoint3d> out;
  for (const auto& p : pixels) {
    double s = p.x + 0.5, t = m_size.y - p.y - 0.5;
    out.emplace_back(m_origin.x + m_u.x * s + m_v.x * t, m_origin.y + m_u.y * s + m_v.y * t,
                     m_origin.z + m_u.z * s + m_v.z * t);
  }
  return out;
}
