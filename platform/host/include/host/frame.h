#pragma once
// The host's main frame window (host/main_frame.h), made on first use and
// hidden until a print preview shows in it; null only when it cannot be
// made, which callers treat as "no owner window".
class CWnd;

CWnd* vxedGetMivoFrame();

// Asks for every view to be drawn again once the command ends.
void vxedPostRegenAll();

namespace vx::host {

// How many regenerations were asked for since the start (tests compare).
int RegenAllRequests();

}  // namespace vx::host
