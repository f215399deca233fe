#pragma once
// Sizes and fonts shared by every property list of the module. Sizes are
// given at 96 dpi and scaled once, on first use; the row height and the
// label column width change at run time (SetPropListRowHeight, the
// splitter). The fonts live while at least one list is alive.
#include "mfc/gdi_objects.h"

struct PropListMetrics {
  int categoryHeight;
  int rowHeight;
  int gap;
  int labelWidth;
  int rowIndent;
  int captionIndent;
  int textMargin;
  int valueMargin;
};

PropListMetrics& PropListSizes();
// Sets the height of property rows added from now on.
void SetPropListRowHeight(int height);

namespace vx::plotui {
// The sizes as at load, scaled at the current resolution (for tests).
void ResetPropListSizes();

// Counted by the lists alive: the first acquire makes the fonts, the last
// release deletes them.
void AcquirePropListFonts();
void ReleasePropListFonts();
CFont* PropListNormalFont();
CFont* PropListBoldFont();
}  // namespace vx::plotui
