#include <algorithm>
#include <cmath>

#include "sdk/DbBlockWalk.h"
#include "sdk/DbExtents.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbViewport.h"

namespace vx::sdk {

namespace {

// Arcs reach their extremes exactly whatever the chords (their quarter points
// are among the points); only ellipses and splines can fall short, by no
// more than this, in drawing units.
constexpr double kExtentsTolerance = 1e-2;

class ExtentsWalker : public BlockWalker {
 public:
  explicit ExtentsWalker(const TextMetrics* metrics) : m_metrics(metrics) {}
  bool empty = true;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

 protected:
  bool wants(const OdDbEntity& entity) override {
    if (!entity.visibility()) return false;
    OdDbObjectId layerId = entity.layerId();
    OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::cast(layerId.openObject().get());
    return layer.isNull() || !layer->isFrozen();
  }

  void leaf(const OdDbEntity& entity, const OdGeMatrix2d& xf) override {
    if (const auto* vp = dynamic_cast<const OdDbViewport*>(&entity)) {
      if (vp->number() == 1) return;  // the paper-space view itself
      OdGePoint3d c = vp->centerPoint();
      add(xf * OdGePoint2d(c.x - vp->width() / 2, c.y - vp->height() / 2));
      add(xf * OdGePoint2d(c.x + vp->width() / 2, c.y + vp->height() / 2));
      return;
    }
    ShapeOptions options;
    options.tolerance = kExtentsTolerance;
    options.metrics = m_metrics;
    static const TextMetrics kEstimate;
    EntityShape shape = entityShape(entity, options);
    for (const auto& line : shape.lines)
      for (const auto& p : line.points) add(xf * p);
    for (const auto& fill : shape.fills)
      if (!fill.mask)
        for (const auto& ring : fill.rings)
          for (const auto& p : ring) add(xf * p);
    for (const auto& text : shape.texts) {
      OdGePoint2d corners[4];
      textCorners(text, m_metrics ? *m_metrics : kEstimate, corners);
      for (const auto& p : corners) add(xf * p);
    }
  }

 private:
  void add(const OdGePoint2d& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (empty) {
      x0 = x1 = p.x, y0 = y1 = p.y, empty = false;
      return;
    }
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const TextMetrics* m_metrics;
};

}  // namespace

bool blockExtents(const OdDbObjectId& block, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight,
                  const TextMetrics* metrics) {
  ExtentsWalker walker(metrics);
  walker.walk(block, OdGeMatrix2d());
  if (walker.empty) return false;
  lowerLeft = OdGePoint2d(walker.x0, walker.y0);
  upperRight = OdGePoint2d(walker.x1, walker.y1);
  return true;
}

}  // namespace vx::sdk
