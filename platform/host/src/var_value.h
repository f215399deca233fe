#pragma once
// One system-variable value, typed by its resbuf code.
#include <cstdint>
#include <string>

namespace vx::host::detail {

struct VarValue {
  short type = 0;  // VXRT_SHORT, VXRT_LONG, VXRT_REAL, VXRT_STR, VXRT_POINT, VXRT_3DPOINT
  int32_t integer = 0;
  double real = 0.0;
  std::wstring text;
  double point[3] = {0, 0, 0};
};

// Read from and written to the current drawing's header; false when there is
// no current drawing or its header lacks the variable (the table's own value
// is used then).
bool ReadDrawingVariable(const wchar_t* name, VarValue& value);
bool WriteDrawingVariable(const wchar_t* name, const VarValue& value);

// The current document's full path, or its title when never saved; empty
// without a document. `saved` tells which.
std::wstring CurrentDrawingPath(bool& saved);

}  // namespace vx::host::detail
