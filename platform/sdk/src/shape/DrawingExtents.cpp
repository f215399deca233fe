/*
 * Works out the plan-view bounding box of what a block draws. blockExtents first searches the
 * measurements of the innermost live ExtentsScope on the calling thread, and only without a match
 * sends an ExtentsWalker through the block. The walker drops hidden entities and those on frozen
 * layers, maps the points of the rest by the transform it is given and grows one box from them.
 * Scopes form a stack through t_measured, so they must end in the reverse order of their creation,
 * on the thread that created them.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/DatabaseImpl.h"
#include "db/DbAccess.h"
#include "sdk/DbBlockWalk.h"
#include "sdk/DbExtents.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbViewport.h"
#include "shape/Curves.h"

namespace vx::sdk {

namespace {

// Arcs, circles and ellipses are measured exactly; only splines and the
// bulges of polylines are flattened, and fall short by no more than this, in
// drawing units.
constexpr double kExtentsTolerance = 1e-2;

class ExtentsWalker : public BlockWalker {
 public:
  explicit ExtentsWalker(const TextMetrics* metrics) : m_metrics(metrics) {}
  bool empty = true;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

 protected:
  bool wants(const OdDbEntity& entity) override {
    if (!entity.visibility()) return false;
    // Many entities share few layers: each layer's table record is looked
    // up once a walk.
    const OdString& name = entity.layer();
    auto known = m_thawed.find(name.c_str());
    if (known != m_thawed.end()) return known->second;
    OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::cast(entity.layerId().openObject().get());
    // A layer whose record cannot be opened counts as thawed, so its entities are still measured.
    return m_thawed.emplace(name.c_str(), layer.isNull() || !layer->isFrozen()).first->second;
  }

  void leaf(const OdDbEntity& entity, const OdGeMatrix2d& xf) override {
    if (const auto* vp = dynamic_cast<const OdDbViewport*>(&entity)) {
      if (vp->number() == 1) return;  // the paper-space view itself
      OdGePoint3d c = vp->centerPoint();
      add(xf * OdGePoint2d(c.x - vp->width() / 2, c.y - vp->height() / 2));
      add(xf * OdGePoint2d(c.x + vp->width() / 2, c.y + vp->height() / 2));
      return;
    }
    ShapeConic conic;
    if (entityConic(entity, conic)) {
      // Its box from the extremes of the mapped curve: no flattening.
      OdGePoint2d c = xf * conic.center;
      m_extremes.clear();
      // Mapping center + u and subtracting the mapped center removes the translation from the
      // axis. With a scale of 2 and a shift of (10, 0), center (1, 0) and u (3, 0) give c = (12,
      // 0) and an axis of (18, 0) - (12, 0) = (6, 0).
      appendEllipseExtremes(m_extremes, c, xf * (conic.center + conic.u) - c, xf * (conic.center + conic.v) - c,
                            conic.start, conic.sweep);
      for (const auto& p : m_extremes) add(p);
      return;
    }
    ShapeOptions options;
    options.tolerance = kExtentsTolerance;
    options.metrics = m_metrics;
    static const TextMetrics kEstimate;
    EntityShape shape = entityShape(entity, options);
    for (const auto& line : shape.lines)
      for (const auto& p : line.points) add(xf * p);
    // Masks hide what lies beneath and draw nothing themselves, so they do not widen the box.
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
    // One infinite coordinate would stretch the box without limit, so such points are dropped
    // whole.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // The first point sets both corners; otherwise the initial zeros would pull the origin into
    // every box.
    if (empty) {
      x0 = x1 = p.x, y0 = y1 = p.y, empty = false;
      return;
    }
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const TextMetrics* m_metrics;
  std::unordered_map<std::wstring, bool> m_thawed;  // by layer name
  std::vector<OdGePoint2d> m_extremes;
};

}  // namespace

// One remembered result: block, metrics and changes must all match for reuse, and the corners mean
// something only when found is true.
struct ExtentsScope::Measured {
  OdDbObjectId block;
  const TextMetrics* metrics;
  std::uint64_t changes;  // the block's database's change stamp when measured
  bool found;
  OdGePoint2d lowerLeft, upperRight;
};

namespace {

// The measurements of the innermost live ExtentsScope of this thread.
thread_local std::vector<ExtentsScope::Measured>* t_measured = nullptr;

std::uint64_t changesOf(const OdDbObjectId& block) {
  OdDbDatabase* db = block.database();
  return db ? DbAccess::impl(db).changeStamp : 0;
}

}  // namespace

ExtentsScope::ExtentsScope() : m_outer(t_measured) { t_measured = &m_measured; }

ExtentsScope::~ExtentsScope() { t_measured = m_outer; }

bool blockExtents(const OdDbObjectId& block, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight,
                  const TextMetrics* metrics) {
  // Read before the walk, so an entry carries the stamp from before its measuring began.
  std::uint64_t changes = changesOf(block);
  if (t_measured)
    for (const ExtentsScope::Measured& m : *t_measured)
      if (m.block == block && m.metrics == metrics && m.changes == changes) {
        // An empty block is remembered too; the caller's corners then stay untouched.
        if (m.found) lowerLeft = m.lowerLeft, upperRight = m.upperRight;
        return m.found;
      }
  ExtentsWalker walker(metrics);
  walker.walk(block, OdGeMatrix2d());
  ExtentsScope::Measured m{block, metrics, changes, !walker.empty, {walker.x0, walker.y0}, {walker.x1, walker.y1}};
  if (t_measured) t_measured->push_back(m);
  if (m.found) lowerLeft = m.lowerLeft, upperRight = m.upperRight;
  return m.found;
}

}  // namespace vx::sdk
