#pragma once
// The host's coordinate transformation between its coordinate systems, given
// as short result buffers (restype VXRT_SHORT): 0 world, 1 user (UCS),
// 2 display of the current viewport. Paper-space display coordinates (3) are
// not offered.
//
// The host keeps no user coordinate system, so user coordinates are world
// coordinates. Every view looks straight down with its target at the world
// origin; the only view setting is its twist, the current drawing's header
// variable VIEWTWIST (radians, 0 when the drawing lacks it or there is no
// drawing): display coordinates are world coordinates rotated by -VIEWTWIST
// about the origin.
#include "host/resbuf.h"
#include "sdk/Ge3d.h"

// VXRT_NORM with `result` set; VXRT_ERROR for a null argument, a buffer that
// is not a short or a code outside 0..2. With `displacement` non-zero the
// point is a vector (no origin shift); as the views have no origin shift,
// points and vectors transform alike.
int vxedTrans(const double point[3], const resbuf* from, const resbuf* to, int displacement, double result[3]);

namespace vx::host {

// vxedTrans for one point between the systems numbered `from` and `to`; the
// point comes back unchanged when they are refused.
OdGePoint3d TransPoint(const OdGePoint3d& point, short from, short to, bool displacement = false);

}  // namespace vx::host
