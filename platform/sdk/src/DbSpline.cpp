#include "sdk/DbSpline.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"SPLINE", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbSpline::dxfClass() const { return kInfo; }

void OdDbSpline::dxfInGroups(const vx::sdk::DxfGroups& g) {
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    switch (g.code(i)) {
      case 70: m_flags = g.integer(i); break;
      case 71: m_degree = g.integer(i); break;
      case 40: m_knots.push_back(g.real(i)); break;
      case 41: m_weights.push_back(g.real(i)); break;
      case 10: m_controlPoints.emplace_back(g.real(i), 0, 0); break;
      case 20: if (!m_controlPoints.empty()) m_controlPoints.back().y = g.real(i); break;
      case 30: if (!m_controlPoints.empty()) m_controlPoints.back().z = g.real(i); break;
      case 11: m_fitPoints.emplace_back(g.real(i), 0, 0); break;
      case 21: if (!m_fitPoints.empty()) m_fitPoints.back().y = g.real(i); break;
      case 31: if (!m_fitPoints.empty()) m_fitPoints.back().z = g.real(i); break;
      default: break;
    }
  }
}
