// The Plot dialog's data and start-up, the Page Setup operations it replaces,
// the copies, plot to file, the stamp settings button and the folding of the
// options panel.
#include "plot/PlotDlg.h"

#include "frame/HostServices.h"
#include "frame/PlotDialogOptions.h"
#include "frame/PlotUiResource.h"
#include "host/plot_host.h"
#include "host/result_codes.h"
#include "mfc/ddx.h"
#include "stamp/PlotStampCmd.h"
#include "win32/controls/updown.h"
#include "win32/gdi_objects.h"

IMPLEMENT_DYNAMIC(CVxPlotDlg, CVxPlotPageSetupDlg)

using namespace plotdlg;

BEGIN_MESSAGE_MAP(CVxPlotDlg, CVxPlotPageSetupDlg)
  ON_CBN_SELCHANGE(kPageSetupList, &CVxPlotDlg::OnPageSetupChanged)
  ON_EN_KILLFOCUS(kCopies, &CVxPlotDlg::OnCopiesKillFocus)
  ON_NOTIFY(UDN_DELTAPOS, kCopiesSpin, &CVxPlotDlg::OnCopiesSpin)
  ON_BN_CLICKED(kMoreLess, &CVxPlotDlg::OnMoreLess)
  ON_BN_CLICKED(kStampSettings, &CVxPlotDlg::OnStampSettings)
  ON_BN_CLICKED(kBackground, &CVxPlotDlg::OnBackgroundClicked)
  ON_BN_CLICKED(kPlotToFile, &CVxPlotDlg::OnPlotToFile)
  ON_BN_CLICKED(kStampOn, &CVxPlotDlg::OnStampOnClicked)
  ON_BN_CLICKED(kApplyToLayout, &CVxPlotDlg::OnApplyToLayout)
  ON_BN_CLICKED(kAddPageSetup, &CVxPlotDlg::OnAddPageSetup)
  ON_BN_CLICKED(pagesetup::kPreviewButton, &CVxPlotDlg::OnPreview)
  ON_BN_CLICKED(kOk, &CVxPlotDlg::OnOK)
END_MESSAGE_MAP()

namespace {

constexpr int kMinCopies = 1;
constexpr int kMaxCopies = 99;

int ClampCopies(int copies) { return copies < kMinCopies ? kMinCopies : copies > kMaxCopies ? kMaxCopies : copies; }

// A signed number at the start of the text; 0 for text that is none.
int LeadingNumber(const CString& text) {
  // Reads "  12abc" as 12, "-3" as -3 and "abc" as 0. The callers then clamp the result into 1 to
  // 99.
  const wchar_t* p = text.GetString();
  while (*p == L' ') ++p;
  bool negative = false;
  if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
  long long value = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    value = value * 10 + (*p - L'0');
    // Stopping here also keeps the value from overflowing, however many digits were typed.
    if (value > 1000000) break;  // far beyond 99: the clamp decides
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

CVxPlotDlg::CVxPlotDlg(CWnd* parent) : CVxPlotPageSetupDlg(pagesetup::kPlotTemplate, parent) {}

void CVxPlotDlg::DoDataExchange(CDataExchange* dx) {
  CVxPlotPageSetupDlg::DoDataExchange(dx);
  DDX_Control(dx, kPageSetupList, m_cbPageSetup);
  DDX_Text(dx, kCopies, m_nCopies);
  DDX_Control(dx, kMoreLess, m_btnMoreLess);
  DDX_Control(dx, kStampSettings, m_btnStampSettings);
}

BOOL CVxPlotDlg::OnInitDialog() {
  SetDialogName(L"PlotDlg");
  if (!CVxPlotPageSetupDlg::OnInitDialog() || !GetPlotSystemService() || !GetPlotMivoService()) return FALSE;
  // Stays set while the controls are filled below, and is cleared only once the start-up is
  // complete.
  m_bBusy = true;
  if (IsSettingsOnly()) {
    EnableItem(kCopies, false);
    EnableItem(kCopiesSpin, false);
  }
  // Starts disabled. CheckLayoutModified only ever enables the button, so this has to come before
  // the comparison at the end.
  EnableItem(kApplyToLayout, false);
  if (CWnd* spin = GetDlgItem(kCopiesSpin)) spin->SendMessage(UDM_SETRANGE32, kMinCopies, kMaxCopies);

  // A nonzero stored value means the panel starts folded; with nothing stored it starts open. This
  // must be known before the bitmap, the layout and the tooltip are set, as all three depend on
  // it.
  m_bCollapsed = GetDialogData(L"Expanded", 0) != 0 ? 1 : 0;
  SetButtonBitmap(m_btnMoreLess, m_bCollapsed ? L"BH_EXPAND" : L"BH_CONTRACT");

  UpdatePlotStampButton();
  ApplyCollapsedState();
  InitToolTips();
  SelectCurrentPageSetup();
  UpdateCaption();

  bool background = false;
  bool stamp = false;
  bool saveToLayout = true;
  LoadPlotDialogOptions(&background, &stamp, &saveToLayout);
  CheckItem(kSaveToLayout, saveToLayout);
  CheckItem(kStampOn, stamp);
  // Repeated because the stamp check box has only now received its stored state, which decides
  // whether the settings button shows.
  UpdatePlotStampButton();
  CheckItem(kBackground, background);

  // Needs a selected entry in the page setup list, so it follows SelectCurrentPageSetup; without
  // one it returns false and compares nothing.
  CheckLayoutModified(plotmask::kDevice | plotmask::kPlotArea | plotmask::kScale);
  m_bBusy = false;
  return TRUE;
}

// --- small control helpers ---

void CVxPlotDlg::EnableItem(int id, bool enable) {
  // A control missing from the template is passed over silently.
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}

void CVxPlotDlg::CheckItem(int id, bool checked) { CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }

bool CVxPlotDlg::IsItemChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

// --- caption ---

void CVxPlotDlg::UpdateCaption() {
  CString caption = UiText(20139, L"打印-");
  const OdString& layout = m_plotLayout.layoutName;
  // The model layout is recognised by its fixed name, without regard to case, and shown under its
  // translated name; other layouts appear under their own names.
  caption += layout.iCompare(L"Model") == 0 ? UiText(20140, L"模型") : CString(layout.c_str());
  SetWindowText(caption);
}

// --- replaced base operations ---

void CVxPlotDlg::UpdatePlotStampButton() {
  if (CWnd* button = GetDlgItem(kStampSettings)) button->ShowWindow(IsItemChecked(kStampOn) ? SW_SHOW : SW_HIDE);
}

void CVxPlotDlg::OnStampOnClicked() { UpdatePlotStampButton(); }

// Sets the plot-to-file box and the copies controls from the device. With reset false the box is
// left alone and only the copies follow the device, so a refresh can keep what the user ticked.
void CVxPlotDlg::UpdatePlotToFile(bool reset) {
  auto setPlotToFile = [&](bool checked, bool enabled) {
    if (!reset) return;
    CheckItem(kPlotToFile, checked);
    EnableItem(kPlotToFile, enabled);
  };
  auto enableCopies = [&](bool enable) {
    EnableItem(kCopies, enable);
    EnableItem(kCopiesSpin, enable);
  };
  // With the first entry of the device list, neither a file nor copies can be chosen.
  if (m_cbDevice.GetSafeHwnd() && m_cbDevice.GetCurSel() == 0) {
    setPlotToFile(false, false);
    enableCopies(false);
    return;
  }
  // A real port leaves the choice to the user, so the box stays enabled. Copies are offered only
  // when the plot goes to the device and the dialog is not limited to settings.
  if (!m_pc3File.isFilePort() && !m_pc3File.get_port().isEmpty()) {
    if (m_pc3File.isPlotToFile()) {
      setPlotToFile(true, true);
      enableCopies(false);
    } else {
      setPlotToFile(false, true);
      enableCopies(!IsSettingsOnly());
    }
    return;
  }
  // A file port, or none named: the plot can only go to a file.
  setPlotToFile(true, false);
  enableCopies(false);
}

// Refreshes the page setup list; the window's caption is set separately by UpdateCaption.
bool CVxPlotDlg::UpdateTitle() {
  FillPageSetupList(false);
  return true;
}

// The name is held both in the dialog and in the plot record, and the two are cleared together.
void CVxPlotDlg::ClearPageSetupName() {
  m_strPageSetupName.Empty();
  m_plotLayout.plotsettingName = OdString();
}

// Compares the masked settings with those of the chosen page setup and moves the list to its first
// entry when they differ. Setting the selection from code sends no CBN_SELCHANGE, so
// OnPageSetupChanged does not run and the edited settings stay.
bool CVxPlotDlg::CheckPageSetupModified(UINT mask) {
  const bool differs = ComparePlotSettings(mask, m_pageSetupLayout) != 0;
  if (differs && m_cbPageSetup.GetSafeHwnd()) m_cbPageSetup.SetCurSel(0);
  return differs;
}

// Compares with the layout's own settings. It can only turn the Apply button on: when the settings
// agree again, the button keeps its state.
bool CVxPlotDlg::CheckLayoutModified(UINT mask) {
  if (!m_cbPageSetup.GetSafeHwnd() || m_cbPageSetup.GetCurSel() < 0) return false;
  const bool differs = ComparePlotSettings(mask, m_layoutLayout) != 0;
  CWnd* apply = GetDlgItem(kApplyToLayout);
  if (differs && apply && !apply->IsWindowEnabled()) apply->EnableWindow(TRUE);
  return differs;
}

void CVxPlotDlg::InitBitmapButtons() {
  SetButtonBitmap(m_btnEditStyleTable, L"IDB_PLOT_STYLEEDIT");
  if (!m_btnStampSettings.GetSafeHwnd()) return;
  // Shown as drawn: this bitmap is not scaled to the screen.
  if (HBITMAP stamp = ::LoadBitmapW(GetPlotUiResourceModule(), L"IDB_PLOT_STAMPSETTINGS")) {
    HGDIOBJ previous = reinterpret_cast<HGDIOBJ>(
        m_btnStampSettings.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(stamp)));
    // BM_SETIMAGE hands back the bitmap it replaces, which the button does not free, so it is
    // deleted here unless it is the same one.
    if (previous && previous != stamp) ::DeleteObject(previous);
  }
}

// --- tooltips ---

void CVxPlotDlg::InitToolTips() {
  if (!m_toolTip.GetSafeHwnd()) return;
  static const pagesetup::ControlTip kTips[] = {
      {kPageSetupList, 20764, L"Displays the name of the current page setup."},
      {kStampSettings, 20765,
       L"Plot Stamp Settings...\nDisplays the Plot Stamp dialog box when the Plot Stamp On option is selected in the "
       L"Plot dialog box."},
      {kBackground, 20766, L"Specifies that the plot is processed in the background. (BACKGROUNDPLOT system variable) "},
      {kStampOn, 20767,
       L"Turns on plot stamping. Places a plot stamp on a specified corner of each drawing and/or logs it to a file. "},
      {kSaveToLayout, 20770, L"Saves the current Plot dialog box settings to the current layout."},
      {kApplyToLayout, 20768, L"Saves changes that you make in the Plot dialog box to the layout."},
      {kPlotToFile, 20773,
       L"Plots output to a file rather than to a plotter or printer. The default location for plot files is "
       L"specified in the Options dialog box, Plot and Publish tab, under Default Location for Plot-to-File "
       L"Operations."},
      {kAddPageSetup, 20774,
       L"Displays the Add Page Setup dialog box, in which you can save the current settings in the Plot dialog box "
       L"to a named page setup. You can modify this page setup through the Page Setup Manager. "},
      {kCopies, 207804, L"Specifies the number of copies to plot. This option is not available when you plot to file."},
  };
  for (const pagesetup::ControlTip& tip : kTips) {
    if (CWnd* window = GetDlgItem(tip.control)) {
      // Removed first, so that a control which already has a tip does not get a second one.
      m_toolTip.DelTool(window);
      m_toolTip.AddTool(window, UiText(tip.textId, tip.text));
    }
  }
  SetMoreLessTip();
}

// The tip names what the next click will do, so it has to be set again each time m_bCollapsed
// changes.
void CVxPlotDlg::SetMoreLessTip() {
  CWnd* button = GetDlgItem(kMoreLess);
  if (!button || !m_toolTip.GetSafeHwnd()) return;
  m_toolTip.DelTool(button);
  m_toolTip.AddTool(button, m_bCollapsed ? UiText(207803,
                                                  L"More Options (ALT + >) \nControls display of additional options "
                                                  L"in the Plot dialog box.")
                                         : UiText(20769,
                                                  L"Less Options (ALT + <) \nControls display of additional options "
                                                  L"in the Plot dialog box."));
}

// --- copies ---

void CVxPlotDlg::OnCopiesKillFocus() {
  CString text;
  GetDlgItemText(kCopies, text);
  SetDlgItemInt(kCopies, static_cast<UINT>(ClampCopies(LeadingNumber(text))), TRUE);
}

void CVxPlotDlg::OnCopiesSpin(NMHDR* header, LRESULT* result) {
  const auto* updown = reinterpret_cast<const NMUPDOWN*>(header);
  CString text;
  GetDlgItemText(kCopies, text);
  int copies = LeadingNumber(text);
  // Raised to the minimum before the step: from an empty edit, one step up gives 2. At 99 a
  // further step up is clamped back to 99.
  if (copies < kMinCopies) copies = kMinCopies;
  // The spin's up arrow gives a negative change here: it counts up.
  SetDlgItemInt(kCopies, static_cast<UINT>(ClampCopies(copies - updown->iDelta)), TRUE);
  *result = 0;
}

// --- plot to file ---

void CVxPlotDlg::OnPlotToFile() {
  // The device configuration takes the choice first, since UpdateDeviceInfo then refreshes the
  // dialog from it.
  m_pc3File.setPlotToFile(IsItemChecked(kPlotToFile));
  UpdateDeviceInfo(false);
}

// --- plot stamp settings ---

void CVxPlotDlg::OnStampSettings() {
  int result = VxPlotStampCmd().Execute(false, false);
  // Settings that cannot be had are made anew without a question.
  if (result == VXRT_ERROR) result = VxPlotStampCmd().Execute(true, true);
  // Tests the outcome of whichever call ran last, so a refusal in the second attempt also turns
  // the stamp off.
  if (result == VXRT_NONE) {
    // The user would not have a settings file: no stamp.
    CheckItem(kStampOn, false);
    // Unticking the box from code sends no click, so OnStampOnClicked does not run and the button
    // is hidden here.
    if (CWnd* button = GetDlgItem(kStampSettings)) button->ShowWindow(SW_HIDE);
  }
}

// --- the options panel ---

int CVxPlotDlg::PanelWidth() const {
  // The width is the distance between the right edges of the two frames: with edges at 400 and 600
  // it is 200. Without either frame it is 0, and folding then moves nothing.
  CWnd* left = GetDlgItem(kPanelLeftFrame);
  CWnd* right = GetDlgItem(kPanelRightFrame);
  if (!left || !right) return 0;
  CRect a;
  CRect b;
  left->GetWindowRect(&a);
  right->GetWindowRect(&b);
  return b.right - a.right;
}

// Widens the dialog by dx, or narrows it when dx is negative, and moves the listed buttons by the
// same amount so that they keep their distance from the right edge. The two panel frames are not
// moved, which keeps PanelWidth the same in both states.
void CVxPlotDlg::ShiftForPanel(int dx) {
  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, window.Width() + dx, window.Height());
  for (int id : {int(kApplyToLayout), int(pagesetup::kCancel), int(kOk), int(pagesetup::kHelp), int(kMoreLess)}) {
    CWnd* item = GetDlgItem(id);
    if (!item) continue;
    CRect rect;
    item->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but a child window is placed in its parent's client
    // coordinates.
    ScreenToClient(&rect);
    item->MoveWindow(rect.left + dx, rect.top, rect.Width(), rect.Height());
  }
}

// Used once at start-up. It assumes the dialog still has its full, unfolded layout; a second call
// would narrow it again.
void CVxPlotDlg::ApplyCollapsedState() {
  if (!m_bCollapsed) return;
  ShiftForPanel(-PanelWidth());
  for (int id : {int(kPanelRightFrame), int(kPanel2), int(kPanel3), int(kPanel4)})
    if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
}

// Hidden windows keep their rectangles, so the width can be measured while the panel is folded.
// The old value of m_bCollapsed steers the shift, the visibility and the bitmap, so it is flipped
// only after them and before the tip, which describes the new state.
void CVxPlotDlg::OnMoreLess() {
  const int width = PanelWidth();
  ShiftForPanel(m_bCollapsed ? width : -width);
  for (int id : {int(kPanelRightFrame), int(kPanel2), int(kPanel3), int(kPanel4)})
    if (CWnd* item = GetDlgItem(id)) item->ShowWindow(m_bCollapsed ? SW_SHOW : SW_HIDE);
  SetButtonBitmap(m_btnMoreLess, m_bCollapsed ? L"BH_CONTRACT" : L"BH_EXPAND");
  m_bCollapsed = m_bCollapsed ? 0 : 1;
  SetMoreLessTip();
}

BOOL CVxPlotDlg::PreTranslateMessage(MSG* message) {
  // WM_SYSCHAR is itself sent for a character typed with Alt down, so it counts even when the key
  // state no longer shows Alt.
  const bool altDown = (::GetKeyState(VK_MENU) & 0x8000) != 0 || message->message == WM_SYSCHAR;
  if (altDown && message->wParam == L'>' &&
      (message->message == WM_SYSCHAR || message->message == WM_CHAR)) {
    // Alt+> is consumed even when the panel is already open, whereas Alt+< is consumed only when
    // there is a panel to fold and otherwise goes on to the base class.
    if (m_bCollapsed) OnMoreLess();
    return TRUE;
  }
  if (altDown && message->wParam == L'<' && !m_bCollapsed &&
      (message->message == WM_SYSCHAR || message->message == WM_CHAR)) {
    OnMoreLess();
    return TRUE;
  }
  return CVxPlotPageSetupDlg::PreTranslateMessage(message);
}
