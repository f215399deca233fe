#pragma once
// Whole-file reads and replacing writes, with errors as OdError.
#include <string>
#include <string_view>

#include "db/FileText.h"

namespace vx::sdk {

// Throws OdError: eFileNotFound when path does not exist, eCantOpenFile when
// it cannot be read (a folder, no permission).
FileText readWholeFile(const std::string& path);
// Writes data to a temporary file beside path, then renames it over path, so
// that path is either the old file or the whole new one. An existing file's
// permissions are kept. Throws OdError(eCantOpenFile or eFileWriteError).
void replaceFile(const std::string& path, std::string_view data);

}  // namespace vx::sdk
