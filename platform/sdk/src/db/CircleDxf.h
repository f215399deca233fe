/*
 * Reads and writes the circle's groups: circleIn stores one group per call into the field its code
 * names, and circleOut writes the whole set. The caller owns the fields, and those whose groups do
 * not occur keep the values they came with.
 */
#pragma once
// The AcDbCircle subclass, which ARC shares with CIRCLE.
#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/Ge3d.h"

namespace vx::sdk {

inline constexpr short kCircleCodes[] = {39, 10, 20, 30, 40, 210, 220, 230};
inline constexpr DxfSubclass kAcDbCircle{"AcDbCircle", kCircleCodes};

inline void circleIn(DxfIn& in, OdGePoint3d& center, double& radius, double& thickness, OdGeVector3d& normal) {
  switch (in.code()) {
    case 39: thickness = in.real(); break;
    case 10: center.x = in.real(); break;
    case 20: center.y = in.real(); break;
    case 30: center.z = in.real(); break;
    case 40: radius = in.real(); break;
    case 210: normal.x = in.real(); break;
    case 220: normal.y = in.real(); break;
    case 230: normal.z = in.real(); break;
    default: break;
  }
}

inline void circleOut(DxfOut& out, const OdGePoint3d& center, double radius, double thickness,
                      const OdGeVector3d& normal) {
  // A zero thickness is not written, so a reader has to start from 0 to get it back.
  if (thickness != 0) out.real(39, thickness);
  out.point(10, center);
  out.real(40, radius);
  out.normal(normal);
}

}  // namespace vx::sdk
