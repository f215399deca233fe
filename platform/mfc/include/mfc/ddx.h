#pragma once
// Dialog data exchange: DoDataExchange moves values between members and
// controls (UpdateData(FALSE) into the controls, UpdateData(TRUE) back,
// validating). A refused value asks the user through AfxMessageBox,
// leaves the focus on the control (an edit's text selected) and makes
// UpdateData return FALSE. A DDX of an id the dialog has no control for
// throws CNotSupportedException; UpdateData reports it to the user
// (ReportError) and returns FALSE, as any other CException. While
// UpdateData runs, the window ignores its controls' notifications.
#include "mfc/cstring.h"
#include "mfc/wnd.h"
#include "win32/message_box.h"

// The framework's message for a failure it cannot name more closely.
#define AFX_IDP_INTERNAL_FAILURE 0xF108

class CException : public CObject {
 public:
  virtual ~CException() = default;
  void Delete() { delete this; }
  // The text of what went wrong; FALSE when the exception has none.
  virtual BOOL GetErrorMessage(LPWSTR text, UINT maxChars, PUINT helpContext = nullptr) const;
  // Shows the error message (or the text of the resource string messageId
  // when there is none) with AfxMessageBox.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
};
class CUserException : public CException {};
class CNotSupportedException : public CException {
 public:
  BOOL GetErrorMessage(LPWSTR text, UINT maxChars, PUINT helpContext = nullptr) const override;
};

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;

  // The control's window, remembered as the one a refusal points at.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Focuses the last control prepared and throws CUserException (caught by
  // UpdateData).
  [[noreturn]] void Fail();
};

void AFXAPI DDX_Control(CDataExchange* dx, int id, CWnd& control);
void AFXAPI DDX_Text(CDataExchange* dx, int id, CString& value);
void AFXAPI DDX_Text(CDataExchange* dx, int id, int& value);
// UINT is DWORD here.
void AFXAPI DDX_Text(CDataExchange* dx, int id, UINT& value);
void AFXAPI DDX_Text(CDataExchange* dx, int id, long& value);
void AFXAPI DDX_Text(CDataExchange* dx, int id, double& value);
void AFXAPI DDX_Text(CDataExchange* dx, int id, float& value);
void AFXAPI DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first radio button of its group (WS_GROUP); value is the index
// of the checked one in the group, -1 for none.
void AFXAPI DDX_Radio(CDataExchange* dx, int id, int& value);
void AFXAPI DDX_CBIndex(CDataExchange* dx, int id, int& index);
void AFXAPI DDX_CBString(CDataExchange* dx, int id, CString& value);
void AFXAPI DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void AFXAPI DDX_LBIndex(CDataExchange* dx, int id, int& index);
void AFXAPI DDX_LBString(CDataExchange* dx, int id, CString& value);

// Checked only when saving.
void AFXAPI DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void AFXAPI DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void AFXAPI DDV_MinMaxLong(CDataExchange* dx, long value, long minimum, long maximum);
void AFXAPI DDV_MinMaxDWord(CDataExchange* dx, DWORD value, DWORD minimum, DWORD maximum);
void AFXAPI DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum);
void AFXAPI DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minimum, float maximum);
// Saving: refuses a longer text. Loading: limits the edit to that length.
void AFXAPI DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
