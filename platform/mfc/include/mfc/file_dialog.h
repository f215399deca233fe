#pragma once
// CFileDialog: asks the user for a file through the hook the user layer
// sets (no hook: cancelled). The filter is MFC's "description|patterns|...||"
// text; a chosen name without an extension gets the default extension, as
// the Windows dialog gives it.
#include <functional>
#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/wnd.h"

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000
#define OFN_ENABLESIZING 0x00800000
#define OFN_DONTADDTORECENT 0x02000000
#define OFN_FORCESHOWHIDDEN 0x10000000

struct OPENFILENAMEW {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCWSTR lpstrFilter;
  LPWSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPWSTR lpstrFile;
  DWORD nMaxFile;
  LPWSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCWSTR lpstrInitialDir;
  LPCWSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCWSTR lpstrDefExt;
  LPARAM lCustData;
  void* lpfnHook;
  LPCWSTR lpTemplateName;
};
typedef OPENFILENAMEW OPENFILENAME;

namespace vx::mfc {

struct FileDialogFilter {
  std::wstring description;
  std::wstring patterns;  // "*.pc3" or "*.jpg;*.jpeg"
};

struct FileDialogRequest {
  bool open = true;
  std::wstring title;         // m_ofn.lpstrTitle, empty for the default
  std::wstring initialName;
  std::wstring initialFolder;
  std::wstring defaultExtension;
  std::vector<FileDialogFilter> filters;
  int filterIndex = 1;  // 1-based, as nFilterIndex
  DWORD flags = 0;      // OFN_*
};

struct FileDialogAnswer {
  bool cancelled = true;
  std::vector<std::wstring> paths;  // full paths; several with OFN_ALLOWMULTISELECT
  int filterIndex = 0;              // 0 keeps the request's
};

using FileDialogHook = std::function<FileDialogAnswer(HWND owner, const FileDialogRequest& request)>;
void SetFileDialogHook(FileDialogHook hook);
// "a|*.x|b|*.y;*.z||" as filters.
std::vector<FileDialogFilter> ParseFileDialogFilter(const std::wstring& filter);

}  // namespace vx::mfc

class CFileDialog : public CCmdTarget {
  DECLARE_DYNAMIC(CFileDialog)

 public:
  explicit CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension = nullptr, LPCWSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

  // IDOK with a choice, IDCANCEL otherwise.
  virtual INT_PTR DoModal();

  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFileExt() const;
  // The chosen file's folder.
  CString GetFolderPath() const;
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& position) const;
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

  OPENFILENAMEW m_ofn{};

 protected:
  BOOL m_bOpenFileDialog;
  CString m_strFilter;  // as given, '|' separated
  CString m_strDefExt;
  std::vector<std::wstring> m_paths;
  wchar_t m_szFileName[MAX_PATH] = {};
  wchar_t m_szFileTitle[64] = {};
  CWnd* m_pParentWnd;
};
