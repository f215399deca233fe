#pragma once
// The AcDbPlotSettings subclass, shared by PLOTSETTINGS and LAYOUT.
#include "dxf/DxfClass.h"

namespace vx::sdk {

inline constexpr short kPlotSettingsCodes[] = {1,   2,   4,   6,   40,  41,  42,  43,  44,  45,  46,  47,  48,  49, 140,
                                               141, 142, 143, 70,  72,  73,  74,  7,   75,  76,  77,  78,  147, 148, 149, 333};
inline constexpr DxfSubclass kAcDbPlotSettings{"AcDbPlotSettings", kPlotSettingsCodes};

}  // namespace vx::sdk
