// The login name and the local time, each with a fixed value for tests.
#include "win32/system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <mutex>

#include "base/Utf.h"
#include "win32/error.h"

namespace {

// Guards the two overrides below, which any thread may read while a test sets them.
std::mutex g_mutex;
std::optional<std::wstring> g_userName;
std::optional<SYSTEMTIME> g_localTime;

// An empty USER counts as unset. The user database is asked next, and the fixed name is the last
// resort.
std::wstring SystemUserName() {
  if (const char* user = std::getenv("USER"); user && *user) return vx::Utf8ToWide(user);
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return vx::Utf8ToWide(entry->pw_name);
  return L"user";
}

}  // namespace

// Sizes count characters including the terminator, on the way in and out. For the name "anna", a
// size of 4 fails and stores 5, while a size of 5 succeeds and also stores 5.
BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) {
  if (size == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::wstring name;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    name = g_userName ? *g_userName : SystemUserName();
  }
  const DWORD needed = static_cast<DWORD>(name.size() + 1);
  if (buffer == nullptr || *size < needed) {
    *size = needed;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::wmemcpy(buffer, name.c_str(), needed);
  *size = needed;
  return TRUE;
}

void GetLocalTime(LPSYSTEMTIME time) {
  if (time == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_localTime) {
      *time = *g_localTime;
      return;
    }
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Keeps the part below one second: 1700000000123 ms gives 123. The conversion below adds 1900
  // because tm counts years from there, and 1 because its months start at 0.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  *time = SYSTEMTIME{static_cast<WORD>(local.tm_year + 1900), static_cast<WORD>(local.tm_mon + 1),
                     static_cast<WORD>(local.tm_wday),        static_cast<WORD>(local.tm_mday),
                     static_cast<WORD>(local.tm_hour),        static_cast<WORD>(local.tm_min),
                     static_cast<WORD>(local.tm_sec),         static_cast<WORD>(ms)};
}

namespace vx::win32 {

// An empty optional brings back the name from the system.
void SetUserNameForTests(std::optional<std::wstring> name) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_userName = std::move(name);
}

// The clock stands still at the given value until an empty optional sets it running again.
void SetLocalTimeForTests(std::optional<SYSTEMTIME> time) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_localTime = time;
}

}  // namespace vx::win32
