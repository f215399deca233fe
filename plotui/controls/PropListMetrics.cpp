/*
 * Keeps one set of scaled sizes and one counted pair of fonts for the property lists.
 * PropListSizes returns a reference to the single set, so a change made through it is seen by
 * later readers.
 */
#include "controls/PropListMetrics.h"

#include "host/ui/dpi.h"

namespace {

PropListMetrics ScaledSizes() {
  return PropListMetrics{JwUiGetCtrlDPISize(21), JwUiGetCtrlDPISize(21), JwUiGetCtrlDPISize(3),
                         JwUiGetCtrlDPISize(80), JwUiGetCtrlDPISize(20), JwUiGetCtrlDPISize(4),
                         JwUiGetCtrlDPISize(4),  JwUiGetCtrlDPISize(2)};
}

int fontUsers = 0;
CFont* normalFont = nullptr;
CFont* boldFont = nullptr;

// Weight 0 keeps the stock GUI font's own weight. The caller owns the returned CFont.
CFont* GuiFont(int weight) {
  LOGFONTW font{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  if (weight) font.lfWeight = weight;
  auto* made = new CFont;
  made->CreateFontIndirect(&font);
  return made;
}

}  // namespace

PropListMetrics& PropListSizes() {
  static PropListMetrics sizes = ScaledSizes();
  return sizes;
}

void SetPropListRowHeight(int height) { PropListSizes().rowHeight = height; }

namespace vx::plotui {

void ResetPropListSizes() { PropListSizes() = ScaledSizes(); }

void AcquirePropListFonts() {
  if (fontUsers++ == 0) {
    normalFont = GuiFont(0);
    boldFont = GuiFont(FW_BOLD);
  }
}

void ReleasePropListFonts() {
  // A release at count 0 is ignored, so the count cannot go negative and make the next acquire
  // skip creating the fonts.
  if (fontUsers == 0 || --fontUsers > 0) return;
  delete normalFont;
  delete boldFont;
  normalFont = boldFont = nullptr;
}

CFont* PropListNormalFont() { return normalFont; }
CFont* PropListBoldFont() { return boldFont; }

}  // namespace vx::plotui
