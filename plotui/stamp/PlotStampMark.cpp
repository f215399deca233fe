// VxPlotStampMark: construction, defaults and the user-defined fields.
#include "stamp/PlotStampMark.h"

// The member initialisers leave logPath empty and the font zeroed; this call gives a new record
// its log name and usable font.
VxPlotStampMark::VxPlotStampMark() { ResetToDefaults(); }

VxPlotStampMark::~VxPlotStampMark() = default;

// Every new field needs a line here as well as its initialiser in the class: a failed ReadPssFile
// resets a used record through this method.
void VxPlotStampMark::ResetToDefaults() {
  legacyComboMode = 0;
  legacyField1Kind = 0;
  legacyField2Kind = 0;
  drawingNameOn = deviceNameOn = layoutNameOn = paperSizeOn = 0;
  dateTimeOn = plotScaleOn = loginNameOn = 0;
  singleLine = 0;
  upsideDown = 0;
  createLog = 1;
  offsetFromPrintableArea = 1;
  extraFlag1 = extraFlag2 = 0;
  offsetXMm = offsetYMm = 2.54;
  heightMm = 5.08;
  offsetXIn = offsetYIn = 0.1;
  heightIn = 0.2;
  offsetXPx = offsetYPx = heightPx = 10.0;
  corner = BottomLeft;
  orientation = Horizontal;
  units = Inches;
  userFields.clear();
  userField1Name.Empty();
  userField2Name.Empty();
  userField1Value.Empty();
  userField2Value.Empty();
  settingsPath.Empty();
  logPath = L"plot.log";
  font = LOGFONTW{};
  // The font was zeroed just before, so a failed query leaves zeros and no remains of an earlier
  // font.
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), &font);
}

CString VxPlotStampMark::FindUserFieldValue(const CString& name) const {
  const auto found = userFields.find(name);
  return found == userFields.end() ? CString() : found->second;
}
