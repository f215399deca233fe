#pragma once
// Everything the MFC/ATL stand-in declares, with the Win32 layer under it.
#include "mfc/atlbase.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "win32/windows.h"
