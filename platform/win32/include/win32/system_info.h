#pragma once
// Who is logged on and what time it is here. Tests fix both so that texts
// built from them are known in advance.
#include <optional>
#include <string>

#include "win32/types.h"

#define UNLEN 256

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;

// The login name ($USER, else the account's name). *size is the buffer's
// size in characters and becomes the characters stored with the terminator;
// FALSE with ERROR_INSUFFICIENT_BUFFER and the size needed when it is short.
BOOL GetUserNameW(LPWSTR buffer, LPDWORD size);
// The local time now.
void GetLocalTime(LPSYSTEMTIME time);

namespace vx::win32 {

// Fixes the login name and the local time; no value goes back to the real ones.
void SetUserNameForTests(std::optional<std::wstring> name);
void SetLocalTimeForTests(std::optional<SYSTEMTIME> time);

}  // namespace vx::win32
