#pragma once
// The host's way to the Page Setup dialog for the current layout, while the
// page setup manager is not there to open it.
extern "C" {

// Opens the Page Setup dialog on the current drawing's current layout (the
// page setup it follows named in the dialog). 1 when the user chose OK (the
// settings are then written to the layout), 0 for Cancel, -1 without a
// drawing or when the dialog cannot be shown.
int OpenCurrentLayoutPageSetup();
}
