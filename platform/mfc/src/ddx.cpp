// DDX and DDV: the exchanges and their refusals.
#include "mfc/ddx.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "base/WideFormat.h"
#include "mfc/user_hooks.h"
#include "win32/crt.h"
#include "win32/controls/button.h"
#include "win32/controls/combobox.h"
#include "win32/controls/edit.h"
#include "win32/controls/listbox.h"

namespace {

// The framework's own texts, in place of its resource library.
const wchar_t* FrameworkText(UINT id) {
  switch (id) {
    case AFX_IDP_INTERNAL_FAILURE: return L"Internal application error.";
    default: return nullptr;
  }
}

}  // namespace

BOOL CException::GetErrorMessage(LPWSTR text, UINT maxChars, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  if (text && maxChars > 0) text[0] = L'\0';
  return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
  wchar_t message[512] = {};
  if (!GetErrorMessage(message, 512)) {
    const wchar_t* fallback = FrameworkText(messageId);
    if (!fallback) return 0;
    wcsncpy_s(message, 512, fallback, _TRUNCATE);
  }
  return AfxMessageBox(message, type);
}

BOOL CNotSupportedException::GetErrorMessage(LPWSTR text, UINT maxChars, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!text || maxChars == 0) return FALSE;
  wcsncpy_s(text, maxChars, L"An unsupported operation was attempted.", _TRUNCATE);
  return TRUE;
}

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) throw new CNotSupportedException;
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_idLastControl != 0) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
    if (control) {
      ::SetFocus(control);
      if (m_bEditLastControl) ::SendMessageW(control, EM_SETSEL, 0, -1);
    }
  }
  throw new CUserException;
}

namespace {

CString WindowText(HWND window) { return CWnd::FromHandle(window)->GetWindowText(); }

bool OnlyBlanks(const wchar_t* p) {
  while (*p && std::iswspace(static_cast<wint_t>(*p))) ++p;
  return *p == 0;
}

// A whole integer text (blanks around it allowed) in [low, high].
bool ParseInteger(const CString& text, long long low, long long high, bool allowSign, long long& value) {
  const wchar_t* start = text;
  while (*start && std::iswspace(static_cast<wint_t>(*start))) ++start;
  if (!allowSign && *start == L'-') return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long parsed = std::wcstoll(start, &end, 10);
  if (end == start || errno == ERANGE || !OnlyBlanks(end) || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseReal(const CString& text, double& value) {
  const wchar_t* start = text;
  wchar_t* end = nullptr;
  errno = 0;
  const double parsed = std::wcstod(start, &end);
  if (end == start || errno == ERANGE || !OnlyBlanks(end)) return false;
  value = parsed;
  return true;
}

[[noreturn]] void Refuse(CDataExchange* dx, const std::wstring& prompt) {
  AfxMessageBox(prompt.c_str(), MB_ICONEXCLAMATION);
  dx->Fail();
}

template <typename T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long low, long long high, bool isSigned,
                     const wchar_t* prompt) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowTextW(control, isSigned ? vx::FormatWide(L"%lld", static_cast<long long>(value)).c_str()
                                       : vx::FormatWide(L"%llu", static_cast<unsigned long long>(value)).c_str());
    return;
  }
  long long parsed = 0;
  if (!ParseInteger(WindowText(control), low, high, isSigned, parsed)) Refuse(dx, prompt);
  value = static_cast<T>(parsed);
}

template <typename T>
void ExchangeReal(CDataExchange* dx, int id, T& value, int digits) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowTextW(control, vx::FormatWide(L"%.*g", digits, static_cast<double>(value)).c_str());
    return;
  }
  double parsed = 0;
  if (!ParseReal(WindowText(control), parsed)) Refuse(dx, L"Please enter a number.");
  value = static_cast<T>(parsed);
}

template <typename T>
void CheckRange(CDataExchange* dx, T value, T minimum, T maximum, const wchar_t* format) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  Refuse(dx, vx::FormatWide(format, minimum, maximum));
}

}  // namespace

void AFXAPI DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND window = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(window)) throw new CNotSupportedException;
}

void AFXAPI DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = WindowText(control);
  else ::SetWindowTextW(control, value);
}

void AFXAPI DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, true, L"Please enter an integer.");
}
void AFXAPI DDX_Text(CDataExchange* dx, int id, long& value) {
  // long is kept within the 32 bits Windows gives it.
  ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, true, L"Please enter an integer.");
}
void AFXAPI DDX_Text(CDataExchange* dx, int id, UINT& value) {
  ExchangeInteger(dx, id, value, 0, UINT_MAX, false, L"Please enter a positive integer.");
}
void AFXAPI DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeReal(dx, id, value, DBL_DIG); }
void AFXAPI DDX_Text(CDataExchange* dx, int id, float& value) { ExchangeReal(dx, id, value, FLT_DIG); }

void AFXAPI DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
    return;
  }
  if (value < 0 || value > 2) value = 0;
  ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void AFXAPI DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  // The group runs from the first button to the next WS_GROUP control.
  for (HWND button = control; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
    if (button != control && (::GetWindowLongW(button, GWL_STYLE) & WS_GROUP)) break;
    if (!(::SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessageW(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void AFXAPI DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0));
  else ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {

void ExchangeComboString(CDataExchange* dx, int id, CString& value, UINT findMessage) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = WindowText(control);
    return;
  }
  const LRESULT found = ::SendMessageW(control, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (found == CB_ERR) {
    // Not an item: the edit part shows the text (a drop-down list ignores it).
    ::SetWindowTextW(control, value);
  } else if (findMessage == CB_FINDSTRINGEXACT) {
    ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
  }
}

}  // namespace

void AFXAPI DDX_CBString(CDataExchange* dx, int id, CString& value) { ExchangeComboString(dx, id, value, CB_SELECTSTRING); }
void AFXAPI DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  ExchangeComboString(dx, id, value, CB_FINDSTRINGEXACT);
}

void AFXAPI DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessageW(control, LB_GETCURSEL, 0, 0));
  else ::SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    ::SendMessageW(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    return;
  }
  const LRESULT index = ::SendMessageW(control, LB_GETCURSEL, 0, 0);
  value.Empty();
  if (index == LB_ERR) return;
  const LRESULT length = ::SendMessageW(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  std::wstring buffer(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
  ::SendMessageW(control, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  value = buffer.c_str();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  CheckRange(dx, value, minimum, maximum, L"Please enter an integer between %d and %d.");
}
void AFXAPI DDV_MinMaxLong(CDataExchange* dx, long value, long minimum, long maximum) {
  CheckRange(dx, value, minimum, maximum, L"Please enter an integer between %ld and %ld.");
}
void AFXAPI DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  CheckRange(dx, value, minimum, maximum, L"Please enter an integer between %u and %u.");
}
void AFXAPI DDV_MinMaxDWord(CDataExchange* dx, DWORD value, DWORD minimum, DWORD maximum) {
  CheckRange(dx, value, minimum, maximum, L"Please enter an integer between %u and %u.");
}
void AFXAPI DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum) {
  CheckRange(dx, value, minimum, maximum, L"Please enter a number between %g and %g.");
}
void AFXAPI DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minimum, float maximum) {
  CheckRange(dx, static_cast<double>(value), static_cast<double>(minimum), static_cast<double>(maximum),
             L"Please enter a number between %g and %g.");
}

void AFXAPI DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() > count) Refuse(dx, vx::FormatWide(L"Enter no more than %d characters.", count));
    return;
  }
  if (dx->m_idLastControl != 0 && dx->m_bEditLastControl) {
    HWND control = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl);
    ::SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
  }
}
