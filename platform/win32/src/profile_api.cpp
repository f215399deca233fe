// The private-profile calls over a cache of parsed files.
#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include <sys/stat.h>

#include "path_util.h"
#include "profile_document.h"
#include "text_file.h"
#include "text_util.h"
#include "win32/error.h"
#include "win32/paths.h"
#include "win32/profile_ini.h"

namespace vx::win32::detail {
namespace {

// One file as last read or written. The defaults also describe a file that does not exist yet: an
// empty document that Store will write as UTF-8 with CR LF line ends.
struct CachedFile {
  ProfileDocument document;
  TextEncoding encoding = TextEncoding::Utf8;
  std::wstring newline = L"\r\n";
  bool exists = false;
  // Size and time from stat, compared by Load only while exists is true.
  off_t size = 0;
  timespec modified{};
};

// The parsed files by system path. The mutex guards every field, and it is not recursive: the API
// functions take it once, and Load and Store expect it to be held already.
struct ProfileCache {
  std::mutex mutex;
  std::map<std::string, CachedFile> files;
  int reads = 0;
};

ProfileCache& Cache() {
  static ProfileCache cache;
  return cache;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The file's parsed form, read again when its size or time changed. Holds
// the cache lock through the caller's use.
CachedFile& Load(const std::string& path) {
  ProfileCache& cache = Cache();
  // A missing file gets an entry too, so an edit has a document to fill before the file is first
  // written.
  CachedFile& cached = cache.files[path];
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    // The file has gone since it was read, so its old contents must not answer further lookups.
    if (cached.exists) cached = CachedFile{};
    return cached;
  }
  if (cached.exists && cached.size == info.st_size && SameTime(cached.modified, info.st_mtim)) return cached;
  std::string bytes;
  // Cleared before the read: if that fails, exists stays false and the next call tries again.
  cached = CachedFile{};
  if (!ReadFileBytes(path, bytes)) return cached;
  ++cache.reads;
  const std::wstring text = DecodeText(bytes, cached.encoding);
  // The first line end decides for the whole file. "a\nb\r\n" is written back with LF throughout,
  // and a text without any line end keeps the CR LF default.
  const size_t firstNewline = text.find(L'\n');
  if (firstNewline != std::wstring::npos && (firstNewline == 0 || text[firstNewline - 1] != L'\r'))
    cached.newline = L"\n";
  cached.document = ProfileDocument::Parse(text);
  cached.exists = true;
  // These come from the stat made before the read, so a file changed in between will normally
  // differ from them at the next call and be read again.
  cached.size = info.st_size;
  cached.modified = info.st_mtim;
  return cached;
}

bool Store(const std::string& path, CachedFile& cached) {
  if (!WriteFileBytes(path, EncodeText(cached.document.Serialize(cached.newline), cached.encoding))) {
    SetLastErrorFromErrno(errno, path);
    // The document holds an edit the disk did not take, so the entry is dropped and the next call
    // reads the file afresh. The reference cached is dangling from here on.
    Cache().files.erase(path);
    return false;
  }
  // Recording the new size and time keeps the next Load from parsing again what was just written.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    cached.exists = true;
    cached.size = info.st_size;
    cached.modified = info.st_mtim;
  }
  return true;
}

// Since AbsolutePath folds the name, "a/../x.ini" and "x.ini" share one cache entry. A relative
// name follows the current folder at the time of the call.
std::string FilePath(LPCWSTR fileName) { return ToSystemPath(AbsolutePath(fileName)); }

// Copies one value, cut to size - 1 characters.
DWORD CopyValue(std::wstring_view text, LPWSTR buffer, DWORD size) {
  // The size must be at least 1, or size - 1 would wrap. "hello" with size 4 copies "hel" and
  // returns 3.
  const size_t copied = text.size() < size ? text.size() : size - 1;
  std::wmemcpy(buffer, text.data(), copied);
  buffer[copied] = L'\0';
  return static_cast<DWORD>(copied);
}

// Copies a list of terminated strings ending with a second terminator. When
// it does not fit, the text is cut to size - 2 characters and ends with two
// terminators, and the result is size - 2.
DWORD CopyList(const std::vector<std::wstring>& items, LPWSTR buffer, DWORD size) {
  std::wstring list;
  for (const std::wstring& item : items) (list += item) += L'\0';
  if (size < 2) {
    if (size == 1) buffer[0] = L'\0';
    return 0;
  }
  // The items "a" and "bc" make 5 characters with their terminators and need a size of 6; the
  // result is 5, without the final terminator. With size 5, the cut below keeps 3 characters and
  // returns 3.
  if (list.size() + 1 <= size) {
    std::wmemcpy(buffer, list.data(), list.size());
    buffer[list.size()] = L'\0';
    // An empty list has no item terminator of its own, so the second one is written here.
    if (list.empty()) buffer[1] = L'\0';
    return static_cast<DWORD>(list.size());
  }
  std::wmemcpy(buffer, list.data(), size - 2);
  buffer[size - 2] = L'\0';
  buffer[size - 1] = L'\0';
  return size - 2;
}

}  // namespace
}  // namespace vx::win32::detail

using namespace vx::win32::detail;

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName) {
  if (!buffer || size == 0 || !fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Held until the return, because the value found below points into the cached document.
  std::lock_guard lock(Cache().mutex);
  const CachedFile& file = Load(FilePath(fileName));
  SetLastError(file.exists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  if (!section) return CopyList(file.document.SectionNames(), buffer, size);
  if (!key) return CopyList(file.document.KeyNames(section), buffer, size);
  if (const std::wstring* value = file.document.Value(section, key)) {
    const std::wstring& v = *value;
    // matching quotes around the whole value are not part of it
    if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front())
      return CopyValue(std::wstring_view(v).substr(1, v.size() - 2), buffer, size);
    return CopyValue(v, buffer, size);
  }
  // A missing section or key in an existing file sets the same error as a missing file; the
  // default is still copied.
  if (file.exists) SetLastError(ERROR_FILE_NOT_FOUND);
  std::wstring_view fallback = defaultValue ? defaultValue : L"";
  while (!fallback.empty() && fallback.back() == L' ') fallback.remove_suffix(1);
  return CopyValue(fallback, buffer, size);
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName) {
  wchar_t buffer[64];
  const DWORD n = GetPrivateProfileStringW(section, key, L"", buffer, 64, fileName);
  // A null section or key would have filled the buffer with a list of names, not a number. A
  // missing or empty value gives the default, while a text without leading digits, such as "abc",
  // gives 0.
  if (!section || !key || n == 0) return static_cast<UINT>(defaultValue);
  const wchar_t* p = buffer;
  bool negative = false;
  if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
  unsigned long long value = 0;
  if (p[0] == L'0' && (p[1] == L'x' || p[1] == L'X')) {
    // Setting bit 0x20 turns a capital letter into a small one, so "0x1F" gives 1 * 16 + 15 = 31.
    for (p += 2; std::iswxdigit(static_cast<wint_t>(*p)); ++p)
      value = value * 16 + static_cast<unsigned>(*p <= L'9' ? *p - L'0' : (*p | 0x20) - L'a' + 10);
  } else {
    for (; *p >= L'0' && *p <= L'9'; ++p) value = value * 10 + static_cast<unsigned>(*p - L'0');
  }
  const UINT result = static_cast<UINT>(value);
  // Negation is done in unsigned arithmetic: "-5" gives 4294967291, which reads as -5 when
  // converted to INT.
  return negative ? 0u - result : result;
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName) {
  if (!buffer || size == 0 || !section || !fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard lock(Cache().mutex);
  const CachedFile& file = Load(FilePath(fileName));
  SetLastError(file.exists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  return CopyList(file.document.SectionLines(section), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName) {
  return GetPrivateProfileStringW(nullptr, nullptr, nullptr, buffer, size, fileName);
}

namespace {

// Applies an edit to the file's document and writes the file when the edit
// changed something (it returns false when there was nothing to change).
BOOL EditFile(LPCWSTR fileName, const std::function<bool(ProfileDocument&)>& edit) {
  // The lock spans load, edit and write, so no other thread sees a document half changed. The edit
  // runs under it and must not call a profile function, which would lock again. It must return
  // true after any change, or the cached document would differ from the disk.
  std::lock_guard lock(Cache().mutex);
  const std::string path = FilePath(fileName);
  CachedFile& file = Load(path);
  if (!edit(file.document)) return TRUE;
  return Store(path, file) ? TRUE : FALSE;
}

bool DeleteSectionIfPresent(ProfileDocument& document, LPCWSTR section) {
  if (!document.HasSection(section)) return false;
  document.DeleteSection(section);
  return true;
}

}  // namespace

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  if (!fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // all null flushes the cache; every write here already reached the disk
  if (!section && !key && !value) return TRUE;
  if (!section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return EditFile(fileName, [&](ProfileDocument& document) {
    // A null key removes the whole section, even when a value is given.
    if (!key) return DeleteSectionIfPresent(document, section);
    if (!value) {
      // A key with an empty value still yields a pointer here, so it counts as present and is
      // deleted.
      if (!document.Value(section, key)) return false;
      document.DeleteKey(section, key);
      return true;
    }
    document.SetValue(section, key, value);
    return true;
  });
}

BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR lines, LPCWSTR fileName) {
  if (!section || !fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return EditFile(fileName, [&](ProfileDocument& document) {
    if (!lines) return DeleteSectionIfPresent(document, section);
    std::vector<std::wstring> items;
    // The list ends at its first empty string: "a=1\0b=2\0\0" gives two items. An empty list
    // leaves the section without keys, while null lines delete it.
    for (const wchar_t* p = lines; *p; p += std::wcslen(p) + 1) items.emplace_back(p);
    document.ReplaceSection(section, items);
    return true;
  });
}

namespace vx::win32 {

// No edit is lost, since EditFile writes each change to disk before it gives up the lock.
void ResetProfileCache() {
  std::lock_guard lock(Cache().mutex);
  Cache().files.clear();
  Cache().reads = 0;
}

int ProfileFileReads() {
  std::lock_guard lock(Cache().mutex);
  return Cache().reads;
}

}  // namespace vx::win32
