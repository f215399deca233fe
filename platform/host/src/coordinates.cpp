#include "host/coordinates.h"

namespace {

bool IsSystem(const resbuf* rb) {
  return rb && rb->restype == VXRT_SHORT && rb->resval.rint >= 0 && rb->resval.rint <= 2;
}

}  // namespace

int vxedTrans(const double point[3], const resbuf* from, const resbuf* to, int, double result[3]) {
  if (!point || !result || !IsSystem(from) || !IsSystem(to)) return VXRT_ERROR;
  for (int i = 0; i < 3; ++i) result[i] = point[i];
  return VXRT_NORM;
}
