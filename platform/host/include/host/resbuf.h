#pragma once
// The host's result buffer: one typed value (restype, see result_codes.h),
// chained through rbnext. A string value that the host fills (vxedGetVar) is
// allocated by the host; release it with vxutFreeRbValue.
#include <cstdint>

#include "host/result_codes.h"

struct resbuf {
  resbuf* rbnext = nullptr;
  short restype = 0;
  union {
    double rreal;
    double rpoint[3];
    short rint;
    int32_t rlong;
    wchar_t* rstring;
  } resval{};
};

// Frees the string a host function put into `rb` (no-op for other types) and
// leaves `rb` empty (restype 0). The chain is not followed.
void vxutFreeRbValue(resbuf* rb);
