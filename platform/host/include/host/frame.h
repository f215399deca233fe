#pragma once
// The host's main frame window. There are no windows yet: vxedGetMivoFrame
// returns null, and callers treat that as "no owner window" (dialogs open
// without a parent, SetOwnerWindow does nothing).
class CWnd;

CWnd* vxedGetMivoFrame();

// Asks for every view to be drawn again once the command ends.
void vxedPostRegenAll();

namespace vx::host {

// How many regenerations were asked for since the start (tests compare).
int RegenAllRequests();

}  // namespace vx::host
