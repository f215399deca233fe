#pragma once
// Control sizes of the host's dialog library are given at 96 dots per inch
// and scaled to the display. The display here is 96 dpi unless a test sets
// another resolution.
#include "win32/handles.h"

// n pixels at 96 dpi scaled to the display, rounded to the nearest pixel
// (halves away from zero); identity at 96 dpi.
int JwUiGetCtrlDPISize(int size);
// A new bitmap scaled by the display factor (the caller deletes it), or a
// copy at 96 dpi; null for a null or unreadable bitmap.
HBITMAP JwUiScaleBitmapDPI(HBITMAP bitmap);

namespace vx::host {

// The display resolution the dialog library scales to (96 after ResetUi).
void SetControlDpi(int dpi);
int ControlDpi();

}  // namespace vx::host
