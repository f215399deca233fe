/*
 * Builds the size text from numbers and translated words. Invalid arguments are refused first,
 * because the unit code later indexes two parallel tables.
 */
#include "frame/PaperSizeText.h"

#include "frame/PlotUiString.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

CString FormatPaperSizeText(double width, double height, int units, int rotation) {
  if (width < 0.0 || height < 0.0) return CString();
  if (units < 0 || units > 2 || rotation < 0 || rotation > 3) return CString();
  // Only inches need converting: 210 x 297 becomes 8.27 x 11.69, while other units print the
  // numbers as passed.
  if (units == 0) {
    width /= kMillimetresPerInch;
    height /= kMillimetresPerInch;
  }
  static constexpr uint32_t kUnitIds[] = {20636, 20637, 20638};
  static constexpr const wchar_t* kUnitTexts[] = {L"英寸", L"毫米", L"像素"};
  PlotUiString unitText(kUnitIds[units], kUnitTexts[units]);

  // A quarter turn swaps which side is the long one on the sheet.
  const bool quarterTurn = rotation == 1 || rotation == 3;
  // For 210 x 297, rotation 0 gives false != false, so portrait; rotation 1 gives false != true,
  // so landscape. The printed width and height are not swapped.
  const bool landscape = (width > height) != quarterTurn;
  PlotUiString orientation(landscape ? 20632 : 20633, landscape ? L"横向" : L"纵向");

  CString text;
  text.Format(L"%.2f x %.2f %s (%s)", width, height, LoadPlotUiString(unitText), LoadPlotUiString(orientation));
  return text;
}
