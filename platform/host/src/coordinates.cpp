#include "host/coordinates.h"

#include <cmath>

#include "host/documents.h"
#include "sdk/DbDatabase.h"

namespace {

constexpr short kDisplay = 2;

bool IsSystem(const resbuf* rb) {
  return rb && rb->restype == VXRT_SHORT && rb->resval.rint >= 0 && rb->resval.rint <= 2;
}

double ViewTwist() {
  OdDbDatabase* db = curDatabase();
  OdResBufPtr value = db ? db->getSysVar(L"VIEWTWIST") : OdResBufPtr();
  double twist = value.isNull() ? 0.0 : value->getDouble();
  return std::isfinite(twist) ? twist : 0.0;
}

// Rotates (x, y) by `angle` about the origin; z is kept.
void Rotate(double angle, double p[3]) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = p[0], y = p[1];
  p[0] = x * c - y * s;
  p[1] = x * s + y * c;
}

}  // namespace

int vxedTrans(const double point[3], const resbuf* from, const resbuf* to, int, double result[3]) {
  if (!point || !result || !IsSystem(from) || !IsSystem(to)) return VXRT_ERROR;
  double p[3] = {point[0], point[1], point[2]};
  const bool fromDisplay = from->resval.rint == kDisplay, toDisplay = to->resval.rint == kDisplay;
  if (fromDisplay != toDisplay) Rotate(fromDisplay ? ViewTwist() : -ViewTwist(), p);
  for (int i = 0; i < 3; ++i) result[i] = p[i];
  return VXRT_NORM;
}

namespace vx::host {

OdGePoint3d TransPoint(const OdGePoint3d& point, short from, short to, bool displacement) {
  resbuf rbFrom;
  rbFrom.restype = VXRT_SHORT;
  rbFrom.resval.rint = from;
  resbuf rbTo;
  rbTo.restype = VXRT_SHORT;
  rbTo.resval.rint = to;
  const double in[3] = {point.x, point.y, point.z};
  double out[3];
  if (vxedTrans(in, &rbFrom, &rbTo, displacement ? 1 : 0, out) != VXRT_NORM) return point;
  return OdGePoint3d(out[0], out[1], out[2]);
}

}  // namespace vx::host
