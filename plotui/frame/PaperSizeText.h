#pragma once
// The text of a paper size as the dialogs show it:
// "<width> x <height> <units> (<orientation>)".
#include "mfc/cstring.h"

// width and height in millimetres (shown in inches for units 0), units 0
// inches, 1 millimetres, 2 pixels, rotation in quarter turns 0..3. Empty for
// other units or rotations, or a negative size.
CString FormatPaperSizeText(double width, double height, int units, int rotation);
