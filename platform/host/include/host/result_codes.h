#pragma once
// Results of the host's command-line, system-variable and conversion
// functions, and the value types of its result buffers.

// Function results.
constexpr int VXRT_NORM = 5100;     // success
constexpr int VXRT_NONE = 5000;     // empty input (Enter) where it is allowed
constexpr int VXRT_ERROR = -5001;   // failure: unknown name, wrong type, bad text
constexpr int VXRT_CANCEL = -5002;  // Esc
constexpr int VXRT_REJECT = -5003;  // request refused

// resbuf::restype values.
constexpr short VXRT_REAL = 5001;     // resval.rreal
constexpr short VXRT_POINT = 5002;    // resval.rpoint[0..1] (2D point)
constexpr short VXRT_SHORT = 5003;    // resval.rint
constexpr short VXRT_STR = 5005;      // resval.rstring
constexpr short VXRT_3DPOINT = 5009;  // resval.rpoint[0..2]
constexpr short VXRT_LONG = 5010;     // resval.rlong

// vxedInitGet flags. Each applies to the next input call only.
constexpr int VXRSG_NONULL = 1;   // Enter is refused and asked again
constexpr int VXRSG_NOZERO = 2;   // numbers: zero is refused
constexpr int VXRSG_NONEG = 4;    // numbers: negative values are refused
constexpr int VXRSG_NOLIM = 8;
constexpr int VXRSG_GETZ = 16;
constexpr int VXRSG_DASH = 32;
constexpr int VXRSG_2D = 64;
constexpr int VXRSG_OTHER = 128;  // any text is accepted and returned as typed
