/*
 * Ties table records and the group that opens a block to the DXF reader and writer through
 * constant descriptor tables. A record gets its descriptor from infoFor by table name; codes
 * listed there are regenerated, others stay as read. BlockBegin recognises its own groups by
 * subclass index.
 */
#include "db/GenericObjects.h"

#include "db/DbAccess.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace vx::sdk {

namespace {

constexpr short kRecordCodes[] = {2, 70};

#define VX_RECORD_INFO(var, type, marker, handleCode)                                  \
  constexpr DxfSubclass var##Subclasses[] = {kAcDbSymbolTableRecord, {marker, kRecordCodes}}; \
  constexpr DxfClassInfo var{type, var##Subclasses, handleCode};

VX_RECORD_INFO(kVport, "VPORT", "AcDbViewportTableRecord", 5)
VX_RECORD_INFO(kLtype, "LTYPE", "AcDbLinetypeTableRecord", 5)
VX_RECORD_INFO(kStyle, "STYLE", "AcDbTextStyleTableRecord", 5)
VX_RECORD_INFO(kUcs, "UCS", "AcDbUCSTableRecord", 5)
VX_RECORD_INFO(kDimStyle, "DIMSTYLE", "AcDbDimStyleTableRecord", 105)

constexpr DxfSubclass kUnknownSubclasses[] = {kAcDbSymbolTableRecord};
constexpr DxfClassInfo kUnknown{"", kUnknownSubclasses};

// The origin codes 10, 20 and 30 are left out, so those groups go back as read and not from
// m_origin.
constexpr short kBlockBeginCodes[] = {2, 3};
constexpr DxfSubclass kBlockBeginSubclasses[] = {{"AcDbEntity", {}}, {"AcDbBlockBegin", kBlockBeginCodes}};
constexpr DxfClassInfo kBlockBeginInfo{"BLOCK", kBlockBeginSubclasses};

}  // namespace

const DxfClassInfo& GenericTableRecord::infoFor(std::string_view tableName) {
  if (tableName == "VPORT") return kVport;
  if (tableName == "LTYPE") return kLtype;
  if (tableName == "STYLE") return kStyle;
  if (tableName == "UCS") return kUcs;
  if (tableName == "DIMSTYLE") return kDimStyle;
  return kUnknown;
}

const DxfClassInfo& BlockBegin::dxfClass() const { return kBlockBeginInfo; }

void BlockBegin::rename(const OdString& name) {
  m_name = name;
  DbAccess::setModified(this);
}

void BlockBegin::dxfInField(int subclass, DxfIn& in) {
  // Index 1 is AcDbBlockBegin in kBlockBeginSubclasses; reordering that array would break this
  // test and the one in dxfOutFields.
  if (subclass != 1) return;
  switch (in.code()) {
    case 2: m_name = in.string(); break;
    case 10: m_origin.x = in.real(); break;
    case 20: m_origin.y = in.real(); break;
    case 30: m_origin.z = in.real(); break;
    default: break;
  }
}

void BlockBegin::dxfOutFields(int subclass, DxfOut& out) const {
  if (subclass != 1) return;
  out.string(2, m_name);
  // Group 3 repeats the name and is ignored on reading, so both groups agree after a rename.
  out.string(3, m_name);
}

}  // namespace vx::sdk
