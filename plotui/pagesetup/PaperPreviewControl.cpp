/*
 * Turns a plot record into a scaled picture in two stages: Compute works out rectangles and side
 * marks as plain data, and DrawPaper puts that result on the device context. The geometry is
 * computed again from the live record at each paint, while the unit of the labels is a copy that
 * Refresh takes. Code that edits the record therefore calls Refresh, both to get a repaint and to
 * bring the label unit up to date. The control holds only a pointer, so the record has to stay
 * alive while it is set here.
 */
#include "pagesetup/PaperPreviewControl.h"

#include <algorithm>
#include <cmath>

#include "frame/PlotUiString.h"
#include "vplt/PlotUtility.h"

IMPLEMENT_DYNAMIC(CPaperPreviewControl, CStatic)

BEGIN_MESSAGE_MAP(CPaperPreviewControl, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Far beyond any client area; keeps a huge product from overflowing int.
constexpr double kPixelLimit = 1e8;

// Truncation toward zero of a finite pixel value; callers have checked
// that the value is finite.
int Pixels(double value) { return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit)); }

// value + 0.5 truncated; 0 for what is no number.
int Rounded(double value) { return std::isfinite(value) ? Pixels(value + 0.5) : 0; }

// One infinite or NaN entry fails the whole list. Compute relies on this before it hands values to
// Pixels, whose cast to int is undefined for NaN.
bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

CPaperPreviewControl::Geometry CPaperPreviewControl::Compute(const PlotLayout& record, int clientWidth,
                                                             int clientHeight) {
  // The early returns hand back what is filled in so far: before valid is set that means no paper,
  // afterwards a paper without a plot.
  Geometry g;
  // A NaN size is caught by the check below too, because NaN > 0 is false and the negation makes
  // it true.
  const double pw = record.plotpaperWidth;
  const double ph = record.plotpaperHeight;
  // A paper without a positive size has no scale: the ratios below would be
  // infinite or not a number.
  if (!(pw > 0) || !(ph > 0) || !AllFinite({pw, ph})) return g;
  const double xmin = record.plotPaperMarginsxmin, ymin = record.plotPaperMarginsymin;
  const double xmax = record.plotPaperMarginsxmax, ymax = record.plotPaperMarginsymax;
  if (!AllFinite({xmin, ymin, xmax, ymax})) return g;

  const int aw = clientWidth - kMargin;
  const int ah = clientHeight - kMargin;
  // The smaller ratio lets the whole paper fit, and the other direction is centred. A 200 x 100
  // paper in a 230 x 230 client has aw = ah = 200, so s = min(1, 2) = 1, hx = 0, hy = 50, and the
  // paper becomes (0, 50, 200, 150), then (5, 55, 205, 155) after the offset.
  const double s = std::min(aw / pw, ah / ph);
  const double hx = (aw - s * pw) / 2;
  const double hy = (ah - s * ph) / 2;
  g.valid = true;
  g.paper = CRect(Pixels(hx), Pixels(hy), Pixels(aw - hx), Pixels(ah - hy));
  g.paper.OffsetRect(kOffset, kOffset);

  // Margins are scaled and truncated one by one, then taken inward from the paper's pixel edges.
  // With s = 1 and margins of 10, the paper (5, 55, 205, 155) gives (15, 65, 195, 145).
  g.printable = CRect(g.paper.left + Pixels(s * xmin), g.paper.top + Pixels(s * ymin),
                      g.paper.right - Pixels(s * xmax), g.paper.bottom - Pixels(s * ymax));
  // Kept in millimetres, so the side marks below don't depend on pixel truncation.
  const double pW = pw - xmin - xmax;
  const double pH = ph - ymin - ymax;
  g.printableWidth = pW;
  g.printableHeight = pH;

  // Leaves before the division below; the paper and its printable area are still drawn.
  if (record.plotdenominator == 0) return g;
  OdGePoint2d lowerLeft, upperRight;
  PlotUtility::GetPlotWindows(record, lowerLeft, upperRight);
  // The absolute difference makes the order of the two window corners irrelevant.
  const double dx = std::fabs(upperRight.x - lowerLeft.x);
  const double dy = std::fabs(upperRight.y - lowerLeft.y);
  // k converts drawing units to millimetres on paper. At 1:2 a window 100 wide gives 50 mm when
  // the paper unit is 1, and 50 * 25.4 = 1270 mm when it is 0.
  double k = record.plotnumerator / record.plotdenominator;
  if (record.plotPaperUnits == 0) k *= kMillimetresPerInch;
  const double w0 = k * dx, h0 = k * dy;
  const double ox = record.plotOrginX, oy = record.plotOrginY;
  // The products with s are tested as well, since two finite factors can still overflow to
  // infinity and Pixels needs finite input.
  if (!AllFinite({w0, h0, ox, oy, s * w0, s * h0, s * ox, s * oy})) return g;

  const CRect& p = g.printable;
  const int sw = Pixels(s * w0), sh = Pixels(s * h0), sx = Pixels(s * ox), sy = Pixels(s * oy);
  // Each rotation anchors the plot at another corner of the printable area: 0 bottom left, 1 top
  // left, 2 top right, 3 bottom right. The offset moves it inward from there, and 1 and 3 swap
  // width and height. The millimetre edges count downward from the top: for rotation 0 with pH =
  // 180, oy = 10 and h0 = 100, top is 70 and bottom is 170. The pixel rectangle and these edges
  // must be changed together.
  switch (record.plotRotation) {
    case 0:
      g.plot = CRect(p.left, p.bottom - sh, p.left + sw, p.bottom);
      g.plot.OffsetRect(sx, -sy);
      g.left = ox, g.right = ox + w0, g.top = pH - oy - h0, g.bottom = pH - oy;
      break;
    case 1:
      g.plot = CRect(p.left, p.top, p.left + sh, p.top + sw);
      g.plot.OffsetRect(sx, sy);
      g.left = ox, g.right = ox + h0, g.top = oy, g.bottom = oy + w0;
      break;
    case 2:
      g.plot = CRect(p.right - sw, p.top, p.right, p.top + sh);
      g.plot.OffsetRect(-sx, sy);
      g.left = pW - ox - w0, g.right = pW - ox, g.top = oy, g.bottom = oy + h0;
      break;
    case 3:
      g.plot = CRect(p.right - sh, p.bottom - sw, p.right, p.bottom);
      g.plot.OffsetRect(-sx, -sy);
      g.left = pW - ox - h0, g.right = pW - ox, g.top = pH - oy - w0, g.bottom = pH - oy;
      break;
    default:
      break;
  }
  g.hasPlot = true;
  // Strict comparisons: a plot that ends exactly on the edge gets no mark, while an overrun
  // smaller than a pixel still does.
  g.markLeft = g.left < 0;
  g.markRight = g.right > pW;
  g.markTop = g.top < 0;
  g.markBottom = g.bottom > pH;
  return g;
}

CString CPaperPreviewControl::FormatLength(double millimetres, int paperUnit) {
  CString text;
  switch (paperUnit) {
    case 0:
      // 215.9 mm gives 8.5 with an inch sign. The value is narrowed to float before the format
      // rounds it to one decimal.
      text.Format(L"%.1f \"", static_cast<double>(static_cast<float>(millimetres / kMillimetresPerInch)));
      break;
    case 1:
      text.Format(L"%d mm", Rounded(millimetres));
      break;
    default:
      text.Format(L"%d", Rounded(millimetres));
      break;
  }
  return text;
}

void CPaperPreviewControl::Refresh() {
  if (m_pPlotLayout == nullptr) return;
  m_nPaperUnit = m_pPlotLayout->plotPaperUnits;
  // Before the control has a window only the unit is taken; PreSubclassWindow calls Refresh again
  // once there is one.
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

CString CPaperPreviewControl::GetToolTipText() const {
  CString text;
  if (m_pPlotLayout == nullptr) return text;
  const PlotLayout& r = *m_pPlotLayout;
  const double pw = r.plotpaperWidth, ph = r.plotpaperHeight;
  const double vw = pw - r.plotPaperMarginsxmin - r.plotPaperMarginsxmax;
  const double vh = ph - r.plotPaperMarginsymin - r.plotPaperMarginsymax;

  // The three texts are joined into one format string, so the loaded size and area texts must keep
  // two placeholders each, in this order, and the explanation must hold no percent sign that reads
  // as a placeholder.
  PlotUiString explanation(20777, L"精确显示相对于图纸尺寸和可打印区域的有效打印区域。工具提示显示图纸尺寸和可打印区域。");
  if (r.plotPaperUnits == 1 || r.plotPaperUnits == 0) {
    const bool mm = r.plotPaperUnits == 1;
    PlotUiString size(mm ? 20621 : 20624,
                      mm ? L"Paper size: %.2lf X %.2lf mm\n" : L"Paper size: %.2lf X %.2lf in\n");
    PlotUiString valid(mm ? 20622 : 20625,
                       mm ? L"Valid area: %.2lf X %.2lf mm\n" : L"Valid area: %.2lf X %.2lf in\n");
    // The record holds millimetres, so inches need the factor: 210 x 297 shows as 8.27 X 11.69.
    const double f = mm ? 1.0 : 1.0 / kMillimetresPerInch;
    CString format = CString(LoadPlotUiString(size)) + LoadPlotUiString(valid) + LoadPlotUiString(explanation);
    text.Format(format, pw * f, ph * f, vw * f, vh * f);
  } else {
    PlotUiString size(20627, L"纸张大小: %d X %d 像素\n");
    PlotUiString valid(20628, L"有效区域: %d X %d 像素\n");
    CString format = CString(LoadPlotUiString(size)) + LoadPlotUiString(valid) + LoadPlotUiString(explanation);
    // These placeholders are %d, so the arguments must be int; passing the doubles directly would
    // break the variadic call.
    text.Format(format, Rounded(pw), Rounded(ph), Rounded(vw), Rounded(vh));
  }
  return text;
}

BOOL CPaperPreviewControl::PreTranslateMessage(MSG* message) { return CWnd::PreTranslateMessage(message); }

void CPaperPreviewControl::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  Refresh();
}

void CPaperPreviewControl::OnPaint() {
  // Constructed before the null check because it validates the update region; without it Windows
  // would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (m_pPlotLayout == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc.SetBkMode(TRANSPARENT);
  dc.IntersectClipRect(&client);
  HBRUSH background = ::CreateSolidBrush(m_clrBackground);
  ::FillRect(dc, &client, background);
  ::DeleteObject(background);
  DrawPaper(dc);
}

namespace {

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  ::MoveToEx(dc, x0, y0, nullptr);
  ::LineTo(dc, x1, y1);
}

HFONT ArialFont(int height, int escapement) {
  return ::CreateFontW(height, 0, escapement, escapement, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
}

}  // namespace

void CPaperPreviewControl::DrawPaper(CDC& cdc) {
  if (m_pPlotLayout == nullptr) return;
  HDC dc = cdc.GetSafeHdc();
  CRect client;
  GetClientRect(&client);
  const Geometry g = Compute(*m_pPlotLayout, client.Width(), client.Height());

  // Besides clearing the client area, this brush fills the paper and printable rectangles, so it
  // is freed here only on the early return.
  HBRUSH background = ::CreateSolidBrush(m_clrBackground);
  ::FillRect(dc, &client, background);
  ::SetBkColor(dc, m_clrBackground);
  ::SetTextColor(dc, m_clrLine);
  if (!g.valid) {
    ::DeleteObject(background);
    return;
  }

  HPEN solid = ::CreatePen(PS_SOLID, 1, m_clrLine);
  // Width 1 is required: a wider pen from CreatePen would come out solid.
  HPEN dotted = ::CreatePen(PS_DOT, 1, m_clrLine);
  HPEN red = ::CreatePen(PS_SOLID, 2, kMarkColor);
  HBRUSH hatch = ::CreateHatchBrush(HS_BDIAGONAL, m_clrLine);
  // The previous objects are kept so they can be selected back before the deletes at the end.
  HGDIOBJ oldPen = ::SelectObject(dc, solid);
  HGDIOBJ oldBrush = ::SelectObject(dc, background);

  const CRect& paper = g.paper;
  ::Rectangle(dc, paper.left, paper.top, paper.right, paper.bottom);
  ::SelectObject(dc, dotted);
  ::Rectangle(dc, g.printable.left, g.printable.top, g.printable.right, g.printable.bottom);

  if (g.hasPlot) {
    CRect covered;
    // The hatch is cut to the printable area, and an empty overlap draws nothing; what runs past
    // it shows only through the red marks.
    if (covered.IntersectRect(&g.plot, &g.printable)) {
      ::SelectObject(dc, solid);
      ::SelectObject(dc, hatch);
      ::Rectangle(dc, covered.left, covered.top, covered.right, covered.bottom);
    }
    ::SelectObject(dc, red);
    const int l = paper.left + 3, t = paper.top + 3, r = paper.right - 3, b = paper.bottom - 3;
    if (g.markLeft) Line(dc, l, t, l, b);
    if (g.markRight) Line(dc, r, t, r, b);
    if (g.markTop) Line(dc, l, t, r, t);
    if (g.markBottom) Line(dc, l, b, r, b);
  }

  ::SelectObject(dc, solid);
  // The width dimension lies below the paper and the height dimension to its right. The paper ends
  // at least 25 pixels before the client edge (kMargin less kOffset), which leaves room for the 12
  // pixel ticks and for the 15 pixel high text starting at B + 10.
  const int L = paper.left, T = paper.top, R = paper.right, B = paper.bottom;
  Line(dc, L, B + 2, L, B + 12);
  Line(dc, R, B + 2, R, B + 12);
  Line(dc, L, B + 7, R, B + 7);
  Line(dc, L, B + 7, L + 5, B + 12);
  Line(dc, L, B + 7, L + 5, B + 2);
  Line(dc, R, B + 7, R - 5, B + 12);
  Line(dc, R, B + 7, R - 5, B + 2);
  Line(dc, R + 2, T, R + 12, T);
  Line(dc, R + 2, B, R + 12, B);
  Line(dc, R + 7, T, R + 7, B);
  Line(dc, R + 7, T, R + 12, T + 5);
  Line(dc, R + 7, T, R + 2, T + 5);
  Line(dc, R + 7, B, R + 12, B - 5);
  Line(dc, R + 7, B, R + 2, B - 5);

  HFONT widthFont = ArialFont(15, 0);
  // Escapement is in tenths of a degree, so -900 turns the text 90 degrees clockwise and it reads
  // downward.
  HFONT heightFont = ArialFont(12, -900);
  HGDIOBJ oldFont = ::SelectObject(dc, widthFont);
  const CString width = FormatLength(m_pPlotLayout->plotpaperWidth, m_nPaperUnit);
  ::SetTextAlign(dc, TA_TOP | TA_CENTER);
  ::TextOutW(dc, (L + R) / 2, B + 10, width, width.GetLength());
  ::SelectObject(dc, heightFont);
  const CString height = FormatLength(m_pPlotLayout->plotpaperHeight, m_nPaperUnit);
  ::SetTextAlign(dc, TA_BASELINE | TA_CENTER);
  ::TextOutW(dc, R + 10, (T + B) / 2, height, height.GetLength());

  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldPen);
  ::SelectObject(dc, oldBrush);
  // Runs after the old objects are selected back, as a GDI object must not be deleted while it is
  // selected in a device context.
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(widthFont), static_cast<HGDIOBJ>(heightFont),
                         static_cast<HGDIOBJ>(solid), static_cast<HGDIOBJ>(dotted), static_cast<HGDIOBJ>(red),
                         static_cast<HGDIOBJ>(hatch), static_cast<HGDIOBJ>(background)})
    ::DeleteObject(object);
}
