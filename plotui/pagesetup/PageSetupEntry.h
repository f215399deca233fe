#pragma once
// The host's ways to page setups without a command: the Page Setup Manager,
// the Plot dialog in its settings-only form on one layout, and (for mivo's
// scripts) the Page Setup dialog on the current layout.
#include "sdk/DbObjectId.h"

class CWnd;

extern "C" {

// With `manager` non-zero the Page Setup Manager on the current drawing
// (layoutId and parent ignored); else the Plot dialog in its settings-only
// form on the layout, owned by `parent`. 1 when the dialog ended with OK (or
// the manager's Close), 0 otherwise; -1 for a null layout without `manager`.
// What the dialogs wrote to the drawing stays whatever the result.
int pageSetupDialog(OdDbObjectId layoutId, CWnd* parent, int manager);

// Opens the Page Setup dialog on the current drawing's current layout (the
// page setup it follows named in the dialog). 1 when the user chose OK (the
// settings are then written to the layout), 0 for Cancel, -1 without a
// drawing or when the dialog cannot be shown.
int OpenCurrentLayoutPageSetup();
}
