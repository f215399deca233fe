#include "frame/DrawingReader.h"

#include "sdk/DbHostAppServices.h"

OdDbDatabasePtr ReadDrawingDatabase(const wchar_t* path) {
  if (!path || !*path) return OdDbDatabasePtr();
  try {
    // No code-page conversion, no partial load, other processes denied
    // nothing, no password.
    return oddbHostApplicationServices()->readFile(OdString(path), false, false, Oda::kShareDenyNo, OdPassword());
  } catch (const OdError&) {
    return OdDbDatabasePtr();
  }
}
