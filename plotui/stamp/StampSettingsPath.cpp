#include "stamp/StampSettingsPath.h"

#include <string>

#include "host/folders.h"
#include "win32/paths.h"

bool DefaultStampSettingsPath(CString& path, bool makeFolder) {
  constexpr std::size_t kPathBuffer = 1024;
  wchar_t folder[kPathBuffer] = {};
  if (!vxutGetAppDataDir(folder, false, kPathBuffer) || folder[0] == L'\0') return false;
  std::wstring base = folder;
  if (base.back() != L'/' && base.back() != L'\\') base += L'/';
  base += L"Support";
  if (makeFolder) CreateDirectoryW(base.c_str(), nullptr);
  path = base + L"/Inches.pss";
  return true;
}
