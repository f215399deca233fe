#pragma once
// Starting and stopping the host: the plot host object "MivoPlotHost" in the
// SDK's system registry with the host's six plot services registered on it.
// The console host calls StartHost once; tests call ResetHost for a fresh
// platform before each case.
#include <string>
#include <vector>

#include "sdk/OdResult.h"

namespace vx::host {

// Puts a new "MivoPlotHost" into odrxSysRegistry() and registers the six host
// plot services with it, in order: VxPlotSystemService, VxPlotMivoService,
// VxPlotPaperService, MivoPlotScaleService, VxPlotPlotstyleService,
// MivoPlotDriverService. A host started before is stopped first.
void StartHost();
// Removes "MivoPlotHost" from the registry; it releases its services.
void StopHost();

// A fresh platform: registry emptied with the default profile, default system
// variables, no documents, empty transcript, command line, system object and
// call log, then StartHost. Does not touch the current user.
void ResetHost();

// Names of the six host plot services, in registration order.
const std::vector<std::wstring>& HostPlotServiceNames();

// Every call made on "MivoPlotHost", one line each: the operation and its
// arguments, e.g. "addService(MivoPlotUIService)",
// "plotPlotLayout(Layout1, 1, true, /tmp/a.pdf)".
const std::vector<std::wstring>& PlotHostCalls();
void ClearPlotHostCalls();
// Makes every later call of the operation (e.g. L"plotPlotLayout",
// L"beginPlotJob", or the layout service's L"writePlotLayout") fail with
// `failure`; eOk lets it work again.
void FailPlotHostCall(const std::wstring& operation, OdResult failure);

}  // namespace vx::host
