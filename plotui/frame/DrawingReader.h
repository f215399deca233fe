#pragma once
// Opens a drawing file read-only, for page-setup import, the preview, the
// plot stamp and publishing.
#include "sdk/DbDatabase.h"

// The drawing, or a null pointer when the file is missing or cannot be read.
OdDbDatabasePtr ReadDrawingDatabase(const wchar_t* path);
