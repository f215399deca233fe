#pragma once
// The host's navigation file dialog, in open or save mode. The current user
// answers it. In save mode with replace confirmation on, choosing an existing
// file asks "replace it?" in a message box; No shows the dialog again.
// DoModal gives IDOK, with the chosen paths in the data array, or IDCANCEL.
#include <vector>

#include "mfc/cstring.h"

class CWnd;

// One filter: a description and its patterns ("*.jpg;*.jpeg").
class CNavFilter {
 public:
  CNavFilter() = default;
  CNavFilter(const wchar_t* description, const wchar_t* pattern) : m_description(description), m_pattern(pattern) {}
  void SetDescription(const wchar_t* text) { m_description = text; }
  const CString& GetDescription() const { return m_description; }
  void SetPattern(const wchar_t* pattern) { m_pattern = pattern; }
  const CString& GetPattern() const { return m_pattern; }

 private:
  CString m_description;
  CString m_pattern;
};

class CNavFilterArray {
 public:
  // The new filter's index.
  int Add(const wchar_t* description, const wchar_t* pattern);
  int Add(const CNavFilter& filter);
  int GetCount() const { return static_cast<int>(m_filters.size()); }
  const CNavFilter& GetAt(int index) const { return m_filters.at(index); }
  CNavFilter& GetAt(int index) { return m_filters.at(index); }
  void RemoveAll() { m_filters.clear(); }

 private:
  std::vector<CNavFilter> m_filters;
};

// One chosen entry: its full path.
class CNavData {
 public:
  CNavData() = default;
  explicit CNavData(const wchar_t* text) : m_text(text) {}
  const CString& GetText() const { return m_text; }
  void SetText(const wchar_t* text) { m_text = text; }

 private:
  CString m_text;
};

class CNavDataArray {
 public:
  int Add(const CNavData& data);
  int GetCount() const { return static_cast<int>(m_items.size()); }
  const CNavData& GetAt(int index) const { return m_items.at(index); }
  void RemoveAll() { m_items.clear(); }

 private:
  std::vector<CNavData> m_items;
};

class CVxUiNavDialog {
 public:
  CVxUiNavDialog(CNavDataArray& data, CNavFilterArray& filters, CWnd* parent = nullptr);

  void SetDialogCaption(const wchar_t* caption) { m_caption = caption; }
  const CString& GetDialogCaption() const { return m_caption; }
  void SetFileName(const wchar_t* name) { m_fileName = name; }  // initial name
  void SetInitialFolder(const wchar_t* folder) { m_folder = folder; }
  void SetCreateFile(bool create) { m_create = create; }  // save mode
  void SetConfirmReplace(bool confirm) { m_confirmReplace = confirm; }
  void SetMultiSelect(bool multi) { m_multiSelect = multi; }
  void SetReadOnlyHidden(bool hidden) { m_readOnlyHidden = hidden; }
  void SetReadOnlyAllowed(bool allowed) { m_readOnlyAllowed = allowed; }
  void SetPreviewPresent(bool present) { m_previewPresent = present; }
  void SetPreviewVisible(bool visible) { m_previewVisible = visible; }

  // IDOK or IDCANCEL. On IDOK the data array holds the chosen paths (replacing
  // what it held); on IDCANCEL it is left as it was.
  int DoModal();
  // The first chosen path after IDOK, else empty.
  CString GetFileName() const;
  CNavDataArray& GetDataArray() { return m_data; }

 private:
  CNavDataArray& m_data;
  CNavFilterArray& m_filters;
  CWnd* m_parent;
  CString m_caption;
  CString m_fileName;
  CString m_folder;
  bool m_create = false;
  bool m_confirmReplace = false;
  bool m_multiSelect = false;
  bool m_readOnlyHidden = false;
  bool m_readOnlyAllowed = false;
  bool m_previewPresent = false;
  bool m_previewVisible = false;
  bool m_chosen = false;
};
