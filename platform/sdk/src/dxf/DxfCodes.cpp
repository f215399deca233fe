/*
 * Classifies group codes by number alone: dxfKind gives the type of a value, isPointCode tells
 * whether it starts a point. Neither keeps any state.
 */
#include "dxf/DxfCodes.h"

namespace vx::sdk {

// The tests run in ascending order, each range starting where the one before ended, so their order
// matters: 45 fails the test for 9 and passes the one for 59, giving Double.
DxfKind dxfKind(int code) {
  if (code < 0) return DxfKind::Int32;
  if (code <= 9) return DxfKind::String;
  if (code <= 59) return DxfKind::Double;
  if (code <= 79) return DxfKind::Int16;
  if (code <= 99) return DxfKind::Int32;
  // Must come before the range up to 109, which would make it a String.
  if (code == 105) return DxfKind::Handle;
  if (code <= 109) return DxfKind::String;
  if (code <= 159) return DxfKind::Double;
  if (code <= 169) return DxfKind::Int64;
  if (code <= 179) return DxfKind::Int16;
  if (code <= 269) return DxfKind::Double;
  if (code <= 289) return DxfKind::Int16;
  if (code <= 299) return DxfKind::Bool;
  if (code <= 309) return DxfKind::String;
  if (code <= 319) return DxfKind::Binary;
  if (code <= 369) return DxfKind::Handle;
  if (code <= 389) return DxfKind::Int16;
  if (code <= 399) return DxfKind::Handle;
  if (code <= 409) return DxfKind::Int16;
  if (code <= 419) return DxfKind::String;
  if (code <= 429) return DxfKind::Int32;
  if (code <= 439) return DxfKind::String;
  if (code <= 459) return DxfKind::Int32;
  if (code <= 469) return DxfKind::Double;
  if (code <= 479) return DxfKind::String;
  if (code <= 481) return DxfKind::Handle;
  if (code == 999) return DxfKind::String;
  if (code == 1004) return DxfKind::Binary;
  if (code == 1005) return DxfKind::Handle;
  // Also catches the codes from 482 to 998, which no earlier test takes.
  if (code <= 1009) return DxfKind::String;
  if (code <= 1059) return DxfKind::Double;
  if (code <= 1070) return DxfKind::Int16;
  if (code == 1071) return DxfKind::Int32;
  return DxfKind::String;
}

bool isPointCode(int code) {
  // Only the X codes count: 11 is one, while its Y, 21, is not.
  return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 ||
         (code >= 1010 && code <= 1013);
}

}  // namespace vx::sdk
