#pragma once
// The call log of "MivoPlotHost" and the switches that make its calls fail.
#include <string>

#include "sdk/OdResult.h"

namespace vx::host::detail {

void LogPlotHostCall(const std::wstring& call);
// The failure set for the operation (eOk when it works).
OdResult PlotHostFailure(const std::wstring& operation);
void ResetPlotHostCalls();

}  // namespace vx::host::detail
