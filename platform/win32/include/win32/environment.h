#pragma once
// The process environment through the Win32 calls. Names are matched exactly
// first and then without regard to case, as Windows treats them.
#include "win32/types.h"

// The length without the terminator; when the buffer is short, the size
// needed including the terminator; 0 and ERROR_ENVVAR_NOT_FOUND when missing.
DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
// A null value deletes the variable.
BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value);
// Replaces %NAME% with the variable's value; unknown names stay as written.
// Returns the characters stored including the terminator, or, when the
// buffer is short, the size needed (and stores nothing).
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);
