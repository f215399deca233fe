#pragma once
// Whether a file can be used as a plot or output file.
#include "mfc/cstring.h"

// An existing file: true when it opens for reading or for writing, opened
// as it is (never created anew, truncated or deleted). A missing file: true
// when it can be created; the probe then removes the file it created.
bool CanOpenOrCreateFile(CString path);
