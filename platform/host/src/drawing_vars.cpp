// System variables kept in the current drawing's header, and the drawing's
// name for DWGNAME and DWGPREFIX.
#include "host/documents.h"
#include "host/result_codes.h"
#include "sdk/DbDatabase.h"
#include "sdk/ResBuf.h"
#include "var_value.h"

namespace vx::host::detail {

namespace {

bool IsBoolCode(int code) { return code >= 290 && code <= 299; }
bool Is32BitCode(int code) { return (code >= 90 && code <= 99) || code == 1071; }

// The group code a new header variable of this type gets.
int CodeFor(short type) {
  switch (type) {
    case VXRT_SHORT: return 70;
    case VXRT_LONG: return 90;
    case VXRT_REAL: return 40;
    case VXRT_STR: return 1;
    default: return 10;
  }
}

}  // namespace

bool ReadDrawingVariable(const wchar_t* name, VarValue& value) {
  OdDbDatabase* db = curDatabase();
  if (!db) return false;
  OdResBufPtr rb = db->getSysVar(name);
  if (rb.isNull()) return false;
  const int code = rb->restype();
  switch (value.type) {
    case VXRT_SHORT:
    case VXRT_LONG:
      value.integer = IsBoolCode(code) ? (rb->getBool() ? 1 : 0) : Is32BitCode(code) ? rb->getInt32() : rb->getInt16();
      return true;
    case VXRT_REAL: value.real = rb->getDouble(); return true;
    case VXRT_STR: value.text = rb->getString().c_str(); return true;
    case VXRT_POINT:
    case VXRT_3DPOINT: {
      OdGePoint3d p = rb->getPoint3d();
      value.point[0] = p.x;
      value.point[1] = p.y;
      value.point[2] = value.type == VXRT_POINT ? 0 : p.z;
      return true;
    }
  }
  return false;
}

bool WriteDrawingVariable(const wchar_t* name, const VarValue& value) {
  OdDbDatabase* db = curDatabase();
  if (!db) return false;
  OdResBufPtr old = db->getSysVar(name);
  const int code = old.isNull() ? CodeFor(value.type) : old->restype();
  OdResBufPtr rb = OdResBuf::newRb(code);
  switch (value.type) {
    case VXRT_SHORT:
    case VXRT_LONG:
      if (IsBoolCode(code)) rb->setBool(value.integer != 0);
      else if (Is32BitCode(code)) rb->setInt32(value.integer);
      else rb->setInt16(static_cast<int16_t>(value.integer));
      break;
    case VXRT_REAL: rb->setDouble(value.real); break;
    case VXRT_STR: rb->setString(OdString(value.text.c_str())); break;
    default: rb->setPoint3d(OdGePoint3d(value.point[0], value.point[1], value.point[2]));
  }
  db->setSysVar(name, rb.get());
  return true;
}

std::wstring CurrentDrawingPath(bool& saved) {
  saved = false;
  VxDocument* document = vxDocManagerPtr()->curDocument();
  if (!document) return {};
  OdString path = document->fileName();
  saved = !path.isEmpty();
  return saved ? path.c_str() : document->docTitle().c_str();
}

}  // namespace vx::host::detail
