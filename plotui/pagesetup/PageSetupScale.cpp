// The Page Setup dialog's scale, fit, centring, offset and orientation
// controls, and the refresh of every control from the working record that
// all groups end their changes with.
#include "pagesetup/PageSetupDlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/HostServices.h"
#include "frame/PlotUiResource.h"
#include "frame/RealText.h"
#include "host/resbuf.h"
#include "host/sysvars.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "win32/cursors.h"

using namespace pagesetup;

namespace {

// The record keeps its offsets in millimetres whatever unit the dialog shows. The inch display
// divides by this and TakeOffsetEdit multiplies by it: 12.7 in the record shows as 0.5, and a
// typed 0.5 is stored as 12.7.
constexpr double kMillimetresPerInch = 25.4;
constexpr int32_t kUnitsInches = 0;
constexpr int32_t kUnitsMillimetres = 1;
constexpr int32_t kUnitsPixels = 2;

// Rotations 1 and 3 are quarter turns and exchange the paper's axes. Rotation 2 is upside down and
// leaves the axes where they are.
bool IsTurned(const PlotLayout& record) { return record.plotRotation == 1 || record.plotRotation == 3; }
bool IsTallPaper(const PlotLayout& record) { return record.plotpaperHeight >= record.plotpaperWidth; }
// Type 0 has two meanings: with the standard flag set the plot is fitted to the paper, without it
// the scale is a custom one. Code that writes one of the two fields has to write the other as
// well.
bool IsFitting(const PlotLayout& record) { return record.plotUseStandard && record.plotstdScaleType == 0; }

// "PlotOffset" 1: the offsets shown and typed are measured from the paper's
// edge, while the record keeps them from the printable area's corner.
bool OffsetsFromPaperEdge() {
  resbuf value;
  // A variable that cannot be read counts as 0, so the offsets are then taken from the printable
  // area's corner.
  if (vxedGetVar(L"PlotOffset", &value) != VXRT_NORM) return false;
  int offset = 0;
  if (value.restype == VXRT_SHORT) offset = value.resval.rint;
  else if (value.restype == VXRT_LONG) offset = value.resval.rlong;
  vxutFreeRbValue(&value);
  return offset == 1;
}

// Relative difference below 1e-5; a zero reference matches nothing.
bool NearlyEqual(double value, double reference) {
  // The zero test keeps the division below defined. Against a reference of 1, the value 1.000005
  // matches (difference 0.000005) and 1.0001 does not.
  if (reference == 0 || !std::isfinite(reference)) return false;
  return std::fabs(1.0 - value / reference) < 1e-5;
}

void EnableItem(CWnd& dialog, int id, bool enable) {
  if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable);
}

void ShowItem(CWnd& dialog, int id, bool show) {
  if (CWnd* item = dialog.GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The orientation icon for a rotation on a tall or a wide sheet.
int OrientationIcon(int rotation, bool wide) {
  switch (rotation) {
    case 1: return wide ? 665 : 663;
    case 2: return wide ? 696 : 662;
    case 3: return wide ? 666 : 664;
    default: return wide ? 695 : 661;
  }
}

}  // namespace

bool CVxPlotPageSetupDlg::PaperListHasSelection() const {
  // The scale list, the fit and centring boxes and the orientation buttons recalculate the layout
  // when a paper is selected. Without one they call UpdateControls(0), which still refreshes the
  // quality list and the enabled states.
  return m_cbPaper.GetSafeHwnd() && m_cbPaper.GetCurSel() >= 0;
}

// --- refresh ---

void CVxPlotPageSetupDlg::UpdateControls(UINT mask) {
  // The mask picks which groups are rewritten from the record. The quality selection and the
  // control states are brought up to date on every call, whatever the mask.
  PlotLayoutEx& record = m_plotLayout;
  if (mask & plotmask::kOrigin) {
    UpdateOffsetTexts();
    CheckDlgButton(kCenterPlot, record.plotCentered ? BST_CHECKED : BST_UNCHECKED);
  }
  if (mask & plotmask::kScale) {
    // The formatted texts are kept in members as well as shown. TakeScaleEdit compares the edit
    // with them to tell a typed value from one that was just passed through.
    m_strPaperUnits = FormatRealText(record.plotnumerator, 4, true, true, 4);
    m_strDrawingUnits = FormatRealText(record.plotdenominator, 4, true, true, 4);
    if (m_cbStdScale.GetSafeHwnd()) {
      // Entry 0 is the user-defined scale, so the search starts at 1 and a scale without a match
      // falls back to 0. Paper and drawing units are compared separately, not as a ratio: a record
      // of 2 and 4 does not select an entry of 1 and 2.
      int match = 0;
      const int count = std::min<int>(m_cbStdScale.GetCount(), static_cast<int>(m_stdScales.size()));
      for (int i = 1; i < count; ++i) {
        const StandardPlotScale& entry = m_stdScales[static_cast<unsigned>(i)];
        if (NearlyEqual(entry.drawing, record.plotdenominator) && NearlyEqual(entry.paper, record.plotnumerator)) {
          match = i;
          break;
        }
      }
      m_cbStdScale.SetCurSel(match);
    }
    SetDlgItemText(kPaperUnitsEdit, m_strPaperUnits);
    SetDlgItemText(kDrawingUnitsEdit, m_strDrawingUnits);
    CheckDlgButton(kFitToPaper, record.plotArea != kAreaLayout && IsFitting(record) ? BST_CHECKED : BST_UNCHECKED);
  }
  if (mask & plotmask::kRotation) {
    // On a tall sheet portrait means no quarter turn, on a wide sheet landscape.
    const bool tall = IsTallPaper(record);
    const bool turned = IsTurned(record);
    // Shape and turn cancel each other out. A tall sheet with rotation 1 gives true != true, so
    // landscape; a wide sheet with rotation 1 gives false != true, so portrait.
    // OnOrientationChanged does the reverse and has to stay in step.
    const bool portrait = tall != turned;
    CheckDlgButton(kPortrait, portrait ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kLandscape, portrait ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kUpsideDown, record.plotRotation == 2 || record.plotRotation == 3 ? BST_CHECKED : BST_UNCHECKED);
  }
  if (mask & plotmask::kStyles) {
    CheckDlgButton(kPlotWithStyles, record.plotStyles ? BST_CHECKED : BST_UNCHECKED);
    if (m_cbPlotStyleTable.GetSafeHwnd()) {
      if (!record.plotCurrentSheet.isEmpty()) m_cbPlotStyleTable.SelectString(-1, record.plotCurrentSheet.c_str());
      else m_cbPlotStyleTable.SetCurSel(0);
    }
  }
  if (m_cbQuality.GetSafeHwnd()) {
    int wanted = 0;
    for (int i = 0, count = m_cbQuality.GetCount(); i < count; ++i) {
      if (m_cbQuality.GetItemData(i) == static_cast<DWORD_PTR>(record.plotshadePlotResLevel)) {
        wanted = i;
        break;
      }
    }
    if (m_cbQuality.GetCurSel() != wanted) m_cbQuality.SetCurSel(wanted);
  }
  // This comes after the quality selection because UpdateStyleControlStates, called from here,
  // empties that selection for a legacy shade plot in model space. In the other order the loop
  // above would fill it again.
  UpdateControlStates();
}

void CVxPlotPageSetupDlg::UpdateOffsetTexts() {
  const PlotLayoutEx& record = m_plotLayout;
  double x = record.plotOrginX;
  double y = record.plotOrginY;
  // The margin is added first, then the axes are exchanged, then the unit is converted;
  // TakeOffsetEdit undoes these steps in reverse. With offsets 10 and 20, margins 5 and 7 and a
  // quarter turn, the sums are 15 and 27, and the X edit shows 27, the Y edit 15.
  if (OffsetsFromPaperEdge()) {
    x += record.plotPaperMarginsxmin;
    y += record.plotPaperMarginsymin;
  }
  // The edits follow the paper's axes as the plot is turned on it.
  if (IsTurned(record)) std::swap(x, y);
  int precision = 2;
  if (record.plotPaperUnits == kUnitsInches) {
    x /= kMillimetresPerInch;
    y /= kMillimetresPerInch;
    precision = 6;
  } else if (record.plotPaperUnits == kUnitsPixels) {
    precision = 0;
  }
  m_strOffsetX = FormatRealText(x, precision, false, true, 10);
  m_strOffsetY = FormatRealText(y, precision, false, true, 10);
  SetDlgItemText(kOffsetX, m_strOffsetX);
  SetDlgItemText(kOffsetY, m_strOffsetY);
}

void CVxPlotPageSetupDlg::UpdateControlStates() {
  PlotLayoutEx& record = m_plotLayout;

  // Units: pixels only ever come from the device, so the list cannot leave them.
  if (m_cbUnits.GetSafeHwnd()) {
    // Building the list afresh also removes the pixel entry that an earlier pass may have added,
    // so it does not linger once the record is back in millimetres or inches.
    m_cbUnits.ResetContent();
    FillUnitsList();
    CString unitText;
    if (record.plotPaperUnits == kUnitsMillimetres) {
      m_cbUnits.SetCurSel(1);
      m_cbUnits.EnableWindow(TRUE);
      unitText = UiText(20674, L"Millimeters");
    } else if (record.plotPaperUnits == kUnitsPixels) {
      const CString pixels = UiText(20618, L"Pixels");
      m_cbUnits.AddString(pixels);
      m_cbUnits.SelectString(-1, pixels);
      m_cbUnits.EnableWindow(FALSE);
      unitText = pixels;
    } else {
      m_cbUnits.SetCurSel(0);
      m_cbUnits.EnableWindow(TRUE);
      unitText = UiText(20675, L"Inches");
    }
    SetDlgItemText(kOffsetXUnits, unitText);
    SetDlgItemText(kOffsetYUnits, unitText);
  }

  // Fit and centring mean nothing for a layout, which is plotted as laid out.
  if (record.plotArea == kAreaLayout) {
    EnableItem(*this, kFitToPaper, false);
    EnableItem(*this, kCenterPlot, false);
    for (int id : {kStdScale, kPaperUnitsEdit, kDrawingUnitsEdit, kOffsetX, kOffsetY, kScaleLabel, kOffsetXUnits,
                   kOffsetYUnits})
      EnableItem(*this, id, true);
  } else {
    EnableItem(*this, kFitToPaper, true);
    EnableItem(*this, kCenterPlot, true);
    const bool fitting = IsFitting(record);
    // While the plot is fitted the scale is not the user's to type, and while it is centred the
    // same goes for the offsets. Each group is therefore locked by its own flag, independently of
    // the other.
    for (int id : {kStdScale, kPaperUnitsEdit, kDrawingUnitsEdit, kScaleLabel}) EnableItem(*this, id, !fitting);
    for (int id : {kOffsetX, kOffsetY, kOffsetXUnits, kOffsetYUnits})
      EnableItem(*this, id, !record.plotCentered);
  }

  ShowItem(*this, kWindowButton, record.plotArea == kAreaWindow);
  ShowItem(*this, kView, record.plotArea == kAreaView);
  EnableItem(*this, kView, record.plotArea == kAreaView);

  // A table listed as missing has no file to edit. When the record's table was found,
  // m_strMissingStyleTable is empty and any named table passes the comparison.
  EnableItem(*this, kEditStyleTable,
             !record.plotCurrentSheet.isEmpty() && record.plotCurrentSheet != m_strMissingStyleTable);

  UpdateStyleControlStates();

  if (CWnd* icon = GetDlgItem(kOrientationIcon)) {
    // A square sheet is not wide here, which agrees with IsTallPaper counting it as tall. The two
    // tests must agree, or the icon would contradict the portrait and landscape buttons.
    const bool wide = record.plotpaperWidth > record.plotpaperHeight;
    HICON shown =
        ::LoadIconW(GetPlotUiResourceModule(), MAKEINTRESOURCEW(OrientationIcon(record.plotRotation, wide)));
    HICON previous = reinterpret_cast<HICON>(icon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(shown)));
    // Every refresh loads the icon again; the one it replaces is ours.
    if (previous && previous != shown) ::DestroyIcon(previous);
  }

  VxPlotMivoService* mivo = GetPlotMivoService();
  EnableItem(*this, kPreviewButton, m_nSetupMode == 0 && mivo && mivo->hasPlotDevice(record));

  if (m_paperPreview.GetSafeHwnd()) {
    m_paperPreview.Refresh();
    if (m_toolTip.GetSafeHwnd()) {
      // The tool is removed and added again so that its text is the one that belongs to the
      // refreshed preview.
      m_toolTip.DelTool(&m_paperPreview);
      m_toolTip.AddTool(&m_paperPreview, m_paperPreview.GetToolTipText());
    }
  }
}

// --- scale ---

void CVxPlotPageSetupDlg::FillStdScaleList() {
  if (m_cbStdScale.GetSafeHwnd()) m_cbStdScale.ResetContent();
  // The array and the list box share their indexes: entry 0 is the user-defined scale with the
  // record's values at the time of filling, and the service's scales follow. UpdateControls and
  // OnStdScaleChanged use a list position directly as an array index, so the box must not sort its
  // entries.
  m_stdScales.clear();
  if (MivoPlotScaleService* scales = GetPlotScaleService()) scales->getStandardScaleNames(m_stdScales);
  StandardPlotScale custom;
  custom.type = 0;
  custom.name = OdString(static_cast<LPCWSTR>(UiText(20673, L"User define")));
  custom.paper = m_plotLayout.plotnumerator;
  custom.drawing = m_plotLayout.plotdenominator;
  m_stdScales.insertAt(0, custom);
  if (!m_cbStdScale.GetSafeHwnd()) return;
  for (const StandardPlotScale& entry : m_stdScales) m_cbStdScale.AddString(entry.name.c_str());
}

void CVxPlotPageSetupDlg::OnStdScaleChanged() {
  PlotLayoutEx& record = m_plotLayout;
  const int index = m_cbStdScale.GetCurSel();
  if (index < 0) return;
  if (index != 0) {
    double paper = 0;
    double drawing = 0;
    MivoPlotScaleService* scales = GetPlotScaleService();
    // The record changes only when both parts are positive, which also keeps the division below
    // away from zero. A choice of 1 to 50 gives a scale of 0.02; when the lookup fails the record
    // keeps the scale it had.
    if (scales && scales->getStandardScale(paper, drawing, index, m_stdScales) && paper > 0 && drawing > 0) {
      record.plotnumerator = paper;
      record.plotdenominator = drawing;
      record.plostdScale = paper / drawing;
    }
  }
  if (PaperListHasSelection()) UpdateControls(RecalcPlotLayout(record, plotmask::kScale) | plotmask::kScale);
  else UpdateControls(0);
  // The refresh may have chosen the entry matching the record; the user's
  // choice stays shown.
  m_cbStdScale.SetCurSel(index);
  // The user-defined entry gives way to a standard one with exactly the record's two values. With
  // 1 and 50 in the record, choosing entry 0 ends on the 1 to 50 entry if the list has one.
  // Setting the selection in code sends no change notification, so this handler does not run
  // again.
  if (m_cbStdScale.GetCurSel() == 0) {
    for (unsigned i = 1; i < m_stdScales.size(); ++i) {
      if (m_stdScales[i].paper == record.plotnumerator && m_stdScales[i].drawing == record.plotdenominator) {
        m_cbStdScale.SetCurSel(static_cast<int>(i));
        break;
      }
    }
  }
  CheckModified(plotmask::kScale);
}

void CVxPlotPageSetupDlg::TakeScaleEdit(int editId) {
  const bool paperUnits = editId == kPaperUnitsEdit;
  // Leaving an edit whose text is unchanged must do nothing. Otherwise tabbing through it would
  // turn a standard scale into a custom one and replace the record's value with the displayed
  // text.
  if (!ShouldValidateEdit() || GetItemText(editId) == (paperUnits ? m_strPaperUnits : m_strDrawingUnits)) return;
  double value = 0;
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negative ones.
  if (!ParseEditNumber(editId, -1, value) || !(value > 0)) {
    RefuseEdit(editId, UiText(20676, L"Please enter a positive real or fractional number."));
    return;
  }
  PlotLayoutEx& record = m_plotLayout;
  (paperUnits ? record.plotnumerator : record.plotdenominator) = value;
  // A typed scale is a custom one.
  record.plotUseStandard = false;
  record.plotstdScaleType = 0;
  record.plostdScale = record.plotnumerator / record.plotdenominator;
  UpdateControls(RecalcPlotLayout(record, plotmask::kScale) | plotmask::kScale);
  CheckModified(plotmask::kScale);
}

void CVxPlotPageSetupDlg::OnPaperUnitsKillFocus() { TakeScaleEdit(kPaperUnitsEdit); }
void CVxPlotPageSetupDlg::OnDrawingUnitsKillFocus() { TakeScaleEdit(kDrawingUnitsEdit); }

// --- boxes ---

void CVxPlotPageSetupDlg::OnFitToPaper() {
  m_plotLayout.plotstdScaleType = 0;
  // Clearing the box leaves type 0 with the flag off, which is a custom scale that starts from the
  // two parts the record already holds.
  m_plotLayout.plotUseStandard = IsDlgButtonChecked(kFitToPaper) == BST_CHECKED;
  if (PaperListHasSelection()) UpdateControls(RecalcPlotLayout(m_plotLayout, plotmask::kScale));
  else UpdateControls(0);
  CheckModified(plotmask::kStandardScale);
}

void CVxPlotPageSetupDlg::OnCenterPlot() {
  m_plotLayout.plotCentered = IsDlgButtonChecked(kCenterPlot) == BST_CHECKED;
  if (PaperListHasSelection()) UpdateControls(RecalcPlotLayout(m_plotLayout, plotmask::kCentring));
  else UpdateControls(0);
  CheckModified(plotmask::kCentring);
}

void CVxPlotPageSetupDlg::OnScaleLineweights() {
  m_plotLayout.plotscaleLineweights = IsDlgButtonChecked(kScaleLineweights) == BST_CHECKED;
  CheckModified(plotmask::kScale);
}

// --- orientation ---

void CVxPlotPageSetupDlg::OnOrientationChanged() {
  PlotLayoutEx& record = m_plotLayout;
  // The button that means "not turned" depends on the sheet's shape.
  const int upright = IsTallPaper(record) ? kPortrait : kLandscape;
  // The quarter turn gives 0 or 1 and the half turn adds 2. Landscape and upside down on a tall
  // sheet give 1 + 2 = 3; landscape alone on a wide sheet gives 0.
  int rotation = IsDlgButtonChecked(upright) == BST_CHECKED ? 0 : 1;
  if (IsDlgButtonChecked(kUpsideDown) == BST_CHECKED) rotation += 2;
  record.plotRotation = rotation;
  // The offsets are always redrawn here, because a quarter turn changes which record offset each
  // edit shows.
  if (PaperListHasSelection()) UpdateControls(RecalcPlotLayout(record, plotmask::kRotation) | plotmask::kOrigin);
  else UpdateControls(0);
  CheckModified(plotmask::kRotation);
}

// --- offsets ---

void CVxPlotPageSetupDlg::TakeOffsetEdit(int editId) {
  const bool xEdit = editId == kOffsetX;
  if (!ShouldValidateEdit() || GetItemText(editId) == (xEdit ? m_strOffsetX : m_strOffsetY)) return;
  double typed = 0;
  // Unlike the scale edits there is no test of the sign: zero and negative offsets are accepted as
  // long as the text can be read as a number.
  if (!ParseEditNumber(editId, 2, typed)) {
    RefuseEdit(editId, UiText(20677, L"Please enter a real or fractional number."));
    return;
  }
  PlotLayoutEx& record = m_plotLayout;
  const double value = record.plotPaperUnits == kUnitsInches ? typed * kMillimetresPerInch : typed;
  // With inches, offsets from the paper's edge and a left margin of 5, a typed X of 1 on an
  // unturned sheet is stored as 25.4 - 5 = 20.4. On a quarter-turned sheet the same edit sets
  // plotOrginY and subtracts the other margin.
  const bool fromEdge = OffsetsFromPaperEdge();
  // The edits follow the paper's axes: a quarter turn exchanges them.
  if (xEdit != IsTurned(record)) record.plotOrginX = fromEdge ? value - record.plotPaperMarginsxmin : value;
  else record.plotOrginY = fromEdge ? value - record.plotPaperMarginsymin : value;
  UpdateControls(RecalcPlotLayout(record, plotmask::kOrigin));
  CheckModified(plotmask::kOrigin);
}

void CVxPlotPageSetupDlg::OnOffsetXKillFocus() { TakeOffsetEdit(kOffsetX); }
void CVxPlotPageSetupDlg::OnOffsetYKillFocus() { TakeOffsetEdit(kOffsetY); }
