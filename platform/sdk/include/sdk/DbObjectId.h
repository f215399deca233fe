#pragma once
// OdDbObjectId: a reference to a database object, one pointer to the id
// stub the database keeps for each handle. Ids stay valid for the lifetime
// of their database; opening gives a smart pointer to the object.
#include <cstddef>
#include <functional>

#include "sdk/DbHandle.h"
#include "sdk/OdArray.h"
#include "sdk/OdDbEnums.h"
#include "sdk/OdResult.h"
#include "sdk/RxObject.h"

class OdDbStub;
class OdDbObject;
class OdDbDatabase;

class OdDbObjectId {
 public:
  static const OdDbObjectId kNull;

  OdDbObjectId() noexcept = default;
  OdDbObjectId(OdDbStub* stub) noexcept : m_stub(stub) {}

  bool isNull() const noexcept { return m_stub == nullptr; }
  // Not null, an object behind it, and not erased.
  bool isValid() const;
  bool isErased() const;
  OdDbDatabase* database() const;
  OdDbHandle getHandle() const;

  // Null when the id is null, has no object, or the object is erased (unless
  // openErasedOne).
  OdSmartPtr<OdDbObject> openObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedOne = false) const;
  OdResult openObject(OdSmartPtr<OdDbObject>& object, OdDb::OpenMode mode = OdDb::kForRead,
                      bool openErasedOne = false) const;
  // Throws OdError: eNullObjectId for a null id or one without an object,
  // eWasErased for an erased object.
  OdSmartPtr<OdDbObject> safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedOne = false) const;

  operator OdDbStub*() const noexcept { return m_stub; }
  bool operator==(const OdDbObjectId& other) const noexcept { return m_stub == other.m_stub; }
  bool operator<(const OdDbObjectId& other) const;  // by handle within a database

 private:
  OdDbStub* m_stub = nullptr;
};

static_assert(sizeof(OdDbObjectId) == 8, "OdDbObjectId is one pointer");

using OdDbObjectIdArray = OdArray<OdDbObjectId>;

template <>
struct std::hash<OdDbObjectId> {
  size_t operator()(const OdDbObjectId& id) const noexcept {
    return std::hash<const void*>()(static_cast<OdDbStub*>(id));
  }
};
