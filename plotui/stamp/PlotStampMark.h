#pragma once
// The plot stamp settings: what is stamped on a plotted sheet, where and how,
// the plot log, and the .pss file the settings come from. Every user of the
// stamp works on its own instance; LoadSettings is the one way in to the
// settings file.
#include <map>
#include <string>

#include "mfc/cstring.h"
#include "win32/gdi_objects.h"

enum StampCorner { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum StampOrientation { Vertical = 0, Horizontal = 1 };
enum StampUnits { Inches = 0, Millimetres = 1, Pixels = 2 };

class VxPlotStampMark {
 public:
  VxPlotStampMark();
  virtual ~VxPlotStampMark();
  VxPlotStampMark(const VxPlotStampMark&) = default;
  VxPlotStampMark& operator=(const VxPlotStampMark&) = default;

  // Every field back to its default except legacyPendingText.
  void ResetToDefaults();
  // Finds, reads or creates the settings file: 5100 when the settings may be
  // used, 5000 when the user declined to create a file, -5002 when the file
  // dialog was cancelled, -5001 on failure.
  int LoadSettings(bool quiet, bool create);
  // The value stored for `name` (exact, case-sensitive), else empty.
  CString FindUserFieldValue(const CString& name) const;

  // The .pss file at settingsPath. A read that fails after the file was
  // opened leaves the defaults; one that cannot open it changes nothing.
  bool ReadPssFile();
  bool WritePssFile();
  // The older text form: the whole file, its text, and one %TOKEN%.
  bool ReadLegacyPssText();
  bool ParseLegacyText(const CString& text);
  bool ParseLegacyToken(const CString& token);

  CString legacyPendingText;
  int legacyComboMode = 0;
  int legacyField1Kind = 0;
  int legacyField2Kind = 0;
  int drawingNameOn = 0;
  int deviceNameOn = 0;
  int layoutNameOn = 0;
  int paperSizeOn = 0;
  int dateTimeOn = 0;
  int plotScaleOn = 0;
  int loginNameOn = 0;
  int singleLine = 0;
  int upsideDown = 0;
  int createLog = 1;
  int offsetFromPrintableArea = 1;
  int extraFlag1 = 0;
  int extraFlag2 = 0;
  double offsetXMm = 2.54;
  double offsetYMm = 2.54;
  double heightMm = 5.08;
  double offsetXIn = 0.1;
  double offsetYIn = 0.1;
  double heightIn = 0.2;
  double offsetXPx = 10.0;
  double offsetYPx = 10.0;
  double heightPx = 10.0;
  int corner = BottomLeft;
  int orientation = Horizontal;
  int units = Inches;
  std::map<CString, CString> userFields;
  CString userField1Name;
  CString userField2Name;
  CString userField1Value;
  CString userField2Value;
  CString settingsPath;
  CString logPath;
  LOGFONTW font{};

 private:
  // The binary form from the file's bytes into this (freshly reset) record;
  // throws PssReadError when the bytes end early or a string is unreadable.
  void ReadBinaryForm(const std::string& bytes);
  // The text form from the file's bytes (UTF-8 here for the ANSI code page),
  // with the unit fix-up.
  bool ReadLegacyBytes(const std::string& bytes);
  // Step 2 of LoadSettings on an existing file at settingsPath.
  int ReadExistingSettings(bool quiet, bool create);
};
