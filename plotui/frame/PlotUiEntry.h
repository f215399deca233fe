#pragma once
// The module's two entry points, exported by their plain names: the host
// calls InitPlotUI once after loading the module and ExitPlotUI once before
// unloading it.

extern "C" {
// Registers the module's services with the host's plot object; 1 when they
// were registered, 0 when the host has no plot object (nothing is created).
int InitPlotUI();
// Takes the services back; 1, or 0 when the host has no plot object (nothing
// is removed). The module's own session data is dropped in either case.
int ExitPlotUI();
}
