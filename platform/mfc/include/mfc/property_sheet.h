#pragma once
// Property sheets and wizards.
//
// CPropertySheet is a dialog holding its pages: in sheet mode a tab control
// with OK, Cancel, Apply (unless PSH_NOAPPLYNOW) and Help (PSH_HASHELP); in
// wizard mode Back, Next / Finish (one place), Cancel and Help. A page's
// window is made from its template (in the resource module current when
// the page was constructed) the first time it is shown, so its
// OnInitDialog runs then. Pages get the PSN_* notifications as WM_NOTIFY,
// which CPropertyPage turns into its virtual functions:
// - a page change sends PSN_KILLACTIVE to the page left (a refusal stays)
//   and PSN_SETACTIVE to the new one (-1 moves on in the same direction);
// - Next / Back send PSN_WIZNEXT / PSN_WIZBACK: 0 goes to the next /
//   previous page, -1 stays, a template id goes to the page of that id;
// - Finish sends PSN_KILLACTIVE then PSN_WIZFINISH (TRUE stays) and ends
//   with ID_WIZFINISH; OK sends PSN_KILLACTIVE to the active page and
//   PSN_APPLY to every page made so far (a refusal shows that page) and ends
//   with IDOK; Apply does the same without ending; Cancel sends
//   PSN_QUERYCANCEL (TRUE stays) then PSN_RESET to every page made and ends
//   with IDCANCEL.
// The wizard starts with Back and Next enabled; SetWizardButtons changes
// them (PSWIZB_FINISH shows Finish in place of Next, PSWIZB_DISABLEDFINISH
// a disabled Finish).
#include <vector>

#include "mfc/controls_common.h"
#include "mfc/dialog.h"

#define PSP_DEFAULT 0x00000000
#define PSP_DLGINDIRECT 0x00000001
#define PSP_USETITLE 0x00000008
#define PSP_HASHELP 0x00000020
#define PSP_USEHEADERTITLE 0x00001000
#define PSP_USEHEADERSUBTITLE 0x00002000

#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001
#define PSH_WIZARD 0x00000020
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_HASHELP 0x00000200
#define PSH_MODELESS 0x00000400
#define PSH_WIZARD97 0x01000000

#define PSN_FIRST (0U - 200U)
#define PSN_SETACTIVE (PSN_FIRST - 0)
#define PSN_KILLACTIVE (PSN_FIRST - 1)
#define PSN_APPLY (PSN_FIRST - 2)
#define PSN_RESET (PSN_FIRST - 3)
#define PSN_HELP (PSN_FIRST - 5)
#define PSN_WIZBACK (PSN_FIRST - 6)
#define PSN_WIZNEXT (PSN_FIRST - 7)
#define PSN_WIZFINISH (PSN_FIRST - 8)
#define PSN_QUERYCANCEL (PSN_FIRST - 9)

#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2

#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_CANCELTOCLOSE (WM_USER + 107)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_APPLY (WM_USER + 110)
#define PSM_SETWIZBUTTONS (WM_USER + 112)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_SETCURSELID (WM_USER + 114)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)
#define PSM_SETTITLEW (WM_USER + 120)
#define PSM_SETFINISHTEXTW (WM_USER + 121)
#define PSM_SETTITLE PSM_SETTITLEW
#define PSM_SETFINISHTEXT PSM_SETFINISHTEXTW

#define PSWIZB_BACK 0x00000001
#define PSWIZB_NEXT 0x00000002
#define PSWIZB_FINISH 0x00000004
#define PSWIZB_DISABLEDFINISH 0x00000008

#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

// Ids of the sheet's own windows.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#define AFX_IDC_WIZARD_LINE 0x3026

struct PSHNOTIFY {
  NMHDR hdr;
  LPARAM lParam;
};
typedef PSHNOTIFY* LPPSHNOTIFY;

struct PROPSHEETPAGEW {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  LPCWSTR pszTemplate;
  HICON hIcon;
  LPCWSTR pszTitle;
  DLGPROC pfnDlgProc;
  LPARAM lParam;
  LPCWSTR pszHeaderTitle;
  LPCWSTR pszHeaderSubTitle;
};

struct PROPSHEETHEADERW {
  DWORD dwSize;
  DWORD dwFlags;
  HWND hwndParent;
  HINSTANCE hInstance;
  HICON hIcon;
  LPCWSTR pszCaption;
  UINT nPages;
  UINT nStartPage;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(LPCWSTR templateName, UINT captionId = 0);

  // Tells the sheet that the page has changes to apply (enables Apply).
  void SetModified(BOOL changed = TRUE);
  void CancelToClose();
  CPropertySheet* GetSheet() const;

  virtual BOOL OnSetActive();
  // UpdateData(TRUE): a refusal keeps the page.
  virtual BOOL OnKillActive();
  // OnOK(), then TRUE.
  virtual BOOL OnApply();
  // OnCancel().
  virtual void OnReset();
  virtual BOOL OnQueryCancel() { return TRUE; }
  // 0: the next / previous page; -1: stay; a template id: that page.
  virtual LRESULT OnWizardBack() { return 0; }
  virtual LRESULT OnWizardNext() { return 0; }
  // FALSE keeps the wizard open.
  virtual BOOL OnWizardFinish() { return TRUE; }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The sheet runs the keyboard interface of its pages.
  BOOL PreTranslateMessage(MSG*) override { return FALSE; }

  PROPSHEETPAGEW m_psp{sizeof(PROPSHEETPAGEW), PSP_DEFAULT, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr};

 protected:
  // A page does not end the sheet: OK and Cancel of the page do nothing of
  // their own.
  void OnOK() override {}
  void OnCancel() override {}

 private:
  friend class CPropertySheet;
  CString m_caption;
  bool m_firstSetActive = true;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet() = default;
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCWSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* page);
  // Destroys the page's window; added again it is made afresh.
  void RemovePage(int index);
  void RemovePage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  void SetTitle(LPCWSTR title, UINT style = 0);
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
  void SetWizardButtons(DWORD flags);
  void SetFinishText(LPCWSTR text);
  // As if the user pressed the button (nothing when it is disabled or
  // hidden).
  BOOL PressButton(int button);
  CTabCtrl* GetTabControl() const;
  // ID_WIZFINISH or IDCANCEL for a wizard, IDOK or IDCANCEL for a sheet, -1
  // when a page template is missing.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  BOOL PreTranslateMessage(MSG* message) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  PROPSHEETHEADERW m_psh{sizeof(PROPSHEETHEADERW), PSH_DEFAULT, nullptr, nullptr, nullptr, nullptr, 0, 0};
  CWnd* m_pParentWnd = nullptr;

 protected:
  afx_msg LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetWizButtons(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPressButton(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUnchanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCancelToClose(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetTitle(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetCurrentPage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetTabControl(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnIsDialogMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  bool BuildWindow();
  void Layout();
  bool MakePage(int index);
  // Shows page index (making it first); direction +1 / -1 moves on past
  // pages that refuse activation. FALSE when none could be shown.
  bool ShowPage(int index, int direction);
  LRESULT Notify(CPropertyPage* page, UINT code);
  bool LeaveActive();
  bool ApplyAll();
  void Next(bool back);
  void Finish();
  void Ok();
  void Cancel();
  void Apply();
  void UpdateWizardButtons();
  int IndexOfTemplate(LRESULT id) const;
  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

  std::vector<CPropertyPage*> m_pages;
  CString m_caption;
  int m_active = -1;
  DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
  CTabCtrl m_tab;
  CRect m_pageRect;
};
