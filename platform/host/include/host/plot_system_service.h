#pragma once
// "VxPlotSystemService": system variables (the same table as vxedGetVar) and
// file checks for the plot code. Results are VXRT_NORM or VXRT_ERROR (unknown
// name or wrong type). The last argument of the variable operations is kept
// for the interface; values are always those of the current drawing.
#include "host/result_codes.h"
#include "sdk/Ge3d.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class VxPlotSystemService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotSystemService";

  // Short and int variables.
  virtual int getVarInt(const wchar_t* name, int& value, bool current = true) = 0;
  virtual int getVarString(const wchar_t* name, OdString& value, bool current = true) = 0;
  // 2D and 3D point variables (a 2D point has z 0).
  virtual int getVarPoint(const wchar_t* name, OdGePoint3d& value, bool current = true) = 0;
  virtual int setVarInt(const wchar_t* name, int value, bool current = true) = 0;
  // True when the file exists and cannot be written: read-only, or open in
  // another program (vx::host::SetFileInUse marks such files for tests).
  virtual bool isFileReadOnly(const wchar_t* path) = 0;
};

namespace vx::host {

void SetFileInUse(const wchar_t* path, bool inUse);
void ClearFilesInUse();

}  // namespace vx::host
