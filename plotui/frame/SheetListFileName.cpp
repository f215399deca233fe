#include "frame/SheetListFileName.h"

#include <cwchar>
#include <string>

#include "frame/PlotUiString.h"
#include "mfc/cstring.h"
#include "win32/crt.h"
#include "win32/paths.h"

namespace {

constexpr size_t kMaxNameChars = 259;
constexpr size_t kMaxPathChars = 257;
constexpr DWORD kCurrentFolderChars = 260;

bool IsSeparator(wchar_t ch) { return ch == L'/' || ch == L'\\'; }

OdString Message(uint32_t id, const wchar_t* fallback, const wchar_t* first, const wchar_t* second = nullptr) {
  PlotUiString text(id, fallback);
  CString formatted;
  if (second) formatted.Format(LoadPlotUiString(text), first, second);
  else formatted.Format(LoadPlotUiString(text), first);
  return OdString(formatted.GetString());
}

OdString InvalidName(const wchar_t* name) { return Message(20029, L"\n\"%s\":  无效文件名。", name); }

OdString MissingFolder(const std::wstring& folder) {
  return Message(20031, L"\n路径不存在: %s \n请给出正确路径。", folder.c_str());
}

bool FolderExists(const std::wstring& folder) {
  return !folder.empty() && PathIsDirectoryW(folder.c_str()) != FALSE;
}

std::wstring Trimmed(const wchar_t* name) {
  CString text(name);
  text.Trim();
  return text.str();
}

// "<current folder>/<relative>".
std::wstring BelowFolder(const std::wstring& current, const std::wstring& relative) {
  std::wstring joined = current;
  if (joined.empty() || !IsSeparator(joined.back())) joined += L'/';
  return joined + relative;
}

bool IsForbidden(const std::wstring& fileName, const OdArray<OdString>& forbiddenNames) {
  for (unsigned i = 0; i < forbiddenNames.size(); ++i)
    if (_wcsicmp(fileName.c_str(), forbiddenNames[i].c_str()) == 0) return true;
  return false;
}

}  // namespace

int ValidateSheetListFileName(const wchar_t* name, OdString& path, OdString& message,
                              const OdArray<OdString>& forbiddenNames) {
  message = OdString();
  if (!name || !*name) {
    PlotUiString empty(20033, L"文件名不能为空！");
    message = LoadPlotUiString(empty);
    return kSheetListNameEmpty;
  }
  if (name[0] == L'~') {
    message = InvalidName(name);
    return kSheetListNameTilde;
  }
  const std::wstring trimmed = Trimmed(name);
  if (trimmed.empty() || trimmed.size() > kMaxNameChars) {
    message = InvalidName(name);
    return kSheetListNameInvalid;
  }
  if (trimmed.find_first_of(L":\"*<>?|") != std::wstring::npos) {
    message = InvalidName(trimmed.c_str());
    return kSheetListNameInvalid;
  }
  if (IsSeparator(trimmed.back())) {
    message = Message(20030, L"\n\"%s%s\":  无效文件名。", trimmed.c_str(), L".dsd");
    return kSheetListNameInvalid;
  }

  wchar_t current[kCurrentFolderChars] = {};
  const DWORD currentLength = GetCurrentDirectoryW(kCurrentFolderChars, current);
  if (currentLength == 0 || currentLength >= kCurrentFolderChars) return kSheetListNameNoCurrentFolder;
  const std::wstring currentFolder(current, currentLength);

  const size_t cut = trimmed.find_last_of(L"/\\");
  const std::wstring folder = cut == std::wstring::npos ? std::wstring() : trimmed.substr(0, cut + 1);
  const std::wstring fileName = cut == std::wstring::npos ? trimmed : trimmed.substr(cut + 1);
  const size_t dot = fileName.rfind(L'.');
  const std::wstring base = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
  if (base.empty() && IsForbidden(fileName, forbiddenNames)) {
    message = InvalidName(trimmed.c_str());
    return kSheetListNameInvalid;
  }

  // A relative name is taken below the current folder, its folder included.
  const bool absolute = IsSeparator(trimmed.front());
  if (!folder.empty()) {
    const std::wstring fullFolder = absolute ? folder : BelowFolder(currentFolder, folder);
    if (!FolderExists(fullFolder)) {
      message = MissingFolder(folder);
      return kSheetListNameFolderMissing;
    }
  }
  const std::wstring composed = absolute ? trimmed : BelowFolder(currentFolder, trimmed);
  if (composed.size() > kMaxPathChars) {
    message = InvalidName(trimmed.c_str());
    return kSheetListNameInvalid;
  }
  path = OdString(composed);
  return kSheetListNameValid;
}
