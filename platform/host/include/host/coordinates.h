#pragma once
// The host's coordinate transformation between its coordinate systems, given
// as short result buffers (restype VXRT_SHORT): 0 world, 1 user (UCS),
// 2 display of the current viewport. Paper-space display coordinates (3) are
// not offered.
//
// The host shows every drawing in plan view with no twist and keeps no user
// coordinate system, so world, user and display coordinates are the same.
#include "host/resbuf.h"

// VXRT_NORM with `result` set; VXRT_ERROR for a null argument, a buffer that
// is not a short or a code outside 0..2. With `displacement` non-zero the
// point is a vector (no origin shift), which changes nothing here either.
int vxedTrans(const double point[3], const resbuf* from, const resbuf* to, int displacement, double result[3]);
