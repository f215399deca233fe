#pragma once
// The stamp dialogs' edits that check their text when they lose the focus:
// numbers (offsets, text height) and writable file paths (settings file,
// plot log). A refused text is replaced by the last accepted one.
#include "mfc/controls_basic.h"
#include "mfc/cstring.h"

class VxPlotStampEdit : public CEdit {
  DECLARE_DYNAMIC(VxPlotStampEdit)

 public:
  // Checks `text`; on acceptance the edit shows and remembers its final form.
  virtual BOOL Validate(const wchar_t* text) = 0;
  // Validate on the window text, unless validation is off. Off while it runs,
  // so that a message box taking the focus does not check a second time.
  BOOL ValidateNow();
  void SetValidation(bool on) { m_validate = on ? 1 : 0; }
  const CString& RememberedText() const { return m_remembered; }
  // The remembered and the shown text.
  void SetRememberedText(const CString& text);

 protected:
  afx_msg void OnKillFocus(CWnd* newWindow);
  // Shows the remembered text again, selected, with the focus.
  void Restore();

  CString m_remembered;
  int m_validate = 1;

  DECLARE_MESSAGE_MAP()
};

class VxPlotNumEdit : public VxPlotStampEdit {
 public:
  // Shows the value cut (not rounded) to four decimals; the value is kept whole.
  void SetValue(double value);
  double Value() const { return m_value; }
  // "%0.4f" of the value cut toward zero; a hair of tolerance keeps 2.3 from
  // showing as 2.2999.
  static CString FormatValue(double value);

 protected:
  // The number of `text`, or false. Text still showing the kept value gives
  // the kept value, so that OK does not cut it.
  bool ParseNumber(const wchar_t* text, double& value) const;
  // Takes the number (above 0.0001 when `positive`), or tells why not and
  // shows the last accepted text again.
  BOOL Accept(const wchar_t* text, bool positive);

  double m_value = 0;
};

// Any number (offsets).
class VxPlotSkewingEdit : public VxPlotNumEdit {
 public:
  BOOL Validate(const wchar_t* text) override;
};

// A number above 0.0001 (text height).
class VxPlotFontHeightEdit : public VxPlotNumEdit {
 public:
  BOOL Validate(const wchar_t* text) override;
};

// A file that can be written. An accepted path is stored in full: a bare
// name goes to the current folder when that is writable, else to the
// application data folder. A refused path whose folder does not exist gives
// way to `fallbackName` when there is one, else to the remembered text.
class VxPlotPathEdit : public VxPlotStampEdit {
 public:
  explicit VxPlotPathEdit(CString fallbackName = CString()) : m_fallbackName(std::move(fallbackName)) {}
  BOOL Validate(const wchar_t* text) override;
  static CString ResolvePath(const CString& text);

 private:
  CString m_fallbackName;
};
