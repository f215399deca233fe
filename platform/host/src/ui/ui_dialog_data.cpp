// Per-dialog data of CJwUiDialog under "<profile>\Dialogs\<dialog name>".
#include <string>

#include "host/folders.h"
#include "host/ui/ui_dialog.h"
#include "mfc/atlbase.h"

namespace {

// The dialog's key below HKEY_CURRENT_USER; empty without a name or profile.
std::wstring DialogKey(const CString& dialogName) {
  const std::wstring profile = vx::host::CurrentProfileKey();
  if (profile.empty() || dialogName.IsEmpty()) return {};
  return profile + L"\\Dialogs\\" + dialogName.GetString();
}

// Leaves value untouched on failure. The key is opened for reading only, so looking up a value
// does not create the key.
bool ReadValue(const std::wstring& key, LPCWSTR name, int& value) {
  if (key.empty() || !name) return false;
  CRegKey opened;
  if (opened.Open(HKEY_CURRENT_USER, key.c_str(), KEY_READ) != ERROR_SUCCESS) return false;
  DWORD stored = 0;
  if (opened.QueryDWORDValue(name, stored) != ERROR_SUCCESS) return false;
  // The cast undoes the one in WriteValue: -8 is stored as 4294967288 and comes back as -8, so
  // positions left of or above the primary monitor survive.
  value = static_cast<int>(stored);
  return true;
}

bool WriteValue(const std::wstring& key, LPCWSTR name, int value) {
  if (key.empty() || !name) return false;
  CRegKey opened;
  // Create also makes a missing key, so the first write for a dialog needs no setup.
  if (opened.Create(HKEY_CURRENT_USER, key.c_str()) != ERROR_SUCCESS) return false;
  return opened.SetDWORDValue(name, static_cast<DWORD>(value)) == ERROR_SUCCESS;
}

}  // namespace

int CJwUiDialog::GetDialogData(LPCWSTR valueName, int defaultValue) const {
  int value = defaultValue;
  return ReadValue(DialogKey(m_strDialogName), valueName, value) ? value : defaultValue;
}

BOOL CJwUiDialog::SetDialogData(LPCWSTR valueName, int value) {
  return WriteValue(DialogKey(m_strDialogName), valueName, value);
}

// Saves the outer window rectangle in screen coordinates. The chain stops at the first failed
// write, so after FALSE some of the values may already be stored.
BOOL CJwUiDialog::StorePixelData() {
  if (!m_hWnd) return FALSE;
  const std::wstring key = DialogKey(m_strDialogName);
  CRect window;
  GetWindowRect(&window);
  return WriteValue(key, L"Left", window.left) && WriteValue(key, L"Top", window.top) &&
         WriteValue(key, L"Width", window.Width()) && WriteValue(key, L"Height", window.Height());
}

// Needs both Left and Top; without them the window is left alone and the result is FALSE.
BOOL CJwUiDialog::RestorePixelData() {
  if (!m_hWnd) return FALSE;
  const std::wstring key = DialogKey(m_strDialogName);
  int left = 0, top = 0, width = 0, height = 0;
  if (!ReadValue(key, L"Left", left) || !ReadValue(key, L"Top", top)) return FALSE;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // The size is applied only to a resizable frame with both extents stored and positive. Otherwise
  // SWP_NOSIZE makes SetWindowPos ignore width and height, and just the position is restored.
  if (!(GetStyle() & WS_THICKFRAME) || !ReadValue(key, L"Width", width) || !ReadValue(key, L"Height", height) ||
      width <= 0 || height <= 0)
    flags |= SWP_NOSIZE;
  CPoint position(left, top);
  // A child dialog's stored position is in screen coordinates too.
  if ((GetStyle() & WS_CHILD) && GetParent()) GetParent()->ScreenToClient(&position);
  return SetWindowPos(nullptr, position.x, position.y, width, height, flags);
}
