/*
 * Turns the dialog's settings and filters into one question for the current user object and stores
 * the chosen paths in the data array. The folder of the first path is then remembered in the
 * registry. A cancelled run leaves both the array and the remembered folder as they were.
 */
#include "host/nav_dialog.h"

#include "base/WideFormat.h"
#include "host/message_box.h"
#include "host/profile_paths.h"
#include "host/registry_access.h"
#include "user/user.h"
#include "win32/paths.h"
#include "win32/registry.h"

int CNavFilterArray::Add(const wchar_t* description, const wchar_t* pattern) {
  return Add(CNavFilter(description ? description : L"", pattern ? pattern : L""));
}

// The returned index counts from 0, so it can go straight to GetAt.
int CNavFilterArray::Add(const CNavFilter& filter) {
  m_filters.push_back(filter);
  return GetCount() - 1;
}

int CNavDataArray::Add(const CNavData& data) {
  m_items.push_back(data);
  return GetCount() - 1;
}

namespace {

// The folder of the file chosen, where the next file dialog starts.
void RememberFolder(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"/\\");
  if (slash == std::wstring::npos) return;
  CJwUiRegistryAccess state(HKEY_CURRENT_USER, vx::host::FileDialogStateKey().c_str(), true);
  // A separator at index 0 is kept, so "/a.dwg" stores "/" and not an empty folder, while
  // "/d/a.dwg" stores "/d".
  state.writeString(L"InitialDirectory", path.substr(0, slash == 0 ? 1 : slash).c_str());
}

}  // namespace

CVxUiNavDialog::CVxUiNavDialog(CNavDataArray& data, CNavFilterArray& filters, CWnd* parent)
    : m_data(data), m_filters(filters), m_parent(parent) {}

int CVxUiNavDialog::DoModal() {
  // Reset before asking, so that after a cancelled second run GetFileName does not report the
  // earlier choice.
  m_chosen = false;
  vx::user::FileDialogQuestion question;
  question.save = m_create;
  question.caption = m_caption.GetString();
  question.initialName = m_fileName.GetString();
  question.initialFolder = m_folder.GetString();
  question.multiSelect = m_multiSelect;
  for (int i = 0; i < m_filters.GetCount(); ++i)
    question.filters.push_back({m_filters.GetAt(i).GetDescription().GetString(), m_filters.GetAt(i).GetPattern().GetString()});
  // Repeats only when the user declines to replace an existing file; the same question is then put
  // again.
  for (;;) {
    vx::user::FileDialogAnswer answer = vx::user::Current().answerFileDialog(question);
    if (answer.cancelled || answer.paths.empty()) return IDCANCEL;
    if (!m_multiSelect) answer.paths.resize(1);
    const std::wstring& first = answer.paths.front();
    if (m_create && m_confirmReplace && PathFileExistsW(first.c_str())) {
      std::wstring text = vx::FormatWide(L"%s already exists.\nDo you want to replace it?", first.c_str());
      if (VxUiMessageBox(text.c_str(), m_caption, MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    }
    // Cleared only once the answer is final, because a cancel must keep the earlier entries.
    m_data.RemoveAll();
    for (const auto& path : answer.paths) m_data.Add(CNavData(path.c_str()));
    m_chosen = true;
    RememberFolder(first);
    return IDOK;
  }
}

// Empty unless the last DoModal ended with IDOK.
CString CVxUiNavDialog::GetFileName() const {
  return m_chosen && m_data.GetCount() ? m_data.GetAt(0).GetText() : CString();
}
