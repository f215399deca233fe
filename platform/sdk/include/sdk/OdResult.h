#pragma once
// Result codes of the drawing SDK and the exception that carries them.
#include <exception>
#include <string>

#include "sdk/OdString.h"

enum OdResult {
  eOk = 0,
  eNotImplementedYet,
  eNotApplicable,
  eInvalidInput,
  eInvalidIndex,
  eKeyNotFound,
  eDuplicateKey,
  eNullObjectId,
  eNullObjectPointer,
  eNotOpenForRead,
  eNotOpenForWrite,
  eWasErased,
  eWasOpenForWrite,
  eNotThatKindOfClass,
  eCantOpenFile,
  eFileNotFound,
  eFileWriteError,
  eBadDxfSequence,
  eInvalidDxfCode,
  eDwgObjectImproperlyRead,
  eInvalidFileVersion,
  eNotInDatabase,
  eAlreadyInDb,
  eExtendedError
};

// The standard text of a result code, e.g. L"Key not found".
OdString odResultText(OdResult code);

// Thrown by the SDK for every failure that a return code cannot carry.
// description() is the standard text of the code, followed by the detail
// given at the throw site when there is one.
class OdError : public std::exception {
 public:
  explicit OdError(OdResult code);
  OdError(OdResult code, const OdString& detail);
  // A message without a specific code: the code is eExtendedError.
  explicit OdError(const OdString& message);

  OdResult code() const { return m_code; }
  OdString description() const { return m_description; }
  // What the throw site added to the code's text (may be empty).
  OdString detail() const { return m_detail; }
  const char* what() const noexcept override { return m_what.c_str(); }

 private:
  OdResult m_code;
  OdString m_detail;
  OdString m_description;
  std::string m_what;
};
