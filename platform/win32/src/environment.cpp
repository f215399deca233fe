// The Win32 environment calls over the process environment. Windows treats
// names without regard to case, so a name that is not found exactly is
// looked up that way, and a change goes to the variable found.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "base/Utf.h"
#include "text_util.h"
#include "win32/environment.h"
#include "win32/error.h"

// Reads, sets, removes and expands environment variables for callers using wide strings, with
// getenv, setenv and the raw environ array underneath. The three public calls take one mutex
// before touching the environment, and the helpers expect it to be held already. Lookup returns a
// copied value, so nothing points into the environment once the lock is released.
extern char** environ;

namespace {

std::mutex g_environmentMutex;

// The spelling of an existing variable matching name, exactly or else
// without regard to case.
std::optional<std::string> ExistingName(const std::string& name) {
  // An exact match wins even if another spelling stands earlier in environ. With only Path set,
  // asking for PATH falls through to the scan and returns "Path".
  if (std::getenv(name.c_str())) return name;
  const std::wstring wide = vx::Utf8ToWide(name);
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (!equals || equals == *entry) continue;
    const std::string candidate(*entry, static_cast<size_t>(equals - *entry));
    if (vx::win32::detail::EqualNoCase(vx::Utf8ToWide(candidate), wide)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::wstring> Lookup(std::wstring_view name) {
  if (name.empty()) return std::nullopt;
  const std::optional<std::string> existing = ExistingName(vx::WideToUtf8(name));
  if (!existing) return std::nullopt;
  return vx::Utf8ToWide(std::getenv(existing->c_str()));
}

}  // namespace

DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
  std::optional<std::wstring> value;
  {
    std::lock_guard lock(g_environmentMutex);
    value = name ? Lookup(name) : std::nullopt;
  }
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  // Clears the last error so that a caller who gets zero can tell a found variable from a missing
  // one.
  SetLastError(ERROR_SUCCESS);
  return vx::win32::detail::CopyOrReportSize(*value, buffer, size);
}

BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
  if (!name || !*name || std::wcschr(name + 1, L'=')) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard lock(g_environmentMutex);
  const std::string narrow = vx::WideToUtf8(name);
  const std::string target = ExistingName(narrow).value_or(narrow);
  if (!value) {
    // unsetenv reports success for a name that isn't set, so absence has to be tested first.
    if (!std::getenv(target.c_str())) {
      SetLastError(ERROR_ENVVAR_NOT_FOUND);
      return FALSE;
    }
    ::unsetenv(target.c_str());
    return TRUE;
  }
  if (::setenv(target.c_str(), vx::WideToUtf8(value).c_str(), 1) != 0) {
    SetLastError(errno == ENOMEM ? ERROR_NOT_ENOUGH_MEMORY : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  if (!source) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring out;
  {
    std::lock_guard lock(g_environmentMutex);
    const std::wstring_view text(source);
    size_t pos = 0;
    // With A unset and B=x, "%A%B%" first emits "%A" and resumes at the second '%', which then
    // opens %B%, giving "%Ax". "%%" has an empty name, which Lookup refuses, so it stays as
    // written.
    while (pos < text.size()) {
      const size_t open = text.find(L'%', pos);
      if (open == std::wstring_view::npos) break;
      const size_t close = text.find(L'%', open + 1);
      if (close == std::wstring_view::npos) break;
      out.append(text.substr(pos, open - pos));
      const std::wstring_view name = text.substr(open + 1, close - open - 1);
      if (std::optional<std::wstring> value = Lookup(name)) {
        out += *value;
        pos = close + 1;
      } else {
        // left as written; the closing '%' may open the next reference
        out += L'%';
        out.append(name);
        pos = close;
      }
    }
    out.append(text.substr(pos < text.size() ? pos : text.size()));
  }
  // The count includes the terminator: "abc" needs 4, and a size of 3 returns 4 with nothing
  // written.
  const DWORD needed = static_cast<DWORD>(out.size() + 1);
  if (!destination || size < needed) return needed;
  std::wmemcpy(destination, out.c_str(), needed);
  return needed;
}
