// Walking a layout's entities onto the page.
#include "SheetDrawer.h"

#include <cmath>

#include "AciColors.h"
#include "EntityShapes.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbViewport.h"

namespace vx::vplt {

namespace {

// page = (a x - b y + tx, b x + a y + ty): a scale, a turn and a move.
struct Similarity {
  double a = 1, b = 0, tx = 0, ty = 0;

  PagePoint apply(const OdGePoint2d& p) const { return {a * p.x - b * p.y + tx, b * p.x + a * p.y + ty}; }
  double scale() const { return std::hypot(a, b); }
  double angle() const { return std::atan2(b, a); }
  // This transform applied after inner.
  Similarity after(const Similarity& inner) const {
    Similarity r;
    r.a = a * inner.a - b * inner.b;
    r.b = b * inner.a + a * inner.b;
    PagePoint t = apply(OdGePoint2d(inner.tx, inner.ty));
    r.tx = t.x, r.ty = t.y;
    return r;
  }
};

Similarity sheetTransform(const SheetLayout& sheet) {
  static const double kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
  Similarity s;
  s.a = sheet.scale * kCos[sheet.rotation];
  s.b = sheet.scale * kSin[sheet.rotation];
  PagePoint origin = sheet.toPage(0, 0);
  s.tx = origin.x, s.ty = origin.y;
  return s;
}

// Model space into a viewport's paper-space frame.
Similarity viewportTransform(const OdDbViewport& vp) {
  double k = vp.customScale(), c = std::cos(vp.twistAngle()), s = std::sin(vp.twistAngle());
  Similarity t;
  t.a = k * c, t.b = k * s;
  OdGePoint2d vc = vp.viewCenter();
  t.tx = vp.centerPoint().x - (t.a * vc.x - t.b * vc.y);
  t.ty = vp.centerPoint().y - (t.b * vc.x + t.a * vc.y);
  return t;
}

// Drawn lines are no thinner than this, millimetres.
constexpr double kThinLineMm = 0.1;
// Lineweight of "default" objects, hundredths of a millimetre.
constexpr int kDefaultLineWeight = 25;
// Largest gap between an arc and its chords on the page, millimetres.
constexpr double kChordToleranceMm = 0.02;

class Drawer {
 public:
  Drawer(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet, Canvas& canvas)
      : m_layout(layout), m_record(record), m_sheet(sheet), m_canvas(canvas) {}

  void run() {
    Similarity page = sheetTransform(m_sheet);
    m_canvas.setClip(m_sheet.clip);
    if (m_layout.modelSpace) {
      drawBlock(m_layout.blockId, page, m_sheet.clip, Pass::kAll);
      return;
    }
    if (m_record.plotdrawViewportsFirst) {
      drawBlock(m_layout.blockId, page, m_sheet.clip, Pass::kViewports);
      drawBlock(m_layout.blockId, page, m_sheet.clip, Pass::kEntities);
    } else {
      drawBlock(m_layout.blockId, page, m_sheet.clip, Pass::kAll);
    }
  }

 private:
  enum class Pass { kAll, kViewports, kEntities };

  void drawBlock(const OdDbObjectId& blockId, const Similarity& xf, const PageRect& clip, Pass pass) {
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(blockId.openObject().get());
    if (block.isNull()) return;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
      OdSmartPtr<OdDbEntity> entity = it->entity();
      if (entity.isNull() || !isPlotted(*entity)) continue;
      const auto* vp = dynamic_cast<const OdDbViewport*>(entity.get());
      if (vp) {
        if (pass != Pass::kEntities) drawViewport(*vp, xf, clip);
      } else if (pass != Pass::kViewports) {
        drawEntity(*entity, xf);
      }
    }
  }

  void drawViewport(const OdDbViewport& vp, const Similarity& xf, const PageRect& clip) {
    if (vp.number() == 1 || !vp.isOn() || !(vp.width() > 0) || !(vp.height() > 0)) return;
    OdGePoint3d c = vp.centerPoint();
    double hw = vp.width() / 2, hh = vp.height() / 2;
    PagePoint p0 = xf.apply(OdGePoint2d(c.x - hw, c.y - hh)), p1 = xf.apply(OdGePoint2d(c.x + hw, c.y + hh));
    PageRect frame{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    PageRect inner = frame.intersect(clip);
    if (!inner.isEmpty()) {
      m_canvas.setClip(inner);
      drawBlock(m_layout.db->getModelSpaceId(), xf.after(viewportTransform(vp)), inner, Pass::kAll);
      m_canvas.setClip(clip);
    }
    if (m_record.plotViewportBorders) {
      setPen(vp);
      m_canvas.polyline({{frame.x0, frame.y0}, {frame.x1, frame.y0}, {frame.x1, frame.y1}, {frame.x0, frame.y1}},
                        true);
    }
  }

  void drawEntity(const OdDbEntity& entity, const Similarity& xf) {
    double tolerance = kChordToleranceMm * m_sheet.mmToPage / xf.scale();
    EntityShape shape = entityShape(entity, tolerance);
    if (shape.isEmpty()) return;
    setPen(entity);
    std::vector<PagePoint> points;
    for (const auto& line : shape.lines) {
      points.clear();
      for (const auto& p : line.points) points.push_back(xf.apply(p));
      m_canvas.polyline(points, line.closed);
    }
    for (const auto& text : shape.texts)
      m_canvas.text(xf.apply(text.position), text.height * xf.scale(), text.angle + xf.angle(), text.text);
  }

  OdSmartPtr<OdDbLayerTableRecord> layerOf(const OdDbEntity& entity) const {
    return OdDbLayerTableRecord::cast(entity.layerId().openObject().get());
  }

  bool isPlotted(const OdDbEntity& entity) const {
    if (!entity.visibility()) return false;
    OdSmartPtr<OdDbLayerTableRecord> layer = layerOf(entity);
    return layer.isNull() || (!layer->isOff() && !layer->isFrozen() && layer->isPlottable());
  }

  void setPen(const OdDbEntity& entity) {
    OdSmartPtr<OdDbLayerTableRecord> layer = layerOf(entity);
    OdCmColor color = entity.color();
    if (color.isByLayer() && !layer.isNull()) color = layer->color();
    Rgb rgb = color.isByLayer() || color.isByBlock() ? Rgb{0, 0, 0} : plotColor(color);

    double mm = kThinLineMm;
    if (m_record.plotprintLineweights) {
      int lw = entity.lineWeight();
      if (lw == OdDb::kLnWtByLayer && !layer.isNull()) lw = layer->lineWeight();
      if (lw < 0) lw = kDefaultLineWeight;
      mm = lw / 100.0;
      if (m_record.plotscaleLineweights) mm *= m_sheet.scale;
      mm = std::max(mm, kThinLineMm);
    }
    m_canvas.setPen(rgb, mm * m_sheet.mmToPage);
  }

  const ResolvedLayout& m_layout;
  const PlotLayout& m_record;
  const SheetLayout& m_sheet;
  Canvas& m_canvas;
};

}  // namespace

void drawSheet(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet, Canvas& canvas) {
  Drawer(layout, record, sheet, canvas).run();
}

}  // namespace vx::vplt
