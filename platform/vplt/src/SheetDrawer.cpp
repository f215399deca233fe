// Walking a layout's entities onto the page.
#include "SheetDrawer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "AciColors.h"
#include "TextFaces.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbBlockWalk.h"
#include "sdk/DbEntityShape.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbLinetypeTableRecord.h"
#include "sdk/DbPoint.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbViewport.h"
#include "sdk/DbXline.h"
#include "sdk/ResBuf.h"

namespace vx::vplt {

namespace {

using vx::sdk::EntityShape;
using vx::sdk::ShapeLine;

// Takes the coefficients column by column: (x, y) goes to (a x + c y + tx, b x + d y + ty).
OdGeMatrix2d affine(double a, double b, double c, double d, double tx, double ty) {
  OdGeMatrix2d m;
  m.entry[0][0] = a, m.entry[0][1] = c, m.entry[0][2] = tx;
  m.entry[1][0] = b, m.entry[1][1] = d, m.entry[1][2] = ty;
  return m;
}

// The same mapping as SheetLayout::toPage, as a matrix. The table keeps quarter turns exact where
// cos and sin would leave tiny remainders; it needs a rotation of 0 to 3, which computeSheetLayout
// ensures. At rotation 1 and scale 2, a unit step along x becomes two page lengths up.
OdGeMatrix2d sheetTransform(const SheetLayout& sheet) {
  static const double kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
  double a = sheet.scale * kCos[sheet.rotation], b = sheet.scale * kSin[sheet.rotation];
  PagePoint origin = sheet.toPage(0, 0);
  return affine(a, b, -b, a, origin.x, origin.y);
}

// Model space into a viewport's paper-space frame.
OdGeMatrix2d viewportTransform(const OdDbViewport& vp) {
  // Scale and twist come first, then the shift that puts the view centre on the viewport's centre.
  // With scale 0.5, no twist, view centre (100, 40) and centre (10, 10) the shift is (-40, -10),
  // and (100, 40) lands on (10, 10).
  double k = vp.customScale(), c = std::cos(vp.twistAngle()), s = std::sin(vp.twistAngle());
  double a = k * c, b = k * s;
  OdGePoint2d vc = vp.viewCenter();
  return affine(a, b, -b, a, vp.centerPoint().x - (a * vc.x - b * vc.y), vp.centerPoint().y - (b * vc.x + a * vc.y));
}

// Measures a direction, so the translation column is left out.
double lengthOf(const OdGeMatrix2d& m, double x, double y) {
  return std::hypot(m.entry[0][0] * x + m.entry[0][1] * y, m.entry[1][0] * x + m.entry[1][1] * y);
}

// One number for a matrix that may stretch unevenly: the square root of the area factor, so 4 by 1
// counts as 2. A matrix that flattens everything onto a line has no area; the longer of its mapped
// axes stands in, and only a full collapse gives 0.
double matrixScale(const OdGeMatrix2d& m) {
  double d = std::fabs(m.det());
  return d > 0 && std::isfinite(d) ? std::sqrt(d) : std::max(lengthOf(m, 1, 0), lengthOf(m, 0, 1));
}

bool finite(const OdGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Drawn lines are no thinner than this, millimetres.
constexpr double kThinLineMm = 0.1;
// Lineweight of "default" objects, hundredths of a millimetre.
constexpr int kDefaultLineWeight = 25;
// Largest gap between a curve and its chords on the page, millimetres.
constexpr double kChordToleranceMm = 0.02;
// Dashes shorter than this on the page draw the line continuous, millimetres.
constexpr double kFinestDashMm = 0.05;
// A point without a size in the drawing is this part of the plotted area's height.
constexpr double kPointSizeOfView = 0.05;
// Palette colour 7 and what stands for "by block" at the top level: black on paper.
constexpr std::int16_t kBlackOnPaper = 7;

// What layer() caches under a layer's name. The defaults also serve a name with no record in the
// layer table, which is therefore drawn.
struct LayerInfo {
  bool known = false;
  bool shown = true;  // on, thawed and plotted
  OdCmColor color;
  OdString linetype = L"Continuous";
  int lineWeight = OdDb::kLnWtByLwDefault;
};

// Properties as resolved for one block reference: what ByBlock means inside.
struct BlockProps {
  OdCmColor color;
  OdString linetype;
  int lineWeight = OdDb::kLnWtByLwDefault;
  OdString layer;  // what layer 0 inside stands for
};

// Draws one sheet. The base class walks the blocks and calls back: wants filters, beginReference
// and endReference keep m_blocks in step with the nesting, and leaf draws. The layout, record,
// sheet and canvas are held by reference and must outlive the object.
class Drawer : public vx::sdk::BlockWalker {
 public:
  Drawer(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet, Canvas& canvas)
      : m_layout(layout), m_record(record), m_sheet(sheet), m_canvas(canvas), m_faces(layout.db) {
    BlockProps top;
    top.color.setColorIndex(kBlackOnPaper);
    top.linetype = L"Continuous";
    // This bottom entry is never popped by a matched endReference, so m_blocks.back() is valid at
    // the top level too, and a size above 1 means "inside a block reference".
    m_blocks.push_back(top);
    OdDbDatabase* db = layout.db;
    if (OdResBufPtr v = db->getSysVar(L"LTSCALE"); !v.isNull() && v->getDouble() > 0) m_ltscale = v->getDouble();
    if (OdResBufPtr v = db->getSysVar(L"PDMODE"); !v.isNull()) m_pointMode = v->getInt16();
    // The sign is kept because it carries meaning: drawEntity reads a positive size as drawing
    // units and a negative one as a percentage of the view.
    if (OdResBufPtr v = db->getSysVar(L"PDSIZE"); !v.isNull()) m_pointSize = v->getDouble();
  }

  SheetNotes run() {
    OdGeMatrix2d page = sheetTransform(m_sheet);
    m_clip = m_sheet.clip;
    m_canvas.setClip(m_clip);
    // With viewports first, the layout is walked twice so that paper-space entities lie over what
    // the viewports show. Otherwise, and for model space, one walk draws everything in the order
    // it is met.
    if (m_layout.modelSpace || !m_record.plotdrawViewportsFirst) {
      drawLayoutBlock(page, Pass::kAll);
    } else {
      drawLayoutBlock(page, Pass::kViewports);
      drawLayoutBlock(page, Pass::kEntities);
    }
    return m_notes;
  }

 protected:
  bool wants(const OdDbEntity& entity) override {
    if (!entity.visibility()) return false;
    // A viewport shows model space whatever its own layer; its frame is
    // drawn when the layer is.
    if (dynamic_cast<const OdDbViewport*>(&entity)) return true;
    // Asks for the effective layer, so an entity on layer 0 in a block is hidden along with the
    // layer of its reference.
    return layer(effectiveLayer(entity)).shown;
  }

  void beginReference(const OdDbBlockReference& ref) override {
    BlockProps props;
    props.layer = effectiveLayer(ref);
    props.color = resolveColor(ref);
    props.linetype = resolveLinetype(ref);
    props.lineWeight = resolveLineWeight(ref);
    // Pushed only after all four are resolved, because the resolvers read m_blocks.back(), which
    // must still be the enclosing reference. A ByBlock reference inside a red one thus becomes red
    // and passes red on.
    m_blocks.push_back(props);
  }
  void endReference(const OdDbBlockReference&) override { m_blocks.pop_back(); }

  void skipped(const OdDbBlockReference& ref, Skip why) override {
    OdString note;
    if (why == Skip::kRecursive)
      note.format(L"Block \"%s\" contains a reference to itself; it is drawn once.", ref.blockName().c_str());
    else
      note.format(L"Block \"%s\" is not in the drawing; its references are not drawn.", ref.blockName().c_str());
    // The text itself is the key: however many references lead to the same missing block, one note
    // is made.
    if (m_noted.insert(note.c_str()).second) m_notes.push_back(note);
  }

  void leaf(const OdDbEntity& entity, const OdGeMatrix2d& xf) override {
    // The passes sort only the layout's own entities. Without the m_inViewport test, model space
    // reached through a viewport could be held back during the viewport pass.
    bool top = depth() == 1 && m_inViewport == 0;
    if (const auto* vp = dynamic_cast<const OdDbViewport*>(&entity)) {
      if (!top || m_pass != Pass::kEntities) drawViewport(*vp, xf);
      return;
    }
    if (top && m_pass == Pass::kViewports) return;
    // Construction lines have no end, so they are cut to the clip here instead of going through
    // entityShape.
    if (const auto* xline = dynamic_cast<const OdDbXline*>(&entity)) return drawXline(*xline, xf);
    drawEntity(entity, xf);
  }

 private:
  enum class Pass { kAll, kViewports, kEntities };

  void drawLayoutBlock(const OdGeMatrix2d& page, Pass pass) {
    m_pass = pass;
    walk(m_layout.blockId, page);
  }

  void drawViewport(const OdDbViewport& vp, const OdGeMatrix2d& xf) {
    // Viewport number 1 is the paper-space sheet itself, not a window onto the model. The negated
    // comparisons also turn away sizes that are not a number.
    if (vp.number() == 1 || !vp.isOn() || !(vp.width() > 0) || !(vp.height() > 0)) return;
    OdGePoint3d c = vp.centerPoint();
    double hw = vp.width() / 2, hh = vp.height() / 2;
    OdGePoint2d p0 = xf * OdGePoint2d(c.x - hw, c.y - hh), p1 = xf * OdGePoint2d(c.x + hw, c.y + hh);
    // A quarter turn of the sheet can swap which mapped corner is lower or further left, so the
    // edges are sorted again.
    PageRect frame{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    PageRect outer = m_clip;
    // Cut by the outer clip so that a viewport hanging over the printable area cannot draw outside
    // it. With no overlap the model walk is skipped, but the frame below is still handled.
    PageRect inner = frame.intersect(outer);
    if (!inner.isEmpty()) {
      m_canvas.setClip(inner);
      m_clip = inner;
      ++m_inViewport;
      std::set<std::wstring> frozen = m_frozenHere;
      for (const OdDbObjectId& id : vp.frozenLayers()) {
        OdSmartPtr<OdDbLayerTableRecord> l = OdDbLayerTableRecord::cast(id.openObject().get());
        if (!l.isNull()) m_frozenHere.insert(std::wstring(l->getName().c_str()));
      }
      // Cached LayerInfo has the viewport's frozen layers worked into shown, so the cache is
      // emptied when the set grows and again on the way out. The second comparison must come
      // before m_frozenHere is restored, or the two sets would always be equal and stale entries
      // would remain.
      if (m_frozenHere != frozen) m_layers.clear();
      // The right-hand matrix applies first: model space to the viewport's frame, then on to the
      // page.
      walk(m_layout.db->getModelSpaceId(), xf * viewportTransform(vp));
      if (m_frozenHere != frozen) m_layers.clear();
      m_frozenHere = frozen;
      --m_inViewport;
      m_clip = outer;
      m_canvas.setClip(outer);
    }
    // Looked up once the outer frozen set is back, so layers frozen inside this viewport do not
    // hide its own frame.
    if (layer(vp.layer()).shown) {
      setPen(vp);
      m_canvas.polyline({{frame.x0, frame.y0}, {frame.x1, frame.y0}, {frame.x1, frame.y1}, {frame.x0, frame.y1}},
                        true);
    }
  }

  // Construction lines run to the edges of what is drawn.
  void drawXline(const OdDbXline& xline, const OdGeMatrix2d& xf) {
    OdGePoint3d b = xline.basePoint();
    OdGeVector3d d = xline.unitDir();
    OdGePoint2d p = xf * OdGePoint2d(b.x, b.y), q = xf * OdGePoint2d(b.x + d.x, b.y + d.y);
    double dx = q.x - p.x, dy = q.y - p.y;
    if (!finite(p) || !finite(q) || (dx == 0 && dy == 0)) return;
    // Points on the line are p + t * (dx, dy); a ray starts at its base point, t = 0, and a full
    // line runs both ways.
    double t0 = xline.isRay() ? 0 : -1e300, t1 = 1e300;
    // Each clip edge is one such inequality: a positive den lowers t1, a negative one raises t0,
    // and zero means parallel to the edge, kept only when on the inner side. For a clip from 0 to
    // 100 in x, p.x = 30 and dx = 2, t runs from -15 to 35.
    auto clip = [&](double den, double num) {  // keeps t where den * t <= num
      if (den == 0) return num >= 0;
      double t = num / den;
      if (den > 0) t1 = std::min(t1, t);
      else t0 = std::max(t0, t);
      return true;
    };
    if (!clip(-dx, p.x - m_clip.x0) || !clip(dx, m_clip.x1 - p.x) || !clip(-dy, p.y - m_clip.y0) ||
        !clip(dy, m_clip.y1 - p.y) || !(t1 > t0))
      return;
    setPen(xline);
    m_canvas.polyline({{p.x + dx * t0, p.y + dy * t0}, {p.x + dx * t1, p.y + dy * t1}}, false);
  }

  void drawEntity(const OdDbEntity& entity, const OdGeMatrix2d& xf) {
    double scale = matrixScale(xf);
    if (!(scale > 0)) return;
    vx::sdk::ShapeOptions options;
    // Turns the page tolerance into the entity's units, so curves get as many chords as the page
    // needs: on a millimetre page at scale 0.01 the gap may be 2 units.
    options.tolerance = kChordToleranceMm * m_sheet.mmToPage / scale;
    options.metrics = &m_faces;
    if (dynamic_cast<const OdDbPoint*>(&entity)) {
      options.pointMode = m_pointMode;
      // The view is the current clip's height in the entity's units, inside a viewport that
      // viewport's. With a clip 200 high and scale 0.5 it is 400, so a size of -10 gives 40 and a
      // size of 0 gives 20.
      double view = m_clip.height() / scale;
      options.pointSize = m_pointSize > 0 ? m_pointSize : m_pointSize < 0 ? -m_pointSize / 100 * view : kPointSizeOfView * view;
    }
    EntityShape shape = vx::sdk::entityShape(entity, options);
    if (shape.isEmpty()) return;
    setPen(entity);
    // May refer to m_scaledDashes, which the next linetypeDashes call overwrites, so nothing in
    // the loop below may call it.
    const std::vector<double>& dashes = linetypeDashes(entity, scale);
    std::vector<ShapeLine> pieces;
    for (const ShapeLine& line : shape.lines) {
      if (dashes.empty() || line.plain) {
        drawLine(line, xf);
        continue;
      }
      pieces.clear();
      vx::sdk::appendDashes(pieces, line, dashes);
      for (const ShapeLine& piece : pieces) drawLine(piece, xf);
    }
    for (const auto& fill : shape.fills) {
      std::vector<std::vector<PagePoint>> rings;
      bool ok = true;
      for (const auto& ring : fill.rings) {
        auto& out = rings.emplace_back();
        for (const auto& p : ring) {
          OdGePoint2d q = xf * p;
          ok &= finite(q);
          out.push_back({q.x, q.y});
        }
      }
      // The whole fill is dropped for one bad point, since leaving out a vertex would change its
      // outline.
      if (!ok) continue;
      // A mask is painted white over what is already on the page, so drawing order matters;
      // afterwards the entity's pen is put back for the fills and texts that follow.
      if (fill.mask) m_canvas.setPen(Rgb{1, 1, 1}, 0);
      m_canvas.fill(rings);
      if (fill.mask) setPen(entity);
    }
    for (const auto& text : shape.texts) {
      // A negative index means the text takes the entity's colour; otherwise it has its own, used
      // for this text alone.
      if (text.colorIndex < 0) {
        drawText(text, xf);
        continue;
      }
      OdCmColor own;
      own.setColorIndex(static_cast<std::int16_t>(text.colorIndex));
      m_canvas.setPen(plotColor(own), 0);
      drawText(text, xf);
      setPen(entity);
    }
  }

  void drawLine(const ShapeLine& line, const OdGeMatrix2d& xf) {
    m_points.clear();
    for (const auto& p : line.points) {
      OdGePoint2d q = xf * p;
      if (!finite(q)) return;  // degenerate data: the line is left out
      m_points.push_back({q.x, q.y});
    }
    m_canvas.polyline(m_points, line.closed);
  }

  void drawText(const vx::sdk::ShapeText& text, const OdGeMatrix2d& xf) {
    double c = std::cos(text.angle), s = std::sin(text.angle);
    OdGePoint2d at = xf * text.position;
    // Text is measured along its baseline and across it, because a block may stretch the two
    // differently. Horizontal text in a block scaled 2 by 1 has along 2 and up 1: its height stays
    // and its width factor doubles.
    double along = lengthOf(xf, c, s), up = lengthOf(xf, -s, c);
    if (!finite(at) || !(up > 0) || !std::isfinite(up)) return;
    // A second point one unit along the baseline is mapped as well, so the angle on the page
    // includes every turn in xf.
    OdGePoint2d dir = xf * OdGePoint2d(text.position.x + c, text.position.y + s);
    TextStyle style;
    style.face = m_faces.face(text.style, text.text);
    style.widthFactor = text.widthFactor * along / up;
    style.oblique = text.oblique;
    m_canvas.styledText({at.x, at.y}, text.height * up, std::atan2(dir.y - at.y, dir.x - at.x), text.text, style);
  }

  // The layer whose properties ByLayer means: an entity on layer 0 inside a
  // block takes the reference's layer.
  OdString effectiveLayer(const OdDbEntity& entity) const {
    OdString name = entity.layer();
    // The stored layer was itself found through effectiveLayer, so layer 0 carries through nested
    // blocks to the nearest reference on another layer.
    if (m_blocks.size() > 1 && name == L"0") return m_blocks.back().layer;
    return name;
  }

  const LayerInfo& layer(const OdString& name) {
    auto it = m_layers.find(name.c_str());
    if (it != m_layers.end()) return it->second;
    LayerInfo info;
    OdSmartPtr<OdDbSymbolTable> table = OdDbSymbolTable::cast(m_layout.db->getLayerTableId().openObject().get());
    OdSmartPtr<OdDbLayerTableRecord> record =
        table.isNull() ? OdSmartPtr<OdDbLayerTableRecord>()
                       : OdDbLayerTableRecord::cast(table->getAt(name).openObject().get());
    if (!record.isNull()) {
      info.known = true;
      info.shown = !record->isOff() && !record->isFrozen() && record->isPlottable() &&
                   !m_frozenHere.count(std::wstring(record->getName().c_str()));
      info.color = record->color();
      info.linetype = record->linetypeName();
      info.lineWeight = record->lineWeight();
    } else {
      info.color.setColorIndex(kBlackOnPaper);
    }
    // Missing layers are cached as well. The returned reference survives later insertions but not
    // m_layers.clear(), so it must not be held across a viewport.
    return m_layers.emplace(name.c_str(), info).first->second;
  }

  // ByLayer is resolved before ByBlock, so a layer colour that itself says ByBlock still finds the
  // block's. Whatever remains unresolved becomes black. The linetype and lineweight resolvers
  // follow the same order.
  OdCmColor resolveColor(const OdDbEntity& entity) {
    OdCmColor color = entity.color();
    if (color.isByLayer()) color = layer(effectiveLayer(entity)).color;
    if (color.isByBlock()) color = m_blocks.back().color;
    if (color.isByLayer() || color.isByBlock()) color.setColorIndex(kBlackOnPaper);
    return color;
  }

  OdString resolveLinetype(const OdDbEntity& entity) {
    OdString name = entity.linetype();
    if (name.iCompare(L"ByLayer") == 0) name = layer(effectiveLayer(entity)).linetype;
    if (name.iCompare(L"ByBlock") == 0) name = m_blocks.back().linetype;
    return name;
  }

  // May still return a negative value for "default"; setPen turns that into kDefaultLineWeight.
  int resolveLineWeight(const OdDbEntity& entity) {
    int lw = entity.lineWeight();
    if (lw == OdDb::kLnWtByLayer) lw = layer(effectiveLayer(entity)).lineWeight;
    if (lw == OdDb::kLnWtByBlock) lw = m_blocks.back().lineWeight;
    return lw;
  }

  // The entity's dashes in its own units; empty for a continuous line or one
  // whose dashes would be too fine to see.
  const std::vector<double>& linetypeDashes(const OdDbEntity& entity, double pageScale) {
    static const std::vector<double> kContinuous;
    OdString name = resolveLinetype(entity);
    if (name.iCompare(L"Continuous") == 0 || name.iCompare(L"ByLayer") == 0 || name.iCompare(L"ByBlock") == 0)
      return kContinuous;
    auto it = m_linetypes.find(name.c_str());
    if (it == m_linetypes.end()) {
      std::vector<double> dashes;
      OdSmartPtr<OdDbSymbolTable> table = OdDbSymbolTable::cast(m_layout.db->getLinetypeTableId().openObject().get());
      OdSmartPtr<OdDbLinetypeTableRecord> record =
          table.isNull() ? OdSmartPtr<OdDbLinetypeTableRecord>()
                         : OdDbLinetypeTableRecord::cast(table->getAt(name).openObject().get());
      if (!record.isNull()) dashes = record->dashes();
      // Cached unscaled, since the scale differs by entity. A name not in the table is cached with
      // no dashes and so draws continuous.
      it = m_linetypes.emplace(name.c_str(), std::move(dashes)).first;
    }
    double k = m_ltscale * (entity.linetypeScale() > 0 ? entity.linetypeScale() : 1);
    // Gaps count as well as dashes, hence the absolute values. The whole period is tested: dashes
    // of 12.7 and -6.35 make 19.05, which at page scale 0.002 and k = 1 is 0.0381 mm, below the
    // limit, so the line is continuous.
    double period = 0;
    for (double d : it->second) period += std::fabs(d);
    if (it->second.empty() || !(period * k * pageScale >= kFinestDashMm * m_sheet.mmToPage)) return kContinuous;
    m_scaledDashes = it->second;
    for (double& d : m_scaledDashes) d *= k;
    return m_scaledDashes;
  }

  void setPen(const OdDbEntity& entity) {
    OdCmColor color = resolveColor(entity);
    Rgb rgb = plotColor(color);
    double mm = kThinLineMm;
    // Without lineweights every line gets the thinnest width. With them, scaling comes before the
    // minimum: a weight of 50 is 0.5 mm, at sheet scale 0.1 it becomes 0.05 and is raised to 0.1.
    if (m_record.plotprintLineweights) {
      int lw = resolveLineWeight(entity);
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
  TextFaces m_faces;
  Pass m_pass = Pass::kAll;
  // A count rather than a flag, since drawViewport can be entered again from the walk it starts.
  int m_inViewport = 0;
  PageRect m_clip;
  std::vector<BlockProps> m_blocks;
  // Depends on m_frozenHere; whoever changes that set must clear this.
  std::unordered_map<std::wstring, LayerInfo> m_layers;
  std::set<std::wstring> m_frozenHere;  // layers frozen in the viewport being drawn
  std::unordered_map<std::wstring, std::vector<double>> m_linetypes;
  std::vector<double> m_scaledDashes;
  std::vector<PagePoint> m_points;
  double m_ltscale = 1;
  int m_pointMode = 0;
  double m_pointSize = 0;
  SheetNotes m_notes;
  std::set<std::wstring> m_noted;
};

}  // namespace

SheetNotes drawSheet(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet,
                     Canvas& canvas) {
  // A new Drawer for each call, so caches and system variables never carry over from another sheet
  // or drawing.
  return Drawer(layout, record, sheet, canvas).run();
}

}  // namespace vx::vplt
