// PlotUtility::GetPlotWindows: the area a record plots, in drawing units.
#include <algorithm>
#include <cmath>

#include "LayoutLookup.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbExtents.h"
#include "sdk/DbLayout.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbViewport.h"
#include "sdk/ResBuf.h"
#include "vplt/PlotUtility.h"

namespace vx::vplt {

namespace {

// Turns a record's plot area setting into a rectangle in drawing units. The record is first
// resolved to a layout and its database; plotWindow then picks the source: the header's view or
// limits, the block's extents, a named view, the record's own window or the printable paper. The
// rectangles go through setCorners, so the lower left is the minimum on both axes, apart from the
// extents, which are taken as given. When the result is false the output points are untouched.
bool headerPoint(OdDbDatabase* db, const wchar_t* name, OdGePoint2d& out) {
  OdResBufPtr value = db->getSysVar(name);
  if (value.isNull()) return false;
  OdGePoint3d p = value->getPoint3d();
  out = OdGePoint2d(p.x, p.y);
  return true;
}

bool headerReal(OdDbDatabase* db, const wchar_t* name, double& out) {
  OdResBufPtr value = db->getSysVar(name);
  if (value.isNull()) return false;
  out = value->getDouble();
  return true;
}

void setCorners(double x0, double y0, double x1, double y1, OdGePoint2d& ll, OdGePoint2d& ur) {
  ll = OdGePoint2d(std::min(x0, x1), std::min(y0, y1));
  ur = OdGePoint2d(std::max(x0, x1), std::max(y0, y1));
}

bool extentsWindow(const ResolvedLayout& layout, OdGePoint2d& ll, OdGePoint2d& ur) {
  // An empty drawing: a zero-size window at the origin.
  if (!vx::sdk::blockExtents(layout.blockId, ll, ur)) ll = ur = OdGePoint2d(0, 0);
  return true;
}

bool plotWindow(const PlotLayout& record, const ResolvedLayout& layout, OdGePoint2d& ll, OdGePoint2d& ur) {
  OdDbDatabase* db = layout.db;
  // Odd quarter turns swap the sides. Adding 4 keeps a negative rotation from being missed: -1
  // gives 3, which is odd, whereas -1 % 2 would be -1.
  bool turned = ((record.plotRotation % 4) + 4) % 2 == 1;
  // The printable size: paper less the margins on both sides, before any turn.
  double pw = record.plotpaperWidth - record.plotPaperMarginsxmin - record.plotPaperMarginsxmax;
  double ph = record.plotpaperHeight - record.plotPaperMarginsymin - record.plotPaperMarginsymax;
  if (turned) std::swap(pw, ph);
  switch (record.plotArea) {
    case 0: {  // display
      OdGePoint2d center;
      double size = 0;
      // The header's view describes model space, so a paper layout falls back to the extents, as
      // does a missing or non-positive view size.
      if (!layout.modelSpace || !headerPoint(db, L"VIEWCTR", center) || !headerReal(db, L"VIEWSIZE", size) ||
          !(size > 0))
        return extentsWindow(layout, ll, ur);
      // VIEWSIZE is a height; the width follows the printable area's shape. With size 100, centre
      // (50, 50) and a printable area of 200 x 100, the aspect is 2 and the window runs from (-50,
      // 0) to (150, 100). Without a usable paper size it is square.
      double aspect = pw > 0 && ph > 0 ? pw / ph : 1.0;
      double w = size * aspect;
      setCorners(center.x - w / 2, center.y - size / 2, center.x + w / 2, center.y + size / 2, ll, ur);
      return true;
    }
    case 1:
      return extentsWindow(layout, ll, ur);
    case 2: {
      OdGePoint2d lo, hi;
      // Model space keeps its limits in the header variables, a paper layout in its own object.
      if (layout.modelSpace) {
        if (!headerPoint(db, L"LIMMIN", lo) || !headerPoint(db, L"LIMMAX", hi)) return false;
      } else {
        OdSmartPtr<OdDbLayout> l = OdDbLayout::cast(layout.layoutId.openObject().get());
        if (l.isNull()) return false;
        l->getLimits(lo, hi);
      }
      setCorners(lo.x, lo.y, hi.x, hi.y, ll, ur);
      return true;
    }
    case 3: {
      OdDbViewTablePtr views = OdDbViewTable::cast(db->getViewTableId().openObject().get());
      // An empty view name, or one not in the table, gives no window instead of some other area.
      if (views.isNull() || record.plotViewName.isEmpty()) return false;
      OdSmartPtr<OdDbViewTableRecord> view =
          OdDbViewTableRecord::cast(views->getAt(record.plotViewName, OdDb::kForRead).get());
      if (view.isNull()) return false;
      OdGePoint2d c = view->centerPoint();
      setCorners(c.x - view->width() / 2, c.y - view->height() / 2, c.x + view->width() / 2,
                 c.y + view->height() / 2, ll, ur);
      return true;
    }
    case 4:
      // The two corners may come in either order; setCorners sorts them.
      setCorners(record.plotWindowAreaxmin, record.plotWindowAreaymin, record.plotWindowAreaxmax,
                 record.plotWindowAreaymax, ll, ur);
      return true;
    case 5: {
      // The layout area exists for paper layouts alone, and margins that use up the paper leave
      // nothing to plot.
      if (layout.modelSpace || !(pw > 0) || !(ph > 0)) return false;
      // Paper sizes are in millimetres; unit 0 is inches. A printable area of 254 x 190.5 gives a
      // window from (0, 0) to (10, 7.5).
      double k = record.plotPaperUnits == 0 ? 1 / 25.4 : 1.0;
      setCorners(0, 0, pw * k, ph * k, ll, ur);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// `ex` is null for a plain record; `db` is handed to the lookup to find the layout in.
bool recordPlotWindow(const PlotLayout& record, const PlotLayoutEx* ex, OdDbDatabase* db, OdGePoint2d& ll,
                      OdGePoint2d& ur) {
  ResolvedLayout layout;
  if (!resolveRecordLayout(record, ex, db, layout)) return false;
  return plotWindow(record, layout, ll, ur);
}

}  // namespace vx::vplt

bool PlotUtility::GetPlotWindows(const PlotLayout& record, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) {
  return vx::vplt::recordPlotWindow(record, nullptr, currentDatabase(), lowerLeft, upperRight);
}

bool PlotUtility::GetPlotWindows(const PlotLayoutEx& record, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) {
  return vx::vplt::recordPlotWindow(record, &record, currentDatabase(), lowerLeft, upperRight);
}
