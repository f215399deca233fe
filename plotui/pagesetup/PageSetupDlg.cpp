// The Page Setup dialog's data, start-up, OK and Cancel, the record
// comparison behind the change checks, the caption and the tooltips. The
// control groups are in the other PageSetup*.cpp files.
#include "pagesetup/PageSetupDlg.h"

#include <cmath>

#include "frame/HostServices.h"
#include "frame/PlotDialogOptions.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "frame/PreviousPlotSettings.h"
#include "host/conversions.h"
#include "host/documents.h"
#include "host/message_box.h"
#include "host/plot_preview_service.h"
#include "host/result_codes.h"
#include "host/ui/dpi.h"
#include "mfc/ddx.h"
#include "pagesetup/SaveRollback.h"
#include "win32/cursors.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "stamp/PlotStampMark.h"
#include "user/message_box_flags.h"
#include "vplt/PlotUtility.h"

IMPLEMENT_DYNAMIC(CVxPlotPageSetupDlg, CVxUiDialog)

using namespace pagesetup;

// The three orientation controls share one handler, as do the six plot options, so those handlers
// must read the state of the controls themselves. A control that a template lacks sends no
// notification, which lets both templates use this map.
BEGIN_MESSAGE_MAP(CVxPlotPageSetupDlg, CVxUiDialog)
  ON_CBN_SELCHANGE(kStdScale, &CVxPlotPageSetupDlg::OnStdScaleChanged)
  ON_CBN_SELCHANGE(kUnits, &CVxPlotPageSetupDlg::OnUnitsChanged)
  ON_CBN_SELCHANGE(kPlotArea, &CVxPlotPageSetupDlg::OnPlotAreaChanged)
  ON_CBN_SELCHANGE(kView, &CVxPlotPageSetupDlg::OnViewChanged)
  ON_CBN_SELCHANGE(kDevice, &CVxPlotPageSetupDlg::OnDeviceChanged)
  ON_CBN_SELCHANGE(kPaper, &CVxPlotPageSetupDlg::OnPaperChanged)
  ON_CBN_SELCHANGE(kPlotStyleTable, &CVxPlotPageSetupDlg::OnPlotStyleTableChanged)
  ON_CBN_SELCHANGE(kShadePlot, &CVxPlotPageSetupDlg::OnShadePlotChanged)
  ON_CBN_SELCHANGE(kQuality, &CVxPlotPageSetupDlg::OnQualityChanged)
  ON_EN_KILLFOCUS(kPaperUnitsEdit, &CVxPlotPageSetupDlg::OnPaperUnitsKillFocus)
  ON_EN_KILLFOCUS(kDrawingUnitsEdit, &CVxPlotPageSetupDlg::OnDrawingUnitsKillFocus)
  ON_EN_KILLFOCUS(kOffsetX, &CVxPlotPageSetupDlg::OnOffsetXKillFocus)
  ON_EN_KILLFOCUS(kOffsetY, &CVxPlotPageSetupDlg::OnOffsetYKillFocus)
  ON_EN_KILLFOCUS(kDpi, &CVxPlotPageSetupDlg::OnDpiKillFocus)
  ON_BN_CLICKED(kEditStyleTable, &CVxPlotPageSetupDlg::OnEditPlotStyleTable)
  ON_BN_CLICKED(kProperties, &CVxPlotPageSetupDlg::OnDeviceProperties)
  ON_BN_CLICKED(kPortrait, &CVxPlotPageSetupDlg::OnOrientationChanged)
  ON_BN_CLICKED(kLandscape, &CVxPlotPageSetupDlg::OnOrientationChanged)
  ON_BN_CLICKED(kUpsideDown, &CVxPlotPageSetupDlg::OnOrientationChanged)
  ON_BN_CLICKED(kWindowButton, &CVxPlotPageSetupDlg::OnWindowButton)
  ON_BN_CLICKED(kCenterPlot, &CVxPlotPageSetupDlg::OnCenterPlot)
  ON_BN_CLICKED(kFitToPaper, &CVxPlotPageSetupDlg::OnFitToPaper)
  ON_BN_CLICKED(kScaleLineweights, &CVxPlotPageSetupDlg::OnScaleLineweights)
  ON_BN_CLICKED(kCancel, &CVxPlotPageSetupDlg::OnCancelButton)
  ON_BN_CLICKED(kOk, &CVxPlotPageSetupDlg::OnOkButton)
  ON_BN_CLICKED(kPreviewButton, &CVxPlotPageSetupDlg::OnPreview)
  ON_BN_CLICKED(kPrintLineweights, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
  ON_BN_CLICKED(kPlotWithStyles, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
  ON_BN_CLICKED(kPaperspaceLast, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
  ON_BN_CLICKED(kHidePaperspace, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
  ON_BN_CLICKED(kShowPlotStyles, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
  ON_BN_CLICKED(kTransparency, &CVxPlotPageSetupDlg::OnPlotOptionClicked)
END_MESSAGE_MAP()

CVxPlotPageSetupDlg::CVxPlotPageSetupDlg(UINT templateId, CWnd* parent)
    : CVxUiDialog(templateId, parent, GetPlotUiResourceModule()),
      m_bPageSetupMode(templateId == kPageSetupTemplate) {}

// The device mode of m_pc3File is released here by hand, so no other owner may free it. The
// configurations are freed too, while the paper entries are only dropped from the list.
CVxPlotPageSetupDlg::~CVxPlotPageSetupDlg() {
  m_stdScales.clear();
  m_papers.clear();  // the entries belong to the paper service
  FreePlotConfigList(m_plotConfigs);
  PC3File::freeDevmode(m_pc3File.m_pDevmode);
}

// Each text is asked for by its id together with an English default, so the two must be kept in
// step when a text is changed.
CString CVxPlotPageSetupDlg::UiText(uint32_t id, const wchar_t* defaultText) {
  PlotUiString text(id, defaultText);
  return CString(LoadPlotUiString(text));
}

// A database set by the caller wins over the current one, so a dialog opened for another drawing
// must have m_pDatabase set before layouts or page setups are looked up.
OdDbDatabase* CVxPlotPageSetupDlg::GetDatabase() const { return m_pDatabase ? m_pDatabase : curDatabase(); }

// Gives a null id when there is no database.
OdDbObjectId CVxPlotPageSetupDlg::CurrentLayoutId() const {
  OdDbDatabase* db = GetDatabase();
  return db ? db->currentLayoutId() : OdDbObjectId();
}

bool CVxPlotPageSetupDlg::IsCurrentLayoutEdited() const { return m_editedId == CurrentLayoutId(); }

// Fills the working record m_plotLayout and the two records kept for comparison. It has to run
// before the dialog is shown, since OnInitDialog fills the controls from m_plotLayout, and after
// m_nSetupMode is set, since the mode decides what is read. A true result means only that the
// service was there: the results of the single reads are not looked at.
bool CVxPlotPageSetupDlg::SetPlotSettings(const OdDbObjectId* id, const wchar_t* pageSetupName) {
  m_editedId = id ? *id : OdDbObjectId();
  m_strPageSetupName = pageSetupName ? pageSetupName : L"";
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  if (m_nSetupMode == 0) {
    // In this mode the records are read from the current layout first. When another object is
    // edited, its values are then read over them.
    const OdDbObjectId layoutId = CurrentLayoutId();
    mivo->getLayoutPlotLayout(layoutId, m_plotLayout, true);
    mivo->getLayoutPlotLayout(layoutId, m_pageSetupLayout, false);
    // CheckPageSetupModified compares the working record with m_pageSetupLayout, so that copy must
    // stay as read while the user edits m_plotLayout.
    mivo->getLayoutPlotLayout(layoutId, m_layoutLayout, false);
    if (m_editedId != layoutId) {
      mivo->readPlotLayout(m_editedId, m_plotLayout, true);
      mivo->readPlotLayout(m_editedId, m_pageSetupLayout, false);
      mivo->readPlotLayout(m_editedId, m_layoutLayout, false);
    }
  } else if (m_nSetupMode == 1) {
    mivo->readPlotLayout(m_editedId, m_plotLayout, true);
    mivo->readPlotLayout(m_editedId, m_pageSetupLayout, false);
    mivo->readPlotLayout(m_editedId, m_layoutLayout, false);
  }
  ValidatePlotArea();
  return true;
}

// The base class's OnInitDialog triggers this exchange, so the control members are bound only
// after that call. Code that may run earlier, or with a template that lacks the control, has to
// test GetSafeHwnd first.
void CVxPlotPageSetupDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  // A template may lack a control: its member then stays unbound.
  auto bind = [&](int id, CWnd& control) {
    // DDX_Control throws for an id that the dialog does not have, hence the test before it.
    if (::GetDlgItem(GetSafeHwnd(), id)) DDX_Control(dx, id, control);
  };
  bind(kShadePlot, m_cbShadePlot);
  bind(kQuality, m_cbQuality);
  bind(kStdScale, m_cbStdScale);
  bind(kUnits, m_cbUnits);
  bind(kPlotArea, m_cbPlotArea);
  bind(kDevice, m_cbDevice);
  bind(kPlotStyleTable, m_cbPlotStyleTable);
  bind(kView, m_cbView);
  bind(kPaper, m_cbPaper);
  bind(kPreviewPicture, m_paperPreview);
  bind(kDeviceName, m_editDevice);
  bind(kDeviceWhere, m_editWhere);
  bind(kDeviceDescription, m_editDescription);
  bind(kDpi, m_editDpi);
  bind(kEditStyleTable, m_btnEditStyleTable);
}

// The order of the steps matters. The base call binds the controls, the tooltip window exists
// before a device is applied, and the lists are filled before UpdateControls runs over all groups.
// m_bBusy stays set meanwhile, marking the changes as the dialog's own and not the user's.
BOOL CVxPlotPageSetupDlg::OnInitDialog() {
  m_bBusy = true;
  CVxUiDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  // The largest and the smallest size are both the size from the template, so the dialog cannot be
  // resized.
  SetMaxExtent(client.Width(), client.Height());
  SetMinExtent(client.Width(), client.Height());
  if (!GetPlotSystemService() || !GetPlotMivoService() || !GetPlotPaperService() || !GetPlotScaleService())
    return FALSE;

  // Must precede ApplyDeviceSelection, which reaches AddControlTooltips through UpdateDeviceInfo;
  // without the window that method returns and no tips are set. TTS_NOPREFIX keeps ampersands in
  // the tips visible.
  m_toolTip.Create(this, TTS_NOPREFIX);
  m_paperPreview.SetPlotLayout(&m_plotLayout);

  // Has to come before FillDeviceList, because it empties the device box and frees the
  // configurations.
  CheckCurrentDevice();
  UpdateTitle();
  FillStdScaleList();
  FillUnitsList();
  FillDeviceList(true);
  // keepPaper is true so that opening the dialog does not replace the record's paper with the one
  // stored in the plotter configuration.
  ApplyDeviceSelection(true);
  FillViewList();
  FillPlotAreaList();
  FillPlotOptions();
  FillQualityList();
  FillShadePlotList();
  FillPlotStyleTableList();
  InitShadePlotControls();
  InitBitmapButtons();
  UpdateControls(plotmask::kAll);

  // If the variable cannot be read or is 0, the label keeps the text from the template.
  int plotOffset = 0;
  if (GetPlotSystemService()->getVarInt(L"PLOTOFFSET", plotOffset, true) == VXRT_NORM && plotOffset != 0) {
    if (CWnd* label = GetDlgItem(kPlotOffsetLabel))
      label->SetWindowText(UiText(207801, L"Plot offset (origin set to layout border)"));
  }
  m_bBusy = false;
  return TRUE;
}

// Fills the controls again after the record was replaced as a whole. Unlike OnInitDialog it may
// run inside another busy step, so it puts the previous m_bBusy back instead of clearing it.
void CVxPlotPageSetupDlg::RefreshAllControls() {
  const bool busy = m_bBusy;
  m_bBusy = true;
  CheckCurrentDevice();
  FillQualityList();
  FillShadePlotList();
  FillStdScaleList();
  FillUnitsList();
  FillPlotAreaList();
  FillDeviceList(true);
  ApplyDeviceSelection(true);
  FillPlotStyleTableList();
  FillViewList();
  FillPlotOptions();
  InitShadePlotControls();
  AddControlTooltips();
  UpdateControls(plotmask::kAll);
  // Applying the device may have put None in place of the recorded plotter. The record then
  // differs from the page setup it was read from, and its page setup name has to go.
  CheckPageSetupModified(plotmask::kDevice);
  m_bBusy = busy;
}

// Mouse moves go to the control under the cursor, so the tooltip sees them only when they are
// relayed from here. The message is passed on afterwards and nothing is swallowed.
BOOL CVxPlotPageSetupDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_MOUSEMOVE && m_toolTip.GetSafeHwnd()) {
    m_toolTip.Activate(TRUE);
    m_toolTip.RelayEvent(message);
  }
  return CVxUiDialog::PreTranslateMessage(message);
}

// --- the change checks ---

namespace {

bool SameText(const OdString& a, const OdString& b) { return a.iCompare(b.c_str()) == 0; }

}  // namespace

// Compares only the groups named in mask and returns 1 at the first difference, 0 when those
// groups agree. A field added to PlotLayout takes no part in the change checks until it is
// compared here under one of the masks.
int CVxPlotPageSetupDlg::ComparePlotSettings(UINT mask, const PlotLayout& other) const {
  const PlotLayout& mine = m_plotLayout;
  if ((mask & plotmask::kDevice) && !SameText(mine.plotCfgName, other.plotCfgName)) return 1;
  if (mask & plotmask::kPaper) {
    // Sizes and margins are compared exactly, without a tolerance, so a value that went through a
    // unit conversion can count as changed. The paper name is compared with regard to case, unlike
    // the device name.
    if (mine.plotpaperWidth != other.plotpaperWidth || mine.plotpaperHeight != other.plotpaperHeight ||
        mine.plotPaperMarginsxmin != other.plotPaperMarginsxmin ||
        mine.plotPaperMarginsymin != other.plotPaperMarginsymin ||
        mine.plotPaperMarginsxmax != other.plotPaperMarginsxmax ||
        mine.plotPaperMarginsymax != other.plotPaperMarginsymax || mine.plotpaperDesc != other.plotpaperDesc)
      return 1;
  }
  if (mask & plotmask::kPlotArea) {
    if (mine.plotArea != other.plotArea) return 1;
    // The window corners count only when a window is plotted, and the view name only when a view
    // is. Leftover values of an area type not in use are no change.
    if (mine.plotArea == kAreaWindow &&
        (mine.plotWindowAreaxmin != other.plotWindowAreaxmin || mine.plotWindowAreaymin != other.plotWindowAreaymin ||
         mine.plotWindowAreaxmax != other.plotWindowAreaxmax || mine.plotWindowAreaymax != other.plotWindowAreaymax))
      return 1;
    if (mine.plotArea == kAreaView && !SameText(mine.plotViewName, other.plotViewName)) return 1;
  }
  if ((mask & plotmask::kCentring) && mine.plotCentered != other.plotCentered) return 1;
  // The origin goes through isEqualTo and its tolerance, so rounding noise in the offsets is not
  // taken for an edit.
  if ((mask & plotmask::kOrigin) &&
      !OdGePoint2d(mine.plotOrginX, mine.plotOrginY).isEqualTo(OdGePoint2d(other.plotOrginX, other.plotOrginY)))
    return 1;
  if ((mask & plotmask::kRotation) && mine.plotRotation != other.plotRotation) return 1;
  if ((mask & plotmask::kUnits) && mine.plotPaperUnits != other.plotPaperUnits) return 1;
  if ((mask & plotmask::kStandardScale) && mine.plotUseStandard != other.plotUseStandard) return 1;
  if (mask & plotmask::kScale) {
    // The ratio matters only when both records use a custom scale; a standard scale against a
    // custom one is reported under kStandardScale alone. Numerator and denominator are compared
    // one by one, so 1:2 and 2:4 count as different although they plot alike.
    if (mine.plotUseStandard == other.plotUseStandard && !mine.plotUseStandard &&
        (mine.plotnumerator != other.plotnumerator || mine.plotdenominator != other.plotdenominator))
      return 1;
    if (mine.plotscaleLineweights != other.plotscaleLineweights) return 1;
  }
  if (mask & plotmask::kStyles) {
    if (!SameText(mine.plotCurrentSheet, other.plotCurrentSheet) || mine.plotShadeDpi != other.plotShadeDpi ||
        mine.plotshadePlot != other.plotshadePlot || mine.plotshadePlotResLevel != other.plotshadePlotResLevel ||
        mine.plotprintLineweights != other.plotprintLineweights ||
        mine.plotdrawViewportsFirst != other.plotdrawViewportsFirst || mine.plotHidden != other.plotHidden ||
        mine.plotStyles != other.plotStyles || mine.plotTransparency != other.plotTransparency)
      return 1;
  }
  if ((mask & plotmask::kPageSetupName) && !SameText(mine.plotsettingName, other.plotsettingName)) return 1;
  return 0;
}

// A layout that no longer matches its page setup must not go on carrying that name. The name is
// cleared in the dialog and in the record, and since an empty name fails the first condition,
// later calls do nothing. It applies only while the current layout itself is edited. The result is
// false on both paths.
bool CVxPlotPageSetupDlg::CheckPageSetupModified(UINT mask) {
  if (IsCurrentLayoutEdited() && !m_plotLayout.plotsettingName.isEmpty() &&
      ComparePlotSettings(mask, m_pageSetupLayout)) {
    SetDlgItemText(kPageSetupName, UiText(20594, L"<None>"));
    m_plotLayout.plotsettingName = OdString();
  }
  return false;
}

void CVxPlotPageSetupDlg::CheckModified(UINT mask) {
  CheckPageSetupModified(mask);
  CheckLayoutModified(mask);
}

// --- caption ---

bool CVxPlotPageSetupDlg::UpdateTitle() {
  // The model layout has a caption text of its own, so its name is not put into the general
  // format. The comparison ignores case.
  auto captionFor = [](const OdString& layoutName) {
    if (layoutName.iCompare(L"model") == 0) return UiText(20601, L"Page Setup - Model");
    CString caption;
    caption.Format(UiText(20602, L"Page Setup - %s"), layoutName.c_str());
    return caption;
  };
  CString caption;
  CString label;
  if (m_nSetupMode == 0) {
    // Without a current layout the caption and the label stay as they are.
    OdDbLayoutPtr current = OdDbLayout::cast(CurrentLayoutId().openObject().get());
    if (current.isNull()) return false;
    const OdString currentName = current->getLayoutName();
    if (m_strPageSetupName.IsEmpty()) {
      caption = captionFor(currentName);
      label = UiText(20594, L"<None>");
    } else {
      if (m_bNewPageSetup == 0) {
        // m_editedId can be a layout or a named page setup, and the cast to a layout tells them
        // apart. Editing Layout1 gives "Page Setup - Layout1", while a page setup "Draft" gives
        // "Page Setup - Draft". A new page setup shows the current layout in the caption and its
        // own name only in the label.
        OdDbLayoutPtr edited = OdDbLayout::cast(m_editedId.openObject().get());
        if (!edited.isNull()) {
          caption = captionFor(edited->getLayoutName());
        } else {
          caption.Format(UiText(20602, L"Page Setup - %s"), static_cast<LPCWSTR>(m_strPageSetupName));
        }
      } else {
        caption = captionFor(currentName);
      }
      label = m_strPageSetupName;
    }
  } else if (m_nSetupMode == 1) {
    caption.Format(UiText(20602, L"Page Setup - %s"), static_cast<LPCWSTR>(m_strSheetSetName));
    label = m_strPageSetupName;
    if (CWnd* icon = GetDlgItem(kSheetSetIcon)) {
      // LoadIconW returns a shared icon, so it must not be destroyed here.
      HICON sheetSet = ::LoadIconW(GetPlotUiResourceModule(), MAKEINTRESOURCEW(2105));
      icon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(sheetSet));
    }
  }
  SetWindowText(caption);
  SetDlgItemText(kPageSetupName, label);
  return true;
}

// --- the page setup record ---

bool CVxPlotPageSetupDlg::SelectPageSetup(const wchar_t* name, bool skipLookup) {
  // The name is replaced before the lookup, so after a failed lookup m_strPageSetupName already
  // holds the new name while m_plotLayout still holds the old values.
  m_strPageSetupName = name ? name : L"";
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  if (!m_strPageSetupName.IsEmpty() && !skipLookup) {
    if (mivo->getPlotSettingsId(GetDatabase(), OdString(static_cast<LPCWSTR>(m_strPageSetupName)), m_editedId) !=
        eOk)
      return false;
  } else {
    // An empty name or skipLookup leaves no object to edit. SavePlotSettings returns false for a
    // null id, so a valid m_editedId has to be set before OK can store anything.
    m_editedId = OdDbObjectId();
  }
  // Only the working record is read again. m_pageSetupLayout keeps what SetPlotSettings read, and
  // later change checks still compare with that.
  return mivo->readPlotLayout(m_editedId, m_plotLayout, false) == eOk;
}

// Reads the edited object again into m_plotLayout, which drops edits that were not saved.
bool CVxPlotPageSetupDlg::ReloadPlotSettings() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  return mivo && mivo->readPlotLayout(m_editedId, m_plotLayout, false) == eOk;
}

// All or nothing: when any step fails, what the earlier steps wrote is
// taken back, so that the drawing and the style folder are as they were and
// a later Cancel still leaves them so.
bool CVxPlotPageSetupDlg::SavePlotSettings() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  // A null id, an object that cannot be opened for writing or one of another class ends the save
  // here, before anything has been changed.
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(m_editedId.openObject(OdDb::kForWrite).get());
  if (settings.isNull()) return false;
  // The changes below are made to a copy. m_plotLayout takes them over only at the end, so a
  // failed save leaves the working record as the user sees it.
  PlotLayoutEx record = m_plotLayout;
  OdGePoint2d first;
  OdGePoint2d second;
  if (record.plotArea != kAreaLayout && PlotUtility::GetPlotWindows(record, first, second)) {
    // The offset is the negated first corner, scaled by 25.4 when plotPaperUnits is 0: a corner at
    // x = 2 is then stored as -50.8, and with other units as -2.
    const double k = record.plotPaperUnits == 0 ? 25.4 : 1.0;
    record.plotWindowOffsetX = -first.x * k;
    record.plotWindowOffsetY = -first.y * k;
  }
  SaveRollback rollback;
  // The style changes come first and enter their undo steps in rollback. The drawing object has
  // not been written yet, so at this point only those steps need to be taken back.
  if (!ApplyPendingStyleChanges(record, rollback)) {
    rollback.Rollback();
    return false;
  }
  // The snapshot and its undo step must exist before writePlotLayout, which may fail after it has
  // set some of the values. The lambda holds both smart pointers by value, which keeps the objects
  // alive for as long as the step does.
  OdDbPlotSettingsPtr before = OdDbPlotSettings::createObject();
  before->copyFrom(settings.get());
  rollback.Add([settings, before] { settings->copyFrom(before.get()); });
  if (mivo->writePlotLayout(record, settings.get()) != eOk) {
    rollback.Rollback();
    return false;
  }
  PlotUtility::updatePLMinAndMax(settings.get());
  // After this the written values stand, so a new step that can fail belongs above this line.
  rollback.Commit();
  m_plotLayout = record;
  return true;
}

// --- edits, OK, Cancel ---

CString CVxPlotPageSetupDlg::GetItemText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

// An empty or unreadable text gives false, and so does a number that is infinite or not a number,
// which would pass the parser but not plot.
bool CVxPlotPageSetupDlg::ParseEditNumber(int editId, int unitMode, double& value) const {
  const CString text = GetItemText(editId);
  return vxdbDisToF(text, unitMode, &value) == VXRT_NORM && std::isfinite(value);
}

// The message box takes the focus, so the field gets it back only after the box is closed. Its
// whole text is then selected, and typing replaces the refused value.
void CVxPlotPageSetupDlg::RefuseEdit(int editId, const CString& message) {
  VxUiMessageBox(message, nullptr, MB_ICONEXCLAMATION);
  if (CWnd* edit = GetDlgItem(editId)) {
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(EM_SCROLLCARET);
  }
}

// Meant for handlers that run when a field loses the focus. If the focus has gone to the Cancel
// button, the dialog closes at once and the user is not stopped by a message about a value being
// thrown away. The call can therefore end the dialog: after false, the caller must leave the field
// alone.
bool CVxPlotPageSetupDlg::ShouldValidateEdit() {
  if (m_bCancelled) return false;
  CWnd* focus = CWnd::GetFocus();
  // The parent is compared as well, because a control of another window may have the same id.
  if (focus && focus->GetDlgCtrlID() == kCancel && focus->GetParent() == this) {
    OnCancel();
    return false;
  }
  return true;
}

bool CVxPlotPageSetupDlg::ValidateEditFields() {
  CWnd* focus = CWnd::GetFocus();
  // No box is shown when the focus is still in the refused field. OnOkButton then moves the focus
  // to OK, and that fires the field's own kill-focus handler.
  auto failAt = [&](int id, const CString& message) {
    if (!(focus && focus->GetDlgCtrlID() == id && focus->GetParent() == this))
      VxUiMessageBox(message, nullptr, MB_ICONEXCLAMATION);
    return false;
  };
  double value = 0;
  // Offsets may be zero or negative; being a finite number is enough. A field that the template
  // lacks is skipped.
  for (int id : {int(kOffsetX), int(kOffsetY)}) {
    if (GetDlgItem(id) && !ParseEditNumber(id, 2, value))
      return failAt(id, UiText(20677, L"Please enter a real or fractional number."));
  }
  // Both sides of the scale must be greater than zero, so a ratio such as 1:0 never reaches the
  // record through OK.
  for (int id : {int(kPaperUnitsEdit), int(kDrawingUnitsEdit)}) {
    if (GetDlgItem(id) && !(ParseEditNumber(id, -1, value) && value > 0))
      return failAt(id, UiText(20676, L"Please enter a positive real or fractional number."));
  }
  CWnd* dpi = GetDlgItem(kDpi);
  // A disabled DPI field is not checked, since the user could not correct it.
  if (dpi && dpi->IsWindowEnabled()) {
    const int maxDpi = GetDeviceMaxDpi();
    // Both limits are allowed: with a maximum of 300, the values 100 and 300 pass while 99 and 301
    // are refused.
    if (!(ParseEditNumber(kDpi, 2, value) && value >= 100 && value <= maxDpi)) {
      CString message;
      message.Format(UiText(20681, L"Please enter a DPI value between 100 and %d."), maxDpi);
      return failAt(kDpi, message);
    }
  }
  return true;
}

// Validates, saves, and only then closes. A failure at either step returns before OnOK, so the
// dialog stays open with the user's input.
void CVxPlotPageSetupDlg::OnOkButton() {
  if (!ValidateEditFields()) {
    if (CWnd* ok = GetDlgItem(kOk)) GotoDlgCtrl(ok);
    return;
  }
  // A record that could not be written must not pass for saved: the user
  // is told and the dialog stays open.
  if (!SavePlotSettings()) {
    VxUiMessageBox(UiText(207810, L"The page setup could not be saved to the drawing."), nullptr,
                   MB_ICONEXCLAMATION);
    return;
  }
  OnOK();
}

void CVxPlotPageSetupDlg::OnCancel() {
  // Set before the base call, because closing can take the focus from a field and fire its
  // kill-focus handler; ShouldValidateEdit then returns false at once.
  m_bCancelled = true;
  CVxUiDialog::OnCancel();
}

void CVxPlotPageSetupDlg::OnCancelButton() { OnCancel(); }

void CVxPlotPageSetupDlg::OnPreview() {
  bool background = false;
  bool stamp = false;
  bool saveToLayout = false;
  LoadPlotDialogOptions(&background, &stamp, &saveToLayout);
  // When the stamp option is off, plotStampOn keeps the value it already has in the record.
  if (stamp) {
    VxPlotStampMark mark;
    m_plotLayout.plotStampOn = mark.LoadSettings(true, true) == 5100;
  }
  // From here each way out has to call CompleteEditorCommand, including the one without a preview
  // service.
  BeginEditorCommand();
  auto* preview = FindRegisteredService<MivoPlotPreviewService>();
  if (!preview) {
    CompleteEditorCommand(true);
    return;
  }
  preview->previewPlot(m_plotLayout, 0);
  CompleteEditorCommand(true);
  // Only settings that were really passed to the preview are remembered as the previous plot.
  SavePreviousPlotSettings(m_plotLayout);
}

// --- bitmaps and tooltips ---

void CVxPlotPageSetupDlg::InitBitmapButtons() { SetButtonBitmap(m_btnEditStyleTable, L"IDB_PLOT_STYLEEDIT"); }

void CVxPlotPageSetupDlg::SetButtonBitmap(CButton& button, const CString& resourceName) {
  if (resourceName.IsEmpty() || !button.GetSafeHwnd()) return;
  HBITMAP loaded = ::LoadBitmapW(GetPlotUiResourceModule(), resourceName);
  if (!loaded) return;
  // At a scale of 1 the loaded bitmap itself is shown and both handles are the same. That is why
  // the original is deleted below only when it differs from the one on the button.
  HBITMAP shown = JwUiGetCtrlDPISize(1) != 1 ? JwUiScaleBitmapDPI(loaded) : loaded;
  HGDIOBJ previous = reinterpret_cast<HGDIOBJ>(
      button.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown)));
  // The button keeps the bitmap it shows; the one it showed before and the
  // unscaled original are ours to delete.
  if (previous && previous != shown) ::DeleteObject(previous);
  if (shown != loaded) ::DeleteObject(loaded);
}

// Runs again each time the device information is updated, since some of the tips repeat what the
// dialog currently shows. The table serves both templates, so ids without a control are skipped.
void CVxPlotPageSetupDlg::AddControlTooltips() {
  if (!m_toolTip.GetSafeHwnd()) return;
  static const pagesetup::ControlTip kTips[] = {
      {kDevice, 20737,
       L"Lists the available PC3 files or system printers from which you can select to plot the current layout or "
       L"sheet."},
      {kProperties, 20738,
       L"Displays the Plotter Configuration Editor (PC3 editor), in which you can view or modify the current plotter "
       L"configuration, ports, device, and media settings"},
      {kDeviceName, 20739, L"Displays the plot device specified in the currently selected page setup."},
      {kDeviceWhere, 0, nullptr},
      {kDeviceDescription, 20740,
       L"Displays descriptive text about the output device specified in the currently selected page setup. You can "
       L"edit this text in the Plotter Configuration Editor. "},
      {kFitToPaper, 20741,
       L"Scales the plot to fit within the selected paper size and displays the custom scale factor in the Scale, "
       L"Inch =, and Units boxes."},
      {kOffsetX, 20742,
       L"Specifies the plot origin in the X direction relative to the setting of the Plot Offset Definition option."},
      {kOffsetY, 20743,
       L"Specifies the plot origin in the Y direction relative to the setting of the Plot Offset Definition option."},
      {kCenterPlot, 20744,
       L"Automatically calculates the X and Y offset values to center the plot on the paper. This option is not "
       L"available when Plot Area is set to Layout."},
      {kStdScale, 20745,
       L"Defines the exact scale for the plot. Custom defines a user-defined scale. You can create a custom scale by "
       L"entering the number of inches (or millimeters) equal to the number of drawing units."},
      {kPaperUnitsEdit, 20746,
       L"Specifies the number of inches, millimeters, or pixels equal to the specified number of units."},
      {kUnits, 20747,
       L"Specifies inches or mm for display of units in the Plot dialog box. The default is based on the paper size "
       L"and changes each time a new paper size is selected. Pixel is available only when a raster output is "
       L"selected."},
      {kDrawingUnitsEdit, 20748,
       L"Specifies the number of units equal to the specified number of inches, millimeters, or pixels."},
      {kScaleLineweights, 20749,
       L"Scales lineweights in proportion to the plot scale. Lineweights normally specify the linewidth of plotted "
       L"objects and are plotted with the linewidth size regardless of the plot scale."},
      {kPlotStyleTable, 20750,
       L"Displays the plot style table that is assigned to the current Model tab or layout tab and provides a list "
       L"of the currently available plot style tables. "},
      {kEditStyleTable, 20751,
       L"Displays the Plot Style Table Editor, in which you can view or modify plot styles for the currently "
       L"assigned plot style table."},
      {kShowPlotStyles, 20752,
       L"Controls whether the properties of plot styles assigned to objects are displayed on the screen."},
      {kShadePlot, 20753,
       L"Specifies how views are plotted. To specify this setting for a viewport on a layout tab, select the "
       L"viewport and then, on the Tools menu, click Properties."},
      {kQuality, 20754, L"Specifies the resolution at which shaded and rendered viewports are plotted."},
      {kDpi, 20755,
       L"Specifies the dots per inch for shaded and rendered views, up to the maximum resolution of the current "
       L"plotting device. This option is available if you select Custom in the Quality box."},
      {kPrintLineweights, 20756, L"Specifies whether lineweights assigned to objects and layers are plotted."},
      {kPlotWithStyles, 20757, L"Specifies whether plot styles applied to objects and layers are plotted."},
      {kPaperspaceLast, 20758,
       L"Plots model space geometry first. Paper space geometry is usually plotted before model space geometry."},
      {kHidePaperspace, 20759,
       L"Specifies whether the HIDE operation applies to objects in the paper space viewport. This option is "
       L"available only from a layout tab. The effect of this setting is reflected in the plot preview, but not in "
       L"the layout."},
      {kPortrait, 20760,
       L"Orients and plots the drawing so that the short edge of the paper represents the top of the page. "},
      {kLandscape, 20761,
       L"Orients and plots the drawing so that the long edge of the paper represents the top of the page. "},
      {kUpsideDown, 20762, L"Orients and plots the drawing upside-down."},
      {kPlotArea, 20771,
       L"Specifies the portion of the drawing to be plotted. Under What to Plot, you can select an area of the "
       L"drawing to be plotted."},
      {kPaper, 20772,
       L"Displays standard paper sizes that are available for the selected plotting device. If no plotter is "
       L"selected, the full standard paper size list is displayed and available for selection. "},
      {kOrientationIcon, 20775,
       L"Indicates the media orientation of the selected paper and represents the orientation of the drawing on "
       L"the page as a letter on the paper."},
      {kScaleUnitsTip, 20778,
       L"Specifies the number of inches, millimeters, or pixels equal to the specified number of units."},
      {kPreviewButton, 207802,
       L"Displays the drawing as it will appear when plotted on paper by executing the PREVIEW command.To exit the "
       L"print preview and return to the Plot dialog box,press ESC,press ENTER,or right-click and then click Exit "
       L"on the shortcut menu."},
      {kTransparency, 20790,
       L"Specify whether to print object transparency.This option should only be used when printing a graphic with "
       L"a transparent object."},
  };
  auto add = [&](int control, const CString& text) {
    CWnd* window = GetDlgItem(control);
    if (!window) return;
    // The old tool is removed first; otherwise repeated calls would register the same control
    // several times and its first text could stay in use.
    m_toolTip.DelTool(window);
    m_toolTip.AddTool(window, text);
  };
  for (const pagesetup::ControlTip& tip : kTips) {
    CString text;
    // This entry has no text of its own in the table, so it must not reach UiText. Its tip is the
    // location as displayed, readable in full even where the field is too narrow.
    if (tip.control == kDeviceWhere) {
      text = GetItemText(kDeviceWhere);
    } else {
      text = UiText(tip.textId, tip.text);
      if (tip.control == kDeviceName || tip.control == kDeviceDescription) {
        const CString current = GetItemText(tip.control);
        // The current value goes above the help text: a device shown as "Plotter A" gives a tip
        // with "Plotter A" on the first line and the explanation below it. An empty field shows
        // the explanation alone.
        if (!current.IsEmpty()) text = current + L"\n" + text;
      }
    }
    add(tip.control, text);
  }
  // The Window button is not in the table because its text depends on which template the dialog
  // was created with.
  if (m_bPageSetupMode) {
    add(kWindowButton, UiText(20795,
                              L"Plots any portion of the drawing that you specify. When you specify the two corners "
                              L"of the area to plot，the Window button becomes available."));
  } else {
    add(kWindowButton,
        UiText(20793,
               L"Prints the specified graphic part. If window is selected, the window button is called the available "
               L"button. Click the window button to use a fixed-point device to specify two corners of the area to "
               L"print,or enter a coordinate value."));
  }
}
