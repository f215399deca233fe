#pragma once
// OdDbObject: an object of a drawing database. Objects are opened through
// their ids; an object opened for read refuses changes (OdError
// eNotOpenForWrite), one opened for write records each change so the writer
// regenerates it. The open state lasts while any smart pointer obtained by
// opening holds the object. An object made with createObject() and not yet
// added to a database is always writable.
#include <cstddef>
#include <cstdint>

#include "sdk/DbObjectId.h"
#include "sdk/ResBuf.h"
#include "sdk/RxObject.h"

namespace vx::sdk {
struct DbAccess;
struct DxfClassInfo;
class DxfIn;
class DxfOut;
}  // namespace vx::sdk

class OdDbObject : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbObject)

 public:
  ~OdDbObject() override;
  void release() const override;
  // Objects a database reads are allocated in blocks of the database's own.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  OdDbObjectId objectId() const;
  OdDbObjectId ownerId() const;
  void setOwnerId(const OdDbObjectId& owner);
  OdDbDatabase* database() const;  // null until added to one
  OdDbHandle handle() const;
  bool isDBRO() const { return m_stub != nullptr; }

  bool isErased() const;
  // Erases (or with false un-erases) the object; it must be open for write.
  OdResult erase(bool erasing = true);

  OdDb::OpenMode openMode() const { return static_cast<OdDb::OpenMode>(m_openMode); }
  bool isReadEnabled() const { return m_openMode != OdDb::kNotOpen || !isDBRO(); }
  bool isWriteEnabled() const { return m_openMode == OdDb::kForWrite || !isDBRO(); }
  void upgradeOpen();
  void downgradeOpen();
  // Throws OdError(eNotOpenForWrite) unless open for write; then marks the
  // object (and its database) modified.
  void assertWriteEnabled();
  void assertReadEnabled() const;
  // Changed since it was read: the writer regenerates it from the model.
  bool isModified() const { return (m_flags & kModified) != 0; }

  // A copy of the extended data of one application (1001 app name first),
  // or of all applications when app is empty; null when there is none.
  OdResBufPtr xData(const OdString& app = OdString()) const;
  // Replaces the extended data of each application named in the chain (a
  // 1001 group followed by its values); an application given with no values
  // loses its data. The application is registered in the APPID table.
  void setXData(const OdResBuf* chain);

  OdDbObjectId extensionDictionary() const;
  // Creates the extension dictionary; false when there already is one.
  bool createExtensionDictionary();

  // The DXF object type, e.g. L"LAYOUT".
  virtual OdString dxfName() const;

 protected:
  OdDbObject();

  // How the class appears in DXF: its type name and the subclasses (group
  // 100 markers) it models, with the group codes of each. The writer
  // regenerates those groups of a changed object and keeps all others.
  virtual const vx::sdk::DxfClassInfo& dxfClass() const;
  // Reads one group of modelled subclass number `subclass`.
  virtual void dxfInField(int subclass, vx::sdk::DxfIn& in);
  // Writes the modelled groups of subclass number `subclass`.
  virtual void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const;

 private:
  friend struct vx::sdk::DbAccess;
  enum : std::uint8_t { kModified = 1, kXDataSet = 2 };

  OdDbStub* m_stub = nullptr;   // own id; null while not in a database
  OdDbStub* m_owner = nullptr;
  OdDbStub* m_xdict = nullptr;
  std::uint32_t m_rawBegin = 0;  // where the object stands in the text it was read from
  std::uint32_t m_rawEnd = 0;
  OdResBufPtr m_xdata;  // set by setXData; otherwise the read text is the truth
  mutable std::int8_t m_openMode = OdDb::kNotOpen;
  std::uint8_t m_flags = 0;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;
