#pragma once
// Where the settings file is when the host names none:
// "<application data>/Support/Inches.pss".
#include "mfc/cstring.h"

// False without an application data folder. With `makeFolder` the Support
// folder is made so that the file can be written there.
bool DefaultStampSettingsPath(CString& path, bool makeFolder);
