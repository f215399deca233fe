#include "host/resbuf.h"

void vxutFreeRbValue(resbuf* rb) {
  if (!rb) return;
  if (rb->restype == VXRT_STR) delete[] rb->resval.rstring;
  rb->resval = {};
  rb->restype = 0;
}
