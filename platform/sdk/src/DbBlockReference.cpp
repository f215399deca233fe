/*
 * Reads INSERT and DIMENSION records from grouped data, and attributes field by field. dxfInGroups
 * walks the record's own groups, filters out those that do not describe the reference and hands
 * the rest to readGroup, which the two classes define differently; it then turns the ATTRIB
 * records that follow into attribute objects. The block is kept by name and looked up only when
 * blockTableRecord() is called.
 */
#include "sdk/DbBlockReference.h"

#include "db/DbAccess.h"
#include "db/GroupedDxf.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kTextCodes[] = {39, 10, 20, 30, 40, 1, 50, 41, 51, 7, 71, 72, 11, 21, 31, 210, 220, 230};
constexpr short kAttribCodes[] = {2, 70, 74};
constexpr vx::sdk::DxfSubclass kAttrib[] = {
    vx::sdk::kAcDbEntity, {"AcDbText", kTextCodes}, {"AcDbAttribute", kAttribCodes}};
constexpr vx::sdk::DxfClassInfo kAttribInfo{"ATTRIB", kAttrib};
// ATTDEF shares both code lists with ATTRIB and differs only in the record name and the last
// subclass's name.
constexpr vx::sdk::DxfSubclass kAttdef[] = {
    vx::sdk::kAcDbEntity, {"AcDbText", kTextCodes}, {"AcDbAttributeDefinition", kAttribCodes}};
constexpr vx::sdk::DxfClassInfo kAttdefInfo{"ATTDEF", kAttdef};
constexpr vx::sdk::DxfClassInfo kInsertInfo{"INSERT", vx::sdk::kGroupedSubclasses};
constexpr vx::sdk::DxfClassInfo kDimensionInfo{"DIMENSION", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbAttribute::dxfClass() const { return kAttribInfo; }
const vx::sdk::DxfClassInfo& OdDbAttributeDefinition::dxfClass() const { return kAttdefInfo; }

void OdDbAttribute::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  // Subclasses 0 and 1 are the entity and text parts, which the text class handles.
  if (subclass < 2) return OdDbText::dxfInField(subclass, in);
  switch (in.code()) {
    case 2: m_tag = in.string(); break;
    case 70: m_flags = in.integer(); break;
    case 74: setVerticalModeRead(in.integer()); break;
    default: break;
  }
}

void OdDbAttribute::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass < 2) return OdDbText::dxfOutFields(subclass, out);
  out.string(2, m_tag);
  out.integer(70, m_flags);
  // Mode 0 writes no group 74 at all.
  if (verticalMode() != 0) out.integer(74, verticalMode());
}

const vx::sdk::DxfClassInfo& OdDbBlockReference::dxfClass() const { return kInsertInfo; }
const vx::sdk::DxfClassInfo& OdDbDimension::dxfClass() const { return kDimensionInfo; }

bool OdDbBlockReference::readGroup(const vx::sdk::DxfGroups& g, size_t i) {
  // g.point() fills a point, not a vector, so the normal passes through one that starts at the
  // current value and is copied back only when group 210 is found.
  OdGePoint3d normal(m_normal.x, m_normal.y, m_normal.z);
  if (g.point(i, 10, m_position)) return true;
  if (g.point(i, 210, normal)) {
    m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
    return true;
  }
  switch (g.code(i)) {
    case 2: m_name = g.name(i); return true;
    case 41: m_scale.x = g.real(i); return true;
    case 42: m_scale.y = g.real(i); return true;
    case 43: m_scale.z = g.real(i); return true;
    case 50: m_rotation = g.angle(i); return true;
    case 70: m_columns = g.integer(i); return true;
    case 71: m_rows = g.integer(i); return true;
    case 44: m_columnSpacing = g.real(i); return true;
    case 45: m_rowSpacing = g.real(i); return true;
    default: return false;
  }
}

bool OdDbDimension::readGroup(const vx::sdk::DxfGroups& g, size_t i) {
  // The block is drawn where it was made: at the origin, unscaled. Group 10
  // is the dimension line's point, not a placement.
  switch (g.code(i)) {
    case 2: m_name = g.name(i); return true;
    case 1: m_text = g.string(i); return true;
    default: return false;
  }
}

void OdDbBlockReference::dxfInGroups(const vx::sdk::DxfGroups& g) {
  size_t i = 1, end = vx::sdk::ownEnd(g);
  // Each flag shuts out a stretch of groups: inXData from the first 1001 to the end of the record,
  // in102 from a 102 that opens with '{' to the next 102 that does not.
  bool inXData = false, in102 = false;
  for (; i < end; ++i) {
    int c = g.code(i);
    if (c == 1001) inXData = true;
    if (c == 102) in102 = !g.raw(i).empty() && g.raw(i)[0] == '{';
    // The closing 102 has already cleared in102, so its code is tested too. Without the filter, a
    // 70 inside a braced stretch would overwrite m_columns.
    if (inXData || in102 || c == 102 || c == 5 || c == 330 || c == 100 || c == 8 || c == 6 || c == 62) continue;
    readGroup(g, i);
  }
  while (i < g.size() && g.isZero(i, "ATTRIB")) {
    size_t next = g.nextObject(i);
    OdDbAttributePtr attribute = OdDbAttribute::createObject();
    vx::sdk::dispatchGroups(attribute.get(), g, i, next);
    m_attributes.push_back(attribute);
    i = next;
  }
}

OdDbObjectId OdDbBlockReference::blockTableRecord() const {
  OdDbDatabase* db = database();
  // A reference outside a database has nowhere to look the name up and gets a null id, as does an
  // unknown name.
  if (!db) return OdDbObjectId();
  auto* record = vx::sdk::DbAccess::impl(db).block(m_name.view());
  return record ? OdDbObjectId(vx::sdk::DbAccess::stub(record)) : OdDbObjectId();
}
