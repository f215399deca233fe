#pragma once
// The warning about new layers the user has not reviewed yet, with the way to
// the layer dialog. The UI service and the command-line plot both run it
// before plotting.

// With LAYERNOTIFY set for plotting (its bit of value 1) and the host's check
// reporting unreconciled layers: asks whether to review them; true only when
// the user said Yes and the host's layer dialog was opened.
bool RunUnreconciledLayerCheck();
