/*
 * Makes databases by feeding DXF text to readDxf, either from a file or from a built-in drawing
 * text. It also counts the calls to readFile, keeps the arguments of the last one and can make the
 * next one fail on request; reset clears this state. oddbHostApplicationServices hands out one
 * instance shared by the whole process.
 */
#include "sdk/DbHostAppServices.h"

#include "base/Utf.h"
#include "db/DbAccess.h"
#include "db/FileIo.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfTemplate.h"
#include "sdk/DbPlotSettingsValidator.h"

OdDbHostAppServices::OdDbHostAppServices() : m_validator(new OdDbPlotSettingsValidator, kOdRxObjAttach) {}

OdDbHostAppServices::~OdDbHostAppServices() = default;

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& path, bool allowCPConversion, bool partialLoad,
                                              Oda::FileShareMode shareMode, const OdPassword& password) {
  // Counted and recorded before anything can throw, so failed calls show up too.
  ++m_readFileCount;
  m_lastCall = {path, allowCPConversion, partialLoad, shareMode, password};
  if (m_nextFailure != eOk) {
    OdResult failure = m_nextFailure;
    // Cleared before the throw, so a requested failure hits one call and the next reads normally.
    m_nextFailure = eOk;
    throw OdError(failure, path);
  }
  vx::sdk::FileText text = vx::sdk::readWholeFile(vx::WideToUtf8(path.view()));
  OdDbDatabasePtr db = vx::sdk::DbAccess::newDatabase(this);
  vx::sdk::DatabaseImpl& impl = vx::sdk::DbAccess::impl(db);
  try {
    vx::sdk::readDxf(impl, std::move(text));
  } catch (const OdError& error) {
    // Keeps the error code and puts the path before the detail. Errors from readWholeFile arise
    // outside this try block and pass through unchanged.
    throw OdError(error.code(), path + L": " + error.detail());
  }
  impl.filename = path;
  return db;
}

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool defaultContents, OdDb::MeasurementValue measurement) {
  OdDbDatabasePtr db = vx::sdk::DbAccess::newDatabase(this);
  // The measurement matters only with default contents; the empty drawing is the same for both.
  std::string text = defaultContents ? vx::sdk::newDrawingText(measurement == OdDb::kMetric)
                                     : vx::sdk::emptyDrawingText();
  vx::sdk::readDxf(vx::sdk::DbAccess::impl(db), vx::sdk::FileText(text), defaultContents);
  return db;
}

OdDbPlotSettingsValidator* OdDbHostAppServices::plotSettingsValidator() {
  return static_cast<OdDbPlotSettingsValidator*>(m_validator.get());
}

void OdDbHostAppServices::failNextReadFile(OdResult error) { m_nextFailure = error; }

void OdDbHostAppServices::reset() {
  m_readFileCount = 0;
  m_lastCall = ReadFileCall();
  m_nextFailure = eOk;
  plotSettingsValidator()->reset();
}

OdDbHostAppServices* oddbHostApplicationServices() {
  static OdDbHostAppServicesPtr services(new OdDbHostAppServices, kOdRxObjAttach);
  return services.get();
}
