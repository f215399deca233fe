#pragma once
// The groups of one object after its 0 group, up to the next 0 group: the
// handle, owner and extension dictionary they name, and the modelled groups,
// handed to the object's class by subclass marker (or by code when the text
// has no markers). Extended data and other 102 groups are passed over. The
// reader reads every object through here, and so does the making of an
// entity whose reading was deferred, so that both make the same object.
#include <cstdint>

#include "db/DbAccess.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfValue.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

struct ObjectHead {
  std::uint64_t handle = 0;
  bool haveHandle = false;
  OdDbStub* owner = nullptr;  // the 330 group before any marker
  std::uint64_t ownerHandle = 0;
  bool open102 = false;       // the text ended inside a 102 group opened at line open102Line
  int open102Line = 0;
};

// Group codes that name another object by its handle.
inline bool isReferenceCode(int code) {
  return (code >= 330 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481;
}

// next(g) reads the next group into g and is false at the end of the text;
// on return g is the 0 group after the object (or the last group read). A
// null object has only its head read: then every handle its groups name
// gets a stub, as reading its fields would have given them.
template <class Next>
ObjectHead readObjectGroups(Next&& next, DxfGroup& g, DxfIn& in, DxfReadContext& context, OdDbObject* object,
                            OdDbSymbolTable* table = nullptr) {
  ObjectHead head;
  const DxfClassInfo* info = object ? &DbAccess::dxfClass(object) : nullptr;
  int subclass = -1;
  size_t nextSubclass = 0;
  bool markers = false, inXData = false, inXDict = false;
  while (next(g)) {
    const int code = g.code;
    if (code == 0) break;
    if (inXData) continue;
    if (code == 1001) {
      if (head.open102) break;
      inXData = true;
      continue;
    }
    if (code == 102) {
      head.open102 = !g.value.empty() && g.value[0] == '{';
      inXDict = g.value == "{ACAD_XDICTIONARY";
      if (head.open102) head.open102Line = context.line();
      continue;
    }
    if (head.open102) {
      if (inXDict && code == 360) {
        in.set(code, g.value);
        OdDbStub* xdict = in.ref();
        if (object) DbAccess::xdict(object) = xdict;
      }
      continue;
    }
    if (code == 100) {
      markers = true;
      if (info) {
        subclass = findSubclass(*info, g.value, nextSubclass);
        if (subclass >= 0) nextSubclass = static_cast<size_t>(subclass) + 1;
      }
      continue;
    }
    in.set(code, g.value);
    if (!markers) {
      if (code == 5 || code == 105) {
        head.handle = in.handle();
        if (head.handle == 0)
          throw OdError(eBadDxfSequence, OdString().format(L"line %d: 0 is not a handle", context.line()));
        head.haveHandle = true;
        continue;
      }
      if (code == 330) {
        head.ownerHandle = in.handle();
        head.owner = context.stubFor(head.ownerHandle);
        continue;
      }
      if (table && code == 2) {
        DbAccess::tableName(table) = context.decode(g.value);
        continue;
      }
    }
    if (!info) {
      // A value that is no handle is the class's to refuse when it is made.
      std::uint64_t handle;
      if (isReferenceCode(code) && parseHandle(g.value, handle)) context.stubFor(handle);
      continue;
    }
    int k = markers ? subclass : subclassForCode(*info, code);
    if (k >= 0) DbAccess::dxfIn(object, k, in);
  }
  return head;
}

}  // namespace vx::sdk
