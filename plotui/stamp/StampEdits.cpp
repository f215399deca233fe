// The checked edits of the stamp dialogs.
#include "stamp/StampEdits.h"

#include <cfloat>
#include <cmath>

#include "frame/FileProbe.h"
#include "host/conversions.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/path_split.h"
#include "stamp/StampTexts.h"
#include "user/message_box_flags.h"
#include "win32/paths.h"

// Checks the text of the stamp dialogs' edits when they lose the focus. OnKillFocus calls
// ValidateNow, which hands the window text to the subclass's Validate; that either stores the
// final form through SetRememberedText or shows a message and calls Restore. Number edits keep the
// full value beside its four-decimal text, and SetValue sets the two together. Path edits complete
// the path first and then test whether the file can be opened or created.
IMPLEMENT_DYNAMIC(VxPlotStampEdit, CEdit)

BEGIN_MESSAGE_MAP(VxPlotStampEdit, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// Numbers this large are taken for a slip of the hand.
constexpr double kTooLarge = 1e15;
// The limit itself is refused too, since Accept tests with <=.
constexpr double kSmallestHeight = 0.0001;

void Warn(const StampText& text) { VxUiMessageBox(LoadModuleText(text), nullptr, MB_OK | MB_ICONWARNING); }

// Empty when the process has no current folder it can name.
CString CurrentFolder() {
  wchar_t folder[1024] = {};
  const DWORD length = GetCurrentDirectoryW(1024, folder);
  // When the buffer is too small the call returns the length it needs and no usable path, hence
  // the upper test.
  if (length == 0 || length >= 1024) return CString();
  CString text(folder);
  if (text.Right(1) != L"/") text += L"/";
  return text;
}

bool IsAbsolute(const CString& path) { return !path.IsEmpty() && (path[0] == L'/' || path[0] == L'\\'); }

}  // namespace

void VxPlotStampEdit::SetRememberedText(const CString& text) {
  m_remembered = text;
  if (GetSafeHwnd()) SetWindowText(text);
}

void VxPlotStampEdit::OnKillFocus(CWnd* newWindow) {
  CEdit::OnKillFocus(newWindow);
  ValidateNow();
}

BOOL VxPlotStampEdit::ValidateNow() {
  if (m_validate == 0 || !GetSafeHwnd()) return TRUE;
  const CString text = GetWindowText();
  m_validate = 0;
  const BOOL accepted = Validate(text);
  m_validate = 1;
  return accepted;
}

void VxPlotStampEdit::Restore() {
  SetWindowText(m_remembered);
  SetFocus();
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
}

CString VxPlotNumEdit::FormatValue(double value) {
  const double whole = std::trunc(value);
  const double part = value - whole;
  // Enough for the rounding of the cut, not enough to move a digit.
  const double tolerance = 1e-6 + std::abs(value) * 1e4 * 4 * DBL_EPSILON;
  // For 2.3 the part times 10000 comes out just below 3000; the tolerance lifts it over, and the
  // cut gives 3000 and "2.3000". 1.23456 gives 2345.6, cut to "1.2345". The tolerance takes the
  // sign of the part, so negative values mirror positive ones.
  const double tenThousandths = std::trunc(part * 10000 + std::copysign(tolerance, part));
  CString text;
  text.Format(L"%0.4f", tenThousandths / 10000 + whole);
  return text;
}

void VxPlotNumEdit::SetValue(double value) {
  m_value = value;
  SetRememberedText(FormatValue(value));
}

bool VxPlotNumEdit::ParseNumber(const wchar_t* text, double& value) const {
  // SetRememberedText can change the text without the value, so the kept value counts only if it
  // also formats to this text. An untouched "1.2345" then still yields 1.23456.
  if (m_remembered == text && FormatValue(m_value) == text) {
    value = m_value;
    return true;
  }
  return vxdbDisToF(text, 2, &value) == VXRT_NORM && std::isfinite(value);
}

BOOL VxPlotNumEdit::Accept(const wchar_t* text, bool positive) {
  double value = 0;
  const StampText* refusal = nullptr;
  if (!ParseNumber(text, value)) refusal = &stamptext::kNotNumber;
  else if (positive && value <= kSmallestHeight) refusal = &stamptext::kNotPositive;
  if (refusal) {
    Warn(*refusal);
    Restore();
    return FALSE;
  }
  // A huge number of either sign is not refused but replaced by 1.
  if (std::abs(value) >= kTooLarge) value = 1.0;
  SetValue(value);
  return TRUE;
}

BOOL VxPlotSkewingEdit::Validate(const wchar_t* text) { return Accept(text, false); }

BOOL VxPlotFontHeightEdit::Validate(const wchar_t* text) { return Accept(text, true); }

CString VxPlotPathEdit::ResolvePath(const CString& text) {
  if (IsAbsolute(text)) return text;
  OdString folder, file;
  vxutSplitPath(text, folder, file);
  const CString here = CurrentFolder();
  // Text with a folder part goes under the current folder without a test; only a bare name depends
  // on whether testplot.log can be opened or created there.
  if (!here.IsEmpty() && (!folder.isEmpty() || CanOpenOrCreateFile(here + L"testplot.log"))) return here + text;
  wchar_t appData[1024] = {};
  if (!vxutGetAppDataDir(appData, false, 1024)) return here + text;
  CString base(appData);
  if (base.Right(1) != L"/" && base.Right(1) != L"\\") base += L"/";
  return base + text;
}

BOOL VxPlotPathEdit::Validate(const wchar_t* text) {
  const CString path = ResolvePath(CString(text).Trim());
  // Empty text usually resolves to the bare folder, which the directory test refuses.
  if (!path.IsEmpty() && !PathIsDirectoryW(path) && CanOpenOrCreateFile(path)) {
    SetRememberedText(path);
    return TRUE;
  }
  VxUiMessageBox(LoadModuleText(stamptext::kInvalidPath), nullptr, MB_OK);
  OdString folder, file;
  vxutSplitPath(text, folder, file);
  if (!folder.isEmpty() && !PathFileExistsW(folder.c_str()) && !m_fallbackName.IsEmpty())
    m_remembered = m_fallbackName;
  // Restore shows m_remembered, so the fallback name has to be stored before this call.
  Restore();
  return FALSE;
}
