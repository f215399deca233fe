/*
 * Cuts the inherited page setup dialog down to a few controls and lays them out in code.
 * Initialisation lets the base class set the dialog up, hides the controls in kHidden, moves the
 * remaining ones to computed positions, and then selects the plotter that belongs to
 * m_nOutputType. That member has to be set before the dialog starts, because it is read only
 * during initialisation. Editing and data exchange stay with the base class, and the OK button is
 * mapped to OnOkButton, which this class does not define itself.
 */
#include "pagesetup/PageSetupOverrideDlg.h"

#include <algorithm>

#include "host/ui/dpi.h"
#include "mfc/dc.h"

IMPLEMENT_DYNAMIC(CVxPageSetupOverrideDlg, CVxPlotPageSetupDlg)

using namespace pagesetup;

BEGIN_MESSAGE_MAP(CVxPageSetupOverrideDlg, CVxPlotPageSetupDlg)
  ON_BN_CLICKED(kOk, &CVxPageSetupOverrideDlg::OnOkButton)
END_MESSAGE_MAP()

namespace {

// Group boxes and labels of the template that the override places or hides.
enum OverrideControl : int {
  kPaperGroup = 1039,
  kStyleGroup = 1003,
  kOrientationGroup = 1034,
  kScaleGroup = 1052,
  kScaleLabelText = 1054,
};

// Hidden: the device and its texts, the page setup name, shade plot,
// quality and DPI, the options, the plot area and window, the offsets and
// centring, upside-down and Preview.
constexpr int kHidden[] = {1000, 1001, 642,  35126, 1013, 2025, 618,  630,   1014, 625,  1016, 626, 1017, 627,
                           646,  1009, 697,  647,   698,  614,  699,  628,   1028, 638,  639,  640, 641,  1041,
                           1042, 617,  634,  65536, 1050, 623,  648,  1051,  624,  635,  649,  633, 1075, 620,
                           // the transparency option came after the list above; its group is hidden too
                           945};

// Every design-pixel constant of the layout goes through here, while measured widths are already
// real pixels and must not be scaled again.
int D(int pixels) { return JwUiGetCtrlDPISize(pixels); }

}  // namespace

namespace pagesetupoverride {

// A null result makes OnInitDialog leave the device that the base class selected.
const wchar_t* OutputDevice(uint32_t outputType) {
  switch (outputType) {
    case kDwf: return L"DWF6 ePlot.pc3";
    case kDwfx: return L"DWFx ePlot (XPS Compatible).pc3";
    case kPdf: return L"DWG To PDF.pc3";
    default: return nullptr;
  }
}

}  // namespace pagesetupoverride

CVxPageSetupOverrideDlg::CVxPageSetupOverrideDlg() : CVxPlotPageSetupDlg(kPageSetupTemplate, nullptr) {}

CVxPageSetupOverrideDlg::~CVxPageSetupOverrideDlg() = default;

void CVxPageSetupOverrideDlg::DoDataExchange(CDataExchange* dx) { CVxPlotPageSetupDlg::DoDataExchange(dx); }

// The base call comes first because the code below needs existing controls and a filled device
// list. Hiding comes before arranging because ArrangeControls shows whatever it places.
BOOL CVxPageSetupOverrideDlg::OnInitDialog() {
  CVxPlotPageSetupDlg::OnInitDialog();
  SetWindowText(UiText(20900, L"Page Setup Override"));
  HideUnusedControls();
  ArrangeControls();
  if (const wchar_t* device = pagesetupoverride::OutputDevice(m_nOutputType); device && m_cbDevice.GetSafeHwnd()) {
    const int found = m_cbDevice.FindStringExact(-1, device);
    if (found != CB_ERR) {
      m_cbDevice.SetCurSel(found);
      // SetCurSel sends no change notification, so the handler is called by hand; without it the
      // list would show the new device while the rest of the dialog still followed the old one.
      OnDeviceChanged();
    }
  }
  return TRUE;
}

void CVxPageSetupOverrideDlg::HideUnusedControls() {
  for (int id : kHidden)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

void CVxPageSetupOverrideDlg::ArrangeControls() {
  // The width a control needs: its own, or its text's when that is wider.
  auto textWidth = [this](int id, int fallback) {
    CWnd* control = GetDlgItem(id);
    if (!control) return fallback;
    CRect rect;
    control->GetWindowRect(&rect);
    CString text;
    control->GetWindowText(text);
    CClientDC dc(control);
    // The text is measured in the control's own font, and the earlier font is put back before the
    // device context goes away.
    CFont* previous = dc.SelectObject(control->GetFont());
    const int extent = dc.GetTextExtent(text).cx;
    dc.SelectObject(previous);
    return std::max<int>(rect.Width(), extent);
  };
  auto windowWidth = [this](int id, int fallback) {
    CWnd* control = GetDlgItem(id);
    if (!control) return fallback;
    CRect rect;
    control->GetWindowRect(&rect);
    return static_cast<int>(rect.Width());
  };
  const int a = textWidth(kStyleGroup, 252);
  const int b = textWidth(kScaleLabelText, 58);
  const int e = windowWidth(kPaperUnitsEdit, 61);
  int u = 86;
  if (m_cbUnits.GetSafeHwnd()) {
    u = windowWidth(kUnits, 86);
    CClientDC dc(&m_cbUnits);
    CFont* previous = dc.SelectObject(m_cbUnits.GetFont());
    for (int i = 0; i < m_cbUnits.GetCount(); ++i) {
      CString entry;
      m_cbUnits.GetLBText(i, entry);
      // The units box must fit its longest entry, so a long translation widens the whole scale
      // column.
      u = std::max<int>(u, dc.GetTextExtent(entry).cx);
    }
    dc.SelectObject(previous);
  }
  // R is the width of the scale group: the larger of its widest row and its caption. With the
  // fallback widths and no DPI scaling the row is 12+5+58+5+61+5+86+12+14 = 258, which beats 226.
  const int R = std::max(D(12) + D(5) + b + D(5) + e + D(5) + u + D(12) + textWidth(kScaleUnitsTip, 14),
                         textWidth(kScaleGroup, 226));
  // With a = 252 and R = 258, unscaled, the dialog becomes 20+8+252+10+258+10+180 = 738 wide and
  // 305 high.
  SetWindowPos(nullptr, 0, 0, 2 * D(10) + D(8) + a + D(10) + R + D(10) + D(180), D(305),
               SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow();

  const int x0 = D(10), y0 = D(10);
  // W is the right edge of the paper and scale groups, and xr the left edge of the scale group, so
  // W - xr is exactly R. In the same example W = 518 and xr = 260.
  const int W = D(8) + R + a;
  const int xr = D(8) + a;
  // Unscaled, y1 = 70, y2 = 155 and yb = 233. The style group ends at 145, ten above the
  // orientation group, which ends at 233 together with the scale group and the preview.
  const int y1 = y0 + D(50) + D(10);
  const int y2 = y0 + D(50) + D(85) + D(10);
  const int yb = y0 + D(50) + D(85) + D(88);
  // Size -1: unchanged.
  auto place = [this](int id, int x, int y, int width = -1, int height = -1) {
    CWnd* control = GetDlgItem(id);
    if (!control) return;
    CRect rect;
    // GetWindowRect gives screen coordinates, so only the size is taken from it; x and y are
    // client coordinates of the dialog.
    control->GetWindowRect(&rect);
    control->MoveWindow(x, y, width < 0 ? rect.Width() : width, height < 0 ? rect.Height() : height);
    control->ShowWindow(SW_SHOW);
  };
  place(kPaperGroup, x0, y0, W - x0, D(50));
  place(kPaper, x0 + D(12), y0 + D(20), W - x0 - D(24), D(20));
  place(kStyleGroup, x0, y1, a - x0, D(85) - D(10));
  place(kPlotStyleTable, x0 + D(12), y1 + D(30), D(100), D(23));
  place(kEditStyleTable, x0 + D(120), y1 + D(28));
  place(kOrientationGroup, x0, y2, a - x0, D(88) - D(10));
  place(kPortrait, x0 + D(12), y2 + D(26));
  place(kLandscape, x0 + D(12), y2 + D(50));
  place(kOrientationIcon, x0 + D(125), y2 + D(30));
  place(kScaleGroup, xr, y1, W - xr, yb - y1);
  place(kFitToPaper, xr + D(12), y1 + D(20));
  place(kScaleLabelText, xr + D(12), y1 + D(50));
  place(kStdScale, xr + D(10) + D(5) + b, y1 + D(46), u + D(5) + e, D(250));
  place(kPaperUnitsEdit, xr + D(64) + D(10), y1 + D(73));
  place(kUnits, xr + D(64) + D(10) + D(5) + e, y1 + D(73));
  place(kScaleUnitsTip, xr + D(64) + D(10) + D(5) + D(5) + e + u, y1 + D(77));
  place(kDrawingUnitsEdit, xr + D(64) + D(10), y1 + D(103));
  place(kScaleLabel, xr + D(64) + D(10) + D(5) + e, y1 + D(107));
  place(kScaleLineweights, xr + D(64) + D(10), y1 + D(133));
  place(kPreviewPicture, W + D(10), y0, D(190) - D(10), yb - y0);
  // The three buttons are set from the right edge of the preview picture. For W = 518 they start
  // at 441, 537 and 633, and the last one ends at 708 like the picture.
  place(kOk, W + D(190) - D(75) - D(192), yb + D(10), D(75), D(31) - D(10));
  place(kCancel, W + D(190) - D(75) - D(96), yb + D(10), D(75), D(31) - D(10));
  place(kHelp, W + D(190) - D(75), yb + D(10), D(75), D(31) - D(10));
}
