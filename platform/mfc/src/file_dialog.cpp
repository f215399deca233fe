#include "mfc/file_dialog.h"

#include <mutex>

#include "mfc/thread.h"

IMPLEMENT_DYNAMIC(CFileDialog, CCmdTarget)

namespace vx::mfc {
namespace {

struct Hook {
  std::mutex mutex;
  FileDialogHook hook;
};

Hook& TheHook() {
  static Hook hook;
  return hook;
}

size_t NameOffset(const std::wstring& path) {
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring::npos ? 0 : cut + 1;
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook) {
  std::lock_guard<std::mutex> lock(TheHook().mutex);
  TheHook().hook = std::move(hook);
}

void ResetFileDialogHook() { SetFileDialogHook(nullptr); }

std::vector<FileDialogFilter> ParseFileDialogFilter(const std::wstring& filter) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (start < filter.size()) {
    const size_t bar = filter.find(L'|', start);
    parts.push_back(filter.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start));
    if (bar == std::wstring::npos) break;
    start = bar + 1;
  }
  std::vector<FileDialogFilter> filters;
  // Pairs until the empty part that ends the list.
  for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) filters.push_back({parts[i], parts[i + 1]});
  return filters;
}

}  // namespace vx::mfc

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension, LPCWSTR fileName, DWORD flags,
                         LPCWSTR filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog),
      m_strFilter(filter ? filter : L""),
      m_strDefExt(defaultExtension ? defaultExtension : L""),
      m_pParentWnd(parent) {
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = MAX_PATH;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = 64;
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
  m_ofn.nFilterIndex = 1;
  if (fileName) {
    for (int i = 0; i < MAX_PATH - 1 && fileName[i]; ++i) m_szFileName[i] = fileName[i];
  }
}

INT_PTR CFileDialog::DoModal() {
  vx::mfc::FileDialogHook hook;
  {
    std::lock_guard<std::mutex> lock(vx::mfc::TheHook().mutex);
    hook = vx::mfc::TheHook().hook;
  }
  m_paths.clear();
  if (!hook) return IDCANCEL;
  vx::mfc::FileDialogRequest request;
  request.open = m_bOpenFileDialog != FALSE;
  request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : L"";
  request.initialName = m_ofn.lpstrFile ? m_ofn.lpstrFile : L"";
  request.initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : L"";
  request.defaultExtension = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : L"";
  request.filters = vx::mfc::ParseFileDialogFilter(m_strFilter.str());
  request.filterIndex = static_cast<int>(m_ofn.nFilterIndex);
  request.flags = m_ofn.Flags;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  const vx::mfc::FileDialogAnswer answer = hook(owner ? owner->GetSafeHwnd() : nullptr, request);
  if (answer.cancelled || answer.paths.empty()) return IDCANCEL;
  for (std::wstring path : answer.paths) {
    const size_t name = vx::mfc::NameOffset(path);
    if (!request.defaultExtension.empty() && path.find(L'.', name) == std::wstring::npos)
      path += L"." + request.defaultExtension;
    m_paths.push_back(path);
  }
  if (answer.filterIndex > 0) m_ofn.nFilterIndex = static_cast<DWORD>(answer.filterIndex);
  // The buffer the caller may read, as the Windows dialog fills it.
  const std::wstring& first = m_paths.front();
  if (m_ofn.lpstrFile && m_ofn.nMaxFile > first.size()) {
    first.copy(m_ofn.lpstrFile, first.size());
    m_ofn.lpstrFile[first.size()] = L'\0';
  }
  const size_t name = vx::mfc::NameOffset(first);
  m_ofn.nFileOffset = static_cast<WORD>(name);
  const size_t dot = first.rfind(L'.');
  m_ofn.nFileExtension = static_cast<WORD>(dot == std::wstring::npos || dot < name ? first.size() : dot + 1);
  return IDOK;
}

CString CFileDialog::GetPathName() const { return m_paths.empty() ? CString(m_szFileName) : CString(m_paths.front()); }

CString CFileDialog::GetFileName() const {
  const std::wstring path = GetPathName().str();
  return CString(path.substr(vx::mfc::NameOffset(path)));
}

CString CFileDialog::GetFileTitle() const {
  const std::wstring name = GetFileName().str();
  const size_t dot = name.rfind(L'.');
  return CString(dot == std::wstring::npos ? name : name.substr(0, dot));
}

CString CFileDialog::GetFileExt() const {
  const std::wstring name = GetFileName().str();
  const size_t dot = name.rfind(L'.');
  return CString(dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1));
}

CString CFileDialog::GetFolderPath() const {
  const std::wstring path = GetPathName().str();
  const size_t name = vx::mfc::NameOffset(path);
  return CString(name == 0 ? std::wstring() : path.substr(0, name - 1));
}

POSITION CFileDialog::GetStartPosition() const {
  return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
  const size_t index = static_cast<size_t>(reinterpret_cast<INT_PTR>(position)) - 1;
  if (index >= m_paths.size()) {
    position = nullptr;
    return CString();
  }
  position = index + 1 < m_paths.size() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(index + 2)) : nullptr;
  return CString(m_paths[index]);
}
