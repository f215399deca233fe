/*
 * Holds the properties that drawing entities share (layer, linetype, colour, lineweight,
 * visibility, plot style) and moves them between DXF groups, members and callers. Reading takes
 * one group per call and writing emits them in a fixed order, both for subclass 0 only. Layer and
 * linetype are kept by name, the plot style as a reference, so looking up a layer id or a plot
 * style name needs the entity to be in a database. Setters call assertWriteEnabled before they
 * change a member.
 */
#include "sdk/DbEntity.h"

#include "db/DbAccess.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"

using vx::sdk::DbAccess;

namespace {
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity};
constexpr vx::sdk::DxfClassInfo kInfo{"", kSubclasses};
}  // namespace

OdDbEntity::OdDbEntity() = default;

const OdString& OdDbEntity::layerZero() {
  // One a thread: entities made on several threads at once would otherwise
  // all count their references on one line of memory.
  static thread_local const OdString name(L"0");
  return name;
}

const vx::sdk::DxfClassInfo& OdDbEntity::dxfClass() const { return kInfo; }

bool OdDbEntity::subWorldDraw(OdGiWorldDraw*) const { return true; }

void OdDbEntity::subViewportDraw(OdGiViewportDraw*) const {}

void OdDbEntity::dxfInGroups(const vx::sdk::DxfGroups&) {}

void OdDbEntity::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 0) return;
  switch (in.code()) {
    case 8: m_layer = in.name(); break;
    case 6:
      m_linetype = in.name();
      // ByLayer is stored as an empty string, here as in setLinetype, so dxfOutFields can decide
      // on group 6 by testing for emptiness.
      if (m_linetype.iCompare(L"ByLayer") == 0) m_linetype = OdString();
      break;
    case 62: {
      int index = in.integer();
      // Only the magnitude counts for an entity: -3 is stored as 3.
      if (index < 0) index = -index;
      // Groups 62 and 420 may come in either order. After a 420, the 62 only adds the palette
      // fallback and the true colour stays.
      if (m_color.isByColor()) m_color.setTrueColor(m_color.rgb(), static_cast<std::int16_t>(index));
      else m_color.setColorIndex(static_cast<std::int16_t>(index));
      break;
    }
    case 420:  // with no 62 before it the true colour has no palette fallback (-1)
      m_color.setTrueColor(static_cast<std::uint32_t>(in.integer()), m_color.isByACI() ? m_color.colorIndex() : -1);
      break;
    case 48: m_linetypeScale = in.real(); break;
    case 370: m_lineWeight = static_cast<std::int16_t>(in.integer()); break;
    case 60: m_invisible = in.integer() != 0; break;
    case 390: m_plotStyle = in.ref(); break;
    default: break;
  }
}

void OdDbEntity::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass != 0) return;
  if (isInPaperSpace()) out.integer(67, 1);
  out.string(8, m_layer);
  if (!m_linetype.isEmpty()) out.string(6, m_linetype);
  // A true colour with fallback 5 goes out as 62 and 420; one without a fallback has index -1 and
  // goes out as 420 alone.
  if (!m_color.isByLayer() && m_color.colorIndex() >= 0) out.integer(62, m_color.colorIndex());
  if (m_color.isByColor()) out.integer(420, m_color.rgb());
  if (m_linetypeScale != 1) out.real(48, m_linetypeScale);
  if (m_lineWeight != OdDb::kLnWtByLayer) out.integer(370, m_lineWeight);
  if (m_invisible) out.integer(60, 1);
  out.optionalRef(390, m_plotStyle);
}

OdDbObjectId OdDbEntity::layerId() const {
  OdDbDatabase* db = database();
  if (!db) return OdDbObjectId();
  auto* layers = DbAccess::impl(db).table(L"LAYER");
  return layers ? layers->getAt(m_layer) : OdDbObjectId();
}

void OdDbEntity::setLayer(const OdString& name) {
  // Outside a database there is no layer table to check against, so the name is taken as given.
  // Inside one, the check comes before assertWriteEnabled, so an unknown layer throws without
  // marking the entity as modified.
  if (OdDbDatabase* db = database()) {
    auto* layers = DbAccess::impl(db).table(L"LAYER");
    if (!layers || !layers->has(name)) throw OdError(eKeyNotFound, name);
  }
  assertWriteEnabled();
  m_layer = name;
}

void OdDbEntity::setColor(const OdCmColor& color) {
  assertWriteEnabled();
  m_color = color;
}

void OdDbEntity::setColorIndex(std::int16_t index) {
  assertWriteEnabled();
  m_color.setColorIndex(index);
}

void OdDbEntity::setLinetype(const OdString& name) {
  assertWriteEnabled();
  m_linetype = name.iCompare(L"ByLayer") == 0 ? OdString() : name;
}

void OdDbEntity::setLinetypeScale(double scale) {
  assertWriteEnabled();
  m_linetypeScale = scale;
}

void OdDbEntity::setLineWeight(OdDb::LineWeight weight) {
  assertWriteEnabled();
  m_lineWeight = static_cast<std::int16_t>(weight);
}

namespace {
// Gives null when the database, its root dictionary or the plot style entry is missing; callers
// must test for it.
OdDbDictionary* plotStyleNames(OdDbDatabase* db) {
  if (!db) return nullptr;
  auto& impl = DbAccess::impl(db);
  auto* root = vx::sdk::objectAs<OdDbDictionary>(impl.root);
  return root ? vx::sdk::objectAs<OdDbDictionary>(root->getAt(L"ACAD_PLOTSTYLENAME")) : nullptr;
}
}  // namespace

OdString OdDbEntity::plotStyleName() const {
  if (m_plotStyle) {
    if (OdDbDictionary* names = plotStyleNames(database())) {
      OdString name = names->nameAt(OdDbObjectId(m_plotStyle));
      if (!name.isEmpty()) return name;
    }
  }
  // Reached when no style is set or its name can't be found. A nonzero PSTYLEMODE gives ByColor;
  // zero, or an entity outside a database, gives ByLayer.
  OdDbDatabase* db = database();
  if (db && DbAccess::impl(db).headerInt("PSTYLEMODE", 1) != 0) return L"ByColor";
  return L"ByLayer";
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name) {
  // ByLayer is the null reference, so it needs no dictionary and can be set on an entity outside a
  // database.
  if (name.iCompare(L"ByLayer") == 0) {
    assertWriteEnabled();
    m_plotStyle = nullptr;
    return eOk;
  }
  OdDbDictionary* names = plotStyleNames(database());
  OdDbObjectId id = names ? names->getAt(name) : OdDbObjectId();
  // Returns before assertWriteEnabled, so a name that isn't found leaves the entity unmodified.
  if (id.isNull()) return eKeyNotFound;
  assertWriteEnabled();
  m_plotStyle = id;
  return eOk;
}

bool OdDbEntity::isInPaperSpace() const {
  auto* block = vx::sdk::objectAs<OdDbBlockTableRecord>(DbAccess::owner(this));
  // An entity in an ordinary block definition gives false, as its block is no layout; a layout
  // block counts as paper space unless it is *Model_Space, in any letter case.
  return block && block->isLayout() && block->getName().iCompare(L"*Model_Space") != 0;
}
