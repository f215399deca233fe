#pragma once
// CDialog: a dialog made from a template of the current resource module
// (AfxGetResourceHandle). The object is attached from the window's
// WM_NCCREATE on, so its message map sees the dialog's whole life;
// WM_INITDIALOG calls the virtual OnInitDialog (which runs
// UpdateData(FALSE)). IDOK and IDCANCEL commands (Enter and Esc through the
// dialog manager, the OK and Cancel buttons, the close box) call the
// virtual OnOK (UpdateData(TRUE), then EndDialog(IDOK)) and OnCancel
// (EndDialog(IDCANCEL)).
//
// DoModal returns -1 when the template is missing or the dialog cannot be
// made; otherwise it disables the owner, hands the dialog to the modal
// runner (mfc/user_hooks.h) or runs its modal loop, and returns the
// EndDialog value, destroying the window.
#include "mfc/wnd.h"
#include "win32/dialog.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);

  virtual INT_PTR DoModal();
  // Modeless: shown at once when the template has WS_VISIBLE. A null parent
  // makes a top-level dialog.
  virtual BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);
  // DoModal from an in-memory template instead of a resource.
  BOOL InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);

  virtual BOOL OnInitDialog();
  void EndDialog(int result);
  void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
  DWORD GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
  void MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }
  BOOL PreTranslateMessage(MSG* message) override;

  LPCWSTR m_lpszTemplateName = nullptr;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  virtual void OnOK();
  virtual void OnCancel();
  // The window of a parsed template, attached to this object.
  BOOL CreateFromTemplate(const vx::win32::DialogTemplate& dialogTemplate, HWND parent, HINSTANCE instance);
  // The template DoModal / Create use: the indirect one, or the resource.
  bool FindTemplate(vx::win32::DialogTemplate& dialogTemplate) const;

  INT_PTR m_nModalResult = -1;
  LPCDLGTEMPLATEW m_lpDialogTemplate = nullptr;

  DECLARE_MESSAGE_MAP()
};

// CDialog with a background colour of its own.
class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  explicit CDialogEx(LPCWSTR templateName, CWnd* parent = nullptr) : CDialog(templateName, parent) {}
  void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
  CBrush m_backgroundBrush;

  DECLARE_MESSAGE_MAP()
};

// The dialog procedure of MFC dialogs.
INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
