#include "frame/SystemVariable.h"

#include "host/resbuf.h"
#include "host/sysvars.h"

bool ReadIntSystemVariable(const wchar_t* name, int& value) {
  resbuf rb;
  if (vxedGetVar(name, &rb) != VXRT_NORM) return false;
  bool found = true;
  if (rb.restype == VXRT_SHORT) value = rb.resval.rint;
  else if (rb.restype == VXRT_LONG) value = rb.resval.rlong;
  else found = false;
  vxutFreeRbValue(&rb);
  return found;
}

int WriteIntSystemVariable(const wchar_t* name, int value) {
  resbuf current;
  if (vxedGetVar(name, &current) != VXRT_NORM) return VXRT_ERROR;
  const short type = current.restype;
  vxutFreeRbValue(&current);
  resbuf rb;
  rb.restype = type;
  if (type == VXRT_SHORT) rb.resval.rint = static_cast<short>(value);
  else if (type == VXRT_LONG) rb.resval.rlong = value;
  else return VXRT_ERROR;
  return vxedSetVar(name, &rb);
}
