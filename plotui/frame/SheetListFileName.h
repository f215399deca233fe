#pragma once
// Checks a sheet-list (.dsd) file name typed at a prompt and turns it into the
// path to use.
//
// Paths are this machine's: '/' and '\' both separate, a leading separator
// makes a path absolute, and there are no drives, so a name holding ':' is
// invalid. Where a drive-relative name would be resolved against that drive's
// current folder, a relative name here is resolved against the current folder.
#include "sdk/OdArray.h"
#include "sdk/OdString.h"

enum SheetListNameResult {
  kSheetListNameValid = 0,          // `path` set
  kSheetListNameTilde = 1,          // begins with '~': the caller shows its file dialog
  kSheetListNameEmpty = 2,
  kSheetListNameInvalid = 3,
  kSheetListNameFolderMissing = 4,
  kSheetListNameNoCurrentFolder = 5,
};

// On anything but kSheetListNameValid, `message` holds the text to print
// (empty for kSheetListNameNoCurrentFolder). A relative name becomes
// "<current folder>/<name>", an absolute one stays as typed; either way its
// folder must exist. `forbiddenNames` are refused (without regard to case) when the
// name has nothing before its extension.
int ValidateSheetListFileName(const wchar_t* name, OdString& path, OdString& message,
                              const OdArray<OdString>& forbiddenNames);
