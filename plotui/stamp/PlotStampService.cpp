/*
 * Loads the stamp settings, turns them into text, font, offsets and line extents in device units
 * for one sheet, and appends lines to the plot log. One record serves the whole life of the
 * service: the constructor loads it, buildStamp reloads it when it is given a plot, and appendLog
 * uses it as the last load left it. The settings dialog runs on a separate record, so its edits
 * reach this one only through the settings file. Millimetre values are multiplied by the caller's
 * scale, while pixel values are used unscaled and only when both the settings and the layout are
 * in pixels.
 */
#include "stamp/PlotStampService.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "host/result_codes.h"
#include "stamp/PlotStampCmd.h"
#include "stamp/StampContent.h"
#include "stamp/StampFont.h"
#include "win32/dc.h"
#include "win32/gdi_text.h"
#include "win32/paths.h"

namespace {

// Device lengths are whole numbers; what is not a usable number becomes 0
// and what does not fit is held at the limit.
int32_t DeviceLength(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // The clamp comes before lround so that the cast cannot overflow: 25.4 gives 25, and 1e12 gives
  // 2147483647.
  return static_cast<int32_t>(std::lround(std::min(kMax, std::max(kMin, value))));
}

// A font height in the font mapper's terms: negative asks for the em size.
int32_t FontHeight(double capitalHeight, double emPerCapital) {
  if (!std::isfinite(capitalHeight * emPerCapital)) return 0;
  // The bound of -2e9 keeps a huge height inside int32_t. A product of 1.4 becomes -0.9 and
  // truncates to 0, which buildStamp reports as failure.
  return static_cast<int32_t>(std::trunc(std::max(-2e9, 0.5 - capitalHeight * emPerCapital)));
}

SIZE Extent(HDC dc, const CString& text) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &size);
  return size;
}

}  // namespace

VxPlotStampServiceImpl::VxPlotStampServiceImpl() : m_mark(std::make_unique<VxPlotStampMark>()) {
  m_mark->LoadSettings(true, true);  // without a question; a missing file is made
}

VxPlotStampServiceImpl::~VxPlotStampServiceImpl() = default;

int VxPlotStampServiceImpl::showSettingsDialog(bool quiet, bool create) {
  VxPlotStampMark mark;
  return RunPlotStampSettings(mark, quiet, create);
}

bool VxPlotStampServiceImpl::loadSettings(VxPlotStampMark* mark, bool quiet, bool create) {
  // Only VXRT_NORM counts as loaded; any other result, like a null record, gives false.
  return mark && mark->LoadSettings(quiet, create) == VXRT_NORM;
}

bool VxPlotStampServiceImpl::buildStamp(double scale, const PlotLayoutEx* plot, const PlotLayout* layout,
                                        PlotStampInfo* out) {
  if (!m_mark || !out) return false;
  VxPlotStampMark& mark = *m_mark;
  CString text;
  // Without a plot, or when the load does not succeed, the text stays empty, but placement and
  // font are still filled from the record as it stands.
  if (plot && mark.LoadSettings(true, true) == VXRT_NORM) text = BuildStampText(mark, *plot);
  out->text = OdString(text.GetString());
  out->singleLine = mark.singleLine ? 1 : 0;
  out->corner = mark.corner;
  out->offsetFromPrintableArea = mark.offsetFromPrintableArea;
  out->upsideDown = mark.upsideDown;
  out->orientation = mark.orientation;

  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(display);
  if (display) DeleteDC(display);
  out->font = StampFontFor(mark.font);
  // A width of 0 lets the font mapper choose the width that suits the height, which is replaced
  // below.
  out->font.lfWidth = 0;
  // The ratio has to be known before lfHeight is set, because both branches below convert a
  // capital height into an em height with it.
  const StampFontMeasure measure = MeasureStampFont(dc, out->font);
  // Pixel settings on a layout in other units fall back to the millimetre fields.
  const bool pixels = mark.units == Pixels && layout && layout->plotPaperUnits == Pixels;
  if (pixels) {
    out->font.lfHeight = FontHeight(mark.heightPx, measure.emPerCapital);
    out->offsetX = DeviceLength(mark.offsetXPx);
    out->offsetY = DeviceLength(mark.offsetYPx);
  } else {
    out->font.lfHeight = FontHeight(scale * mark.heightMm, measure.emPerCapital);
    // The millimetre fields serve inch settings too. At 10 device units per millimetre the default
    // offset of 2.54 becomes 25.
    out->offsetX = DeviceLength(scale * mark.offsetXMm);
    out->offsetY = DeviceLength(scale * mark.offsetYMm);
  }

  const StampLines lines = SplitStampLines(text, mark.singleLine != 0);
  out->line1 = OdString(lines.first.GetString());
  out->line2 = OdString(lines.second.GetString());
  HFONT font = CreateFontIndirectW(&out->font);
  // The extents must be taken with the final font selected. The old font goes back before
  // DeleteObject, since GDI does not delete a font that is still selected into a DC.
  HGDIOBJ old = SelectObject(dc, font);
  const SIZE first = Extent(dc, lines.first), second = Extent(dc, lines.second);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  // The check waits until the GDI objects are released. On this path the text, font, offsets and
  // lines are already in the result, but the extents and cell height are not.
  if (out->font.lfHeight == 0) return false;
  out->line1Width = first.cx;
  out->line1Height = first.cy;
  out->line2Width = second.cx;
  out->line2Height = second.cy;
  // Without a measured face the stamp font's own cell stands in.
  out->cellHeight = measure.cellHeight ? measure.cellHeight : tm.tmHeight;
  return true;
}

void VxPlotStampServiceImpl::appendLog(const OdString& line) {
  if (!m_mark || !m_mark->createLog || m_mark->logPath.IsEmpty()) return;
  // A log path that names a directory is skipped like one that cannot be opened.
  if (PathIsDirectoryW(m_mark->logPath)) return;
  std::ofstream log(vx::win32::ToSystemPath(m_mark->logPath.GetString()), std::ios::binary | std::ios::app);
  if (!log) return;
  // The log is text of this machine's code page, one line a plot, as Windows
  // text mode would end it.
  log << vx::WideToUtf8(line.c_str()) << "\r\n";
}

OdRxObjectPtr CreatePlotStampService() {
  // Attaching takes over the reference the new object starts with instead of adding another, so
  // the pointer's release destroys the service.
  return OdRxObjectPtr(new VxPlotStampServiceImpl, kOdRxObjAttach);
}
