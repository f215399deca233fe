/*
 * Moves a layout between DXF and its members, and keeps its name in step with the dictionary that
 * owns it. Subclass 0 is the plot settings and goes to plotSettingsIn and plotSettingsOut; the
 * other groups are the layout's own. The layout holds no entities: it refers to a block table
 * record, and getViewportArray finds the viewports through that.
 */
#include "sdk/DbLayout.h"

#include "db/DbAccess.h"
#include "db/PlotSettingsDxf.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbViewport.h"

namespace {
// The same codes as the cases of dxfInField; keep the two in step when a group is added.
constexpr short kLayoutCodes[] = {1,  70, 71, 10, 20, 11, 21, 12, 22, 32, 14, 24, 34, 15, 25, 35,
                                  146, 13, 23, 33, 16, 26, 36, 17, 27, 37, 76, 330, 331, 345, 346};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbPlotSettings, {"AcDbLayout", kLayoutCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"LAYOUT", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbLayout::dxfClass() const { return kInfo; }

void OdDbLayout::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  // Must come before the switch, because codes such as 1 and 70 also occur in the plot settings,
  // where they mean something else.
  if (subclass == 0) return plotSettingsIn(in);
  switch (in.code()) {
    case 1: m_layoutName = in.string(); break;
    case 70: m_layoutFlags = static_cast<std::int16_t>(in.integer()); break;
    case 71: m_tabOrder = static_cast<std::int16_t>(in.integer()); break;
    // Each coordinate comes in a call of its own. The code of y is that of x plus 10 and z is plus
    // 20: groups 12, 22 and 32 fill m_insBase.
    case 10: m_limMin.x = in.real(); break;
    case 20: m_limMin.y = in.real(); break;
    case 11: m_limMax.x = in.real(); break;
    case 21: m_limMax.y = in.real(); break;
    case 12: m_insBase.x = in.real(); break;
    case 22: m_insBase.y = in.real(); break;
    case 32: m_insBase.z = in.real(); break;
    case 14: m_extMin.x = in.real(); break;
    case 24: m_extMin.y = in.real(); break;
    case 34: m_extMin.z = in.real(); break;
    case 15: m_extMax.x = in.real(); break;
    case 25: m_extMax.y = in.real(); break;
    case 35: m_extMax.z = in.real(); break;
    case 146: m_elevation = in.real(); break;
    case 13: m_ucsOrigin.x = in.real(); break;
    case 23: m_ucsOrigin.y = in.real(); break;
    case 33: m_ucsOrigin.z = in.real(); break;
    case 16: m_ucsXAxis.x = in.real(); break;
    case 26: m_ucsXAxis.y = in.real(); break;
    case 36: m_ucsXAxis.z = in.real(); break;
    case 17: m_ucsYAxis.x = in.real(); break;
    case 27: m_ucsYAxis.y = in.real(); break;
    case 37: m_ucsYAxis.z = in.real(); break;
    case 76: m_ucsOrthoType = static_cast<std::int16_t>(in.integer()); break;
    case 330: m_blockRecord = in.ref(); break;
    case 331: m_activeViewport = in.ref(); break;
    case 345: m_namedUcs = in.ref(); break;
    case 346: m_baseUcs = in.ref(); break;
    default: break;
  }
}

void OdDbLayout::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return plotSettingsOut(out);
  out.string(1, m_layoutName);
  out.integer(70, m_layoutFlags);
  out.integer(71, m_tabOrder);
  out.point2d(10, m_limMin);
  out.point2d(11, m_limMax);
  out.point(12, m_insBase);
  out.point(14, m_extMin);
  out.point(15, m_extMax);
  out.real(146, m_elevation);
  out.point(13, m_ucsOrigin);
  out.vector(16, m_ucsXAxis);
  out.vector(17, m_ucsYAxis);
  out.integer(76, m_ucsOrthoType);
  out.ref(330, m_blockRecord);
  out.optionalRef(331, m_activeViewport);
  out.optionalRef(345, m_namedUcs);
  out.optionalRef(346, m_baseUcs);
}

void OdDbLayout::setLayoutName(const OdString& name) {
  if (name.isEmpty()) throw OdError(eInvalidInput, L"a layout needs a name");
  assertWriteEnabled();
  // The dictionary key and m_layoutName have to agree, so the key is renamed first. A layout
  // without an owning dictionary, or not entered there under its present name, only has its member
  // changed.
  if (auto* dictionary = vx::sdk::objectAs<OdDbDictionary>(vx::sdk::DbAccess::owner(this))) {
    // This pointer holds the dictionary open for write while its key is changed.
    OdDbDictionaryPtr open = dictionary->objectId().safeOpenObject(OdDb::kForWrite);
    // A refused rename throws before m_layoutName changes, so the layout keeps its old name and
    // key.
    if (open->has(m_layoutName) && !open->setName(m_layoutName, name)) throw OdError(eDuplicateKey, name);
  }
  m_layoutName = name;
}

void OdDbLayout::setTabOrder(int order) {
  assertWriteEnabled();
  // Stored in 16 bits, so the order has to lie between -32768 and 32767.
  m_tabOrder = static_cast<std::int16_t>(order);
}

void OdDbLayout::getLimits(OdGePoint2d& min, OdGePoint2d& max) const {
  min = m_limMin;
  max = m_limMax;
}

void OdDbLayout::setLimits(const OdGePoint2d& min, const OdGePoint2d& max) {
  // The corners are stored as given; nothing here sorts them or checks that min lies below max.
  assertWriteEnabled();
  m_limMin = min;
  m_limMax = max;
}

void OdDbLayout::getExtents(OdGePoint3d& min, OdGePoint3d& max) const {
  min = m_extMin;
  max = m_extMax;
}

void OdDbLayout::setExtents(const OdGePoint3d& min, const OdGePoint3d& max) {
  assertWriteEnabled();
  m_extMin = min;
  m_extMax = max;
}

// Lists the viewports in the order of the block's entities, without the erased ones. The list is
// empty if m_blockRecord doesn't lead to a block table record.
OdDbObjectIdArray OdDbLayout::getViewportArray() const {
  OdDbObjectIdArray ids;
  auto* block = vx::sdk::objectAs<OdDbBlockTableRecord>(m_blockRecord);
  if (!block) return ids;
  for (OdDbStub* stub : vx::sdk::DbAccess::entities(block))
    if (!stub->erased() && vx::sdk::objectAs<OdDbViewport>(stub)) ids.append(OdDbObjectId(stub));
  return ids;
}
