#pragma once
// OdDbHatch: an area filled solid or with pattern lines (DXF HATCH), bounded
// by loops of edges (lines, circular and elliptic arcs, splines) or by
// polylines with bulges, in the hatch's own plane. The pattern lines are
// those the entity carries, already scaled and turned.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

struct OdDbHatchEdge {
  enum Kind { kLine = 1, kCircArc = 2, kEllipArc = 3, kSpline = 4 };
  Kind kind = kLine;
  OdGePoint2d start, end;       // line ends
  OdGePoint2d center;           // arcs
  OdGeVector2d majorAxis;       // elliptic arcs: from the centre
  double radius = 0;            // circular arcs; minor/major for elliptic
  double startAngle = 0, endAngle = 0;  // radians
  bool counterClockwise = true;
  int degree = 3;               // splines
  bool rational = false;
  std::vector<double> knots;
  std::vector<OdGePoint2d> controlPoints;
  std::vector<double> weights;
  std::vector<OdGePoint2d> fitPoints;
};

struct OdDbHatchLoop {
  int flags = 0;  // 92: 1 external, 2 polyline, 16 outermost
  bool isPolyline() const { return (flags & 2) != 0; }
  std::vector<OdDbHatchEdge> edges;
  // Polyline loops:
  std::vector<OdGePoint2d> vertices;
  std::vector<double> bulges;  // one a vertex, or empty
  bool closed = true;
};

struct OdDbHatchPatternLine {
  double angle = 0;  // radians
  OdGePoint2d base;
  OdGeVector2d offset;        // to the next line of the family
  std::vector<double> dashes; // >0 dash, <0 gap, 0 dot; empty: continuous
};

class OdDbHatch : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbHatch)
  ODRX_DECLARE_CREATE(OdDbHatch)

 public:
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  bool isSolidFill() const { return m_solid; }
  OdString patternName() const { return m_pattern; }
  HatchStyle hatchStyle() const { return static_cast<HatchStyle>(m_style); }
  double elevation() const { return m_elevation; }
  OdGeVector3d normal() const { return m_normal; }
  const std::vector<OdDbHatchLoop>& loops() const { return m_loops; }
  const std::vector<OdDbHatchPatternLine>& patternLines() const { return m_lines; }
  OdString dxfName() const override { return L"HATCH"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  bool m_solid = false;
  OdString m_pattern;
  int m_style = 0;
  double m_elevation = 0;
  OdGeVector3d m_normal{0, 0, 1};
  std::vector<OdDbHatchLoop> m_loops;
  std::vector<OdDbHatchPatternLine> m_lines;
};
