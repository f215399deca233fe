#include "frame/PlotWindowView.h"

#include "host/coordinates.h"
#include "host/resbuf.h"

bool WorldToDisplay(const double (&world)[3], double (&display)[3]) {
  resbuf from;
  from.restype = VXRT_SHORT;
  from.resval.rint = 0;  // world
  resbuf to;
  to.restype = VXRT_SHORT;
  to.resval.rint = 2;  // display
  return vxedTrans(world, &from, &to, 0, display) == VXRT_NORM;
}
