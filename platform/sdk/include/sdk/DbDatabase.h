#pragma once
// OdDbDatabase: one drawing. It owns every object (through its id stubs),
// the header variables, and the text it was read from, which the writer
// copies for everything that did not change.
#include <memory>
#include <string>

#include "sdk/DbObjectId.h"
#include "sdk/ResBuf.h"
#include "sdk/RxObject.h"

class OdDbHostAppServices;
class OdDbObject;
namespace vx::sdk {
struct DatabaseImpl;
struct DbAccess;
}  // namespace vx::sdk

class OdDbDatabase : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbDatabase)

 public:
  ~OdDbDatabase() override;

  OdDbHostAppServices* appServices() const;
  // The path the drawing was read from; empty for a new drawing.
  OdString getFilename() const;

  // Layouts. The current layout is Model while TILEMODE is 1, else the
  // layout whose block is *Paper_Space.
  OdDbObjectId currentLayoutId() const;
  // Makes a layout current: Model sets TILEMODE 1; a paper layout sets
  // TILEMODE 0 and becomes the *Paper_Space block (the blocks are renamed as
  // when the drawing is saved with that tab active). Throws
  // OdError(eKeyNotFound) for an unknown name, eInvalidInput for an id that
  // is not a layout of this drawing.
  void setCurrentLayout(const OdString& layoutName);
  void setCurrentLayout(const OdDbObjectId& layoutId);
  OdDbObjectId findLayoutNamed(const OdString& layoutName) const;  // null when absent
  bool tilemode() const;
  void setTilemode(bool modelSpace);

  OdDbObjectId getModelSpaceId() const;
  OdDbObjectId getPaperSpaceId() const;  // the *Paper_Space block
  OdDbObjectId currentSpaceId() const;   // model space while TILEMODE is 1
  // TILEMODE 1: the *Active VPORT record; else the current layout's last
  // active viewport, or its viewport number 1.
  OdDbObjectId activeViewportId() const;

  OdDbObjectId getBlockTableId() const;
  OdDbObjectId getLayerTableId() const;
  OdDbObjectId getLinetypeTableId() const;
  OdDbObjectId getTextStyleTableId() const;
  // The VIEW table: its records are the named views (open it as an
  // OdDbViewTable and iterate, or getAt(name)).
  OdDbObjectId getViewTableId() const;
  OdDbObjectId getRegAppTableId() const;
  OdDbObjectId getViewportTableId() const;
  // The LTYPE record "Continuous"; null when the drawing lacks it.
  OdDbObjectId getLinetypeContinuousId() const;
  OdDbObjectId getNamedObjectsDictionaryId() const;
  OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = false);
  OdDbObjectId getPlotSettingsDictionaryId(bool createIfNotFound = true);
  OdDbObjectId getVisualStyleDictionaryId(bool createIfNotFound = true);
  OdDbObjectId getPlotStyleNameDictionaryId(bool createIfNotFound = true);

  // The id of a handle; null when no object has it (unless created).
  OdDbObjectId getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound = false);
  // Adds a new object with a fresh handle, owned by owner. Throws
  // OdError(eAlreadyInDb) for an object that is in a database already.
  OdDbObjectId addOdDbObject(OdDbObject* object, const OdDbObjectId& owner = OdDbObjectId::kNull);
  // Registers an application for extended data; false when it already is.
  bool newRegApp(const OdString& appName);

  // Header variables by name, with or without the '$', any case. The value
  // is a chain whose restype is the header's DXF group code (70 for
  // TILEMODE, 10 with a point for LIMMIN, ...); null for an unknown name.
  // CTAB is the current layout's name (group 1). EXTMIN and EXTMAX (PEXTMIN
  // and PEXTMAX for paper space) are measured from the entities when the
  // header has no valid extents. Setting a variable that the drawing lacks
  // adds it; CTAB and TILEMODE switch layouts.
  OdResBufPtr getSysVar(const OdString& name) const;
  void setSysVar(const OdString& name, const OdResBuf* value);

  // Anything changed since the drawing was read or last written.
  bool isModified() const;
  // The next handle a new object gets.
  OdDbHandle handseed() const;

  // Writes the drawing as ASCII DXF in its own version, through a temporary
  // file beside path that replaces path only when complete. Throws
  // OdError(eCantOpenFile or eFileWriteError); path is then untouched.
  void writeFile(const OdString& path);

 private:
  friend struct vx::sdk::DbAccess;
  OdDbDatabase();
  OdResBufPtr headerVar(const std::string& key) const;
  OdResBufPtr extentsVar(const std::string& key) const;
  std::unique_ptr<vx::sdk::DatabaseImpl> m_impl;
};

using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;
