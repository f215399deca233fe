/*
 * Turns result codes into English text and builds the exception that carries them. An OdError
 * holds the code, the caller's detail, a readable description and the same description in UTF-8.
 * The constructor that takes only a code delegates with an empty detail.
 */
#include "base/Utf.h"
#include "sdk/OdResult.h"

OdString odResultText(OdResult code) {
  switch (code) {
    case eOk: return L"No error";
    case eNotImplementedYet: return L"Not implemented yet";
    case eNotApplicable: return L"Not applicable";
    case eInvalidInput: return L"Invalid input";
    case eInvalidIndex: return L"Invalid index";
    case eKeyNotFound: return L"Key not found";
    case eDuplicateKey: return L"Duplicate key";
    case eNullObjectId: return L"Null object Id";
    case eNullObjectPointer: return L"Null object pointer";
    case eNotOpenForRead: return L"Not opened for read";
    case eNotOpenForWrite: return L"Not opened for write";
    case eWasErased: return L"Object was erased";
    case eWasOpenForWrite: return L"Object was open for write";
    case eNotThatKindOfClass: return L"Not that kind of class";
    case eCantOpenFile: return L"Can't open file";
    case eFileNotFound: return L"File not found";
    case eFileWriteError: return L"File write error";
    case eBadDxfSequence: return L"Bad DXF sequence";
    case eInvalidDxfCode: return L"Invalid DXF code";
    case eDwgObjectImproperlyRead: return L"Object improperly read";
    case eInvalidFileVersion: return L"Invalid file version";
    case eNotInDatabase: return L"Not in database";
    case eAlreadyInDb: return L"Already in database";
    case eExtendedError: return L"Extended error";
  }
  // Reached by values outside the cases above; with no default label, compilers can warn about an
  // enumerator that has no text.
  return L"Unknown error";
}

OdError::OdError(OdResult code) : OdError(code, OdString()) {}

OdError::OdError(OdResult code, const OdString& detail)
    : m_code(code), m_detail(detail), m_description(odResultText(code)) {
  // eInvalidInput with the detail "singular matrix" reads "Invalid input: singular matrix".
  if (!detail.isEmpty()) m_description += L": " + detail;
  // Converted last, so that it includes the detail.
  m_what = vx::WideToUtf8(m_description.view());
}

// A bare message is filed under eExtendedError and is itself the description, without the code's
// text in front.
OdError::OdError(const OdString& message)
    : m_code(eExtendedError), m_detail(message), m_description(message), m_what(vx::WideToUtf8(message.view())) {}
