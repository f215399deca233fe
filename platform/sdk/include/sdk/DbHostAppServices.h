#pragma once
// OdDbHostAppServices: the services object through which the host reads
// and creates drawings. For tests it records the arguments of each
// readFile call and can be told to make the next readFile fail.
#include "sdk/DbDatabase.h"
#include "sdk/OdDbEnums.h"

class OdDbPlotSettingsValidator;

class OdDbHostAppServices : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbHostAppServices)

 public:
  struct ReadFileCall {
    OdString path;
    bool allowCPConversion = false;
    bool partialLoad = false;
    Oda::FileShareMode shareMode = Oda::kShareDenyNo;
    OdPassword password;
  };

  OdDbHostAppServices();
  ~OdDbHostAppServices() override;

  // Reads an ASCII DXF drawing of version R2000 or later, whatever the
  // file's extension. Throws OdError: eFileNotFound for a missing file,
  // eCantOpenFile for one that cannot be read, eInvalidFileVersion for a
  // binary DWG or DXF or a release before R2000, eInvalidDxfCode or
  // eBadDxfSequence for damaged text.
  virtual OdDbDatabasePtr readFile(const OdString& path, bool allowCPConversion = false, bool partialLoad = false,
                                   Oda::FileShareMode shareMode = Oda::kShareDenyNo,
                                   const OdPassword& password = OdPassword());
  // A new drawing: model space, one paper-space layout "Layout1", the
  // standard tables, dictionaries and header, in imperial or metric units.
  // With defaultContents false the drawing holds no objects at all.
  virtual OdDbDatabasePtr createDatabase(bool defaultContents = true,
                                         OdDb::MeasurementValue measurement = OdDb::kEnglish);
  // The services' one validator; never null.
  virtual OdDbPlotSettingsValidator* plotSettingsValidator();
  // The host's layout manager (an OdDbLayoutManager), or null when the host
  // set none. The services keep a reference to what the host sets.
  OdRxObject* layoutManager() const { return m_layoutManager.get(); }
  void setLayoutManager(OdRxObject* manager) { m_layoutManager = manager; }
  // The drawing the host works on (the database of its current document);
  // null when it has none. The host keeps it up to date; the services do not
  // own it.
  virtual OdDbDatabase* workingDatabase() const { return m_workingDatabase; }
  void setWorkingDatabase(OdDbDatabase* db) { m_workingDatabase = db; }

  // Test hooks.
  int readFileCount() const { return m_readFileCount; }
  const ReadFileCall& lastReadFileCall() const { return m_lastCall; }
  // The next readFile records its arguments, then throws OdError(error).
  void failNextReadFile(OdResult error);
  // Forgets the calls and any pending failure, the validator's too.
  void reset();

 private:
  int m_readFileCount = 0;
  ReadFileCall m_lastCall;
  OdResult m_nextFailure = eOk;
  OdRxObjectPtr m_validator;
  OdRxObjectPtr m_layoutManager;
  OdDbDatabase* m_workingDatabase = nullptr;
};

using OdDbHostAppServicesPtr = OdSmartPtr<OdDbHostAppServices>;

// The process's services object.
OdDbHostAppServices* oddbHostApplicationServices();
