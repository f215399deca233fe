#pragma once
// The host's path splitting: the folder part (with its last separator) and
// the file name. A bare name has no folder part.
#include "sdk/OdString.h"

void vxutSplitPath(const wchar_t* path, OdString& folder, OdString& file);
