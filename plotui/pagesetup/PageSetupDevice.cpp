// Plotter list and device actions: the device list 618 with "None", the
// configurations and the two actions, loading a configuration into the
// working record, the check of the record's device at start-up, the device
// texts, the Properties button and the device queries of other groups.

#include "frame/HostServices.h"
#include "host/message_box.h"
#include "host/result_codes.h"
#include "host/system.h"
#include "pagesetup/PageSetupDlg.h"
#include "plotter/PlotterConfigDialogs.h"
#include "vplt/DriverManager.h"
#include "vplt/PlotUtility.h"
#include "win32/dc.h"
#include "win32/message_box.h"
#include "win32/paths.h"
#include "win32/shell.h"

using namespace pagesetup;

namespace {

// The last entry of that device name (ignoring case): a name listed twice
// selects the later configuration.
int LastConfigNamed(const OdArray<PlotConfigEntry*>& configs, const OdString& name) {
  // -1 stands for no match, and null entries are passed over. With the names "A", "B" and "a", a
  // search for "a" gives 2, not 0.
  int found = -1;
  for (unsigned i = 0; i < configs.size(); ++i)
    if (configs[i] && configs[i]->deviceName.iCompare(name.c_str()) == 0) found = static_cast<int>(i);
  return found;
}

}  // namespace

// The caller owns the entries put into out and releases them with FreePlotConfigList, as
// FillDeviceList and CheckCurrentDevice do.
void CVxPlotPageSetupDlg::LoadPlotConfigs(OdArray<PlotConfigEntry*>& out, bool refresh) {
  GetPlotConfigList(out, refresh);
}

// Rebuilds the box and m_plotConfigs together, because the item data of a plotter entry is a
// pointer to a configuration in that list. It only picks an entry; ApplyDeviceSelection carries
// the choice into the record. The result is 0 on both paths and says nothing about success.
int CVxPlotPageSetupDlg::FillDeviceList(bool refresh) {
  FreePlotConfigList(m_plotConfigs);
  if (!m_cbDevice.GetSafeHwnd()) return 0;
  m_cbDevice.ResetContent();
  LoadPlotConfigs(m_plotConfigs, refresh);
  m_cbDevice.SetItemData(m_cbDevice.AddString(UiText(20604, L"None")), kDeviceNone);
  for (unsigned i = 0; i < m_plotConfigs.size(); ++i)
    m_cbDevice.SetItemDataPtr(m_cbDevice.AddString(m_plotConfigs[i]->deviceName.c_str()), m_plotConfigs[i]);
  // These two entries are commands, not devices. ApplyDeviceSelection knows them by their item
  // data, and GetDeviceKind relies on them coming after the last configuration.
  m_cbDevice.SetItemData(m_cbDevice.AddString(UiText(20605, L"Add Plotter...")), kDeviceAddPlotter);
  m_cbDevice.SetItemData(m_cbDevice.AddString(UiText(20606, L"Manage Plotter...")), kDeviceManagePlotters);
  m_cbDevice.SetDroppedWidth(400);
  const int chosen = LastConfigNamed(m_plotConfigs, m_plotLayout.plotCfgName);
  // Entry 0 is None, so configuration i sits at entry i + 1: configuration 2 is entry 3. This
  // holds only while the box keeps the order of insertion. A name that is not listed falls back to
  // None.
  m_cbDevice.SetCurSel(chosen >= 0 ? chosen + 1 : 0);
  return 0;
}

// The list must be filled first, since ApplyDeviceSelection reads the selected entry and its item
// data. With keepPaper false, a plotter's current paper replaces the one in the record.
void CVxPlotPageSetupDlg::RefreshDeviceSelection(bool refresh, bool keepPaper) {
  FillDeviceList(refresh);
  ApplyDeviceSelection(keepPaper);
}

// ApplyDeviceSelection calls this from its command and failure branches, and this calls it back.
// The recursion ends there, because the branch for None never returns to this method.
void CVxPlotPageSetupDlg::SelectNoneDevice() {
  if (!m_cbDevice.GetSafeHwnd()) return;
  const CString none = UiText(20604, L"None");
  int index = -1;
  for (int i = 0; i < m_cbDevice.GetCount(); ++i) {
    CString text;
    m_cbDevice.GetLBText(i, text);
    if (text == none) {
      index = i;
      break;
    }
  }
  // If no entry carries the caption, index is still -1: the selection is cleared and
  // ApplyDeviceSelection returns before it touches the record.
  m_cbDevice.SetCurSel(index);
  ApplyDeviceSelection(false);
}

// Tests the record's device against a freshly read list of its own and tells the user when the
// name is not listed or its file is not valid. The device name is not written here: for an
// unlisted name, the next FillDeviceList picks None and ApplyDeviceSelection then stores it.
void CVxPlotPageSetupDlg::CheckCurrentDevice() {
  if (IsNoneDevice(m_plotLayout)) return;
  // The entries and the box are emptied together, so that no item data outlives the configuration
  // it points to. The box stays empty until FillDeviceList runs again.
  FreePlotConfigList(m_plotConfigs);
  if (m_cbDevice.GetSafeHwnd()) m_cbDevice.ResetContent();
  OdArray<PlotConfigEntry*> configs;
  LoadPlotConfigs(configs, true);
  const int found = LastConfigNamed(configs, m_plotLayout.plotCfgName);
  // The test of found comes first and keeps index -1 from being used. The answer is kept in valid
  // because the entries are freed right after.
  const bool valid = found >= 0 && PlotUtility::isValidPC3File(configs[found]->fullPath,
                                                               configs[found]->deviceType == 1, nullptr);
  FreePlotConfigList(configs);
  if (valid) return;
  ClearPageSetupName();
  CString text(m_plotLayout.plotCfgName.c_str());
  text += L": ";
  text += UiText(20787,
                 L"This plotter configuration cannot be used for one of these reasons:the driver cannot be found,the "
                 L"device cannot be found,or the driver has a problem.");
  text += L"\n";
  text += UiText(20789, L"The None plot device has been substituted.");
  const OdString caption = CQnSystem::instance()->productInfo()->messageCaption();
  MessageBoxW(GetSafeHwnd(), text, caption.c_str(), MB_OK);
}

void CVxPlotPageSetupDlg::TakeDevicePaper(bool /*completeSystemPaper*/) {
  // completeSystemPaper asks the system for the rest of a system printer's
  // paper; the engine here has only HDI drivers, whose entries are complete.
  VxPlotPaperService* paperService = GetPlotPaperService();
  OdString localName;
  OdString canonicalName;
  if (!paperService || !m_pc3File.getCur_PapersizeLocalAndGlobalName(localName, canonicalName)) return;
  const PaperSizeInfo paper = m_pc3File.getCur_PapersizeOfIndex().size;
  // Inches and pixels are kept as they are; paper in another unit is recorded as millimeters.
  const int units = (paper.units == kPaperInches || paper.units == kPaperPixels) ? paper.units : kPaperMillimeters;
  const double f = paperService->getPaperUnitFactor(units);
  // The factor divides each size below, so the method leaves before the record is touched when it
  // is zero or negative. With a factor of 2, a width of 420 would be stored as 210.
  if (f <= 0) return;
  PlotLayout& r = m_plotLayout;
  r.plotpaperDesc = canonicalName;
  r.plotPaperUnits = units;
  r.plotpaperWidth = paper.width / f;
  r.plotpaperHeight = paper.height / f;
  // Left and bottom go to the min fields, right and top to the max fields.
  r.plotPaperMarginsxmin = paper.left / f;
  r.plotPaperMarginsymin = paper.bottom / f;
  r.plotPaperMarginsxmax = paper.right / f;
  r.plotPaperMarginsymax = paper.top / f;
}

// Carries the selected entry into the record and then into the controls that depend on it. The
// command entries and the failures end on None through SelectNoneDevice and must return right
// after it: the nested call has already updated record and controls.
void CVxPlotPageSetupDlg::ApplyDeviceSelection(bool keepPaper) {
  if (!m_cbDevice.GetSafeHwnd()) return;
  const int selected = m_cbDevice.GetCurSel();
  if (selected < 0) return;
  const DWORD_PTR data = m_cbDevice.GetItemData(selected);
  if (data == kDeviceAddPlotter) {
    RunAddPlotterWizard();
    // This frees the configurations and loads them anew, so item data read before it must not be
    // used as a pointer afterwards.
    RefreshDeviceSelection(true, false);
    SelectNoneDevice();
    return;
  }
  if (data == kDeviceManagePlotters) {
    OdString folder;
    OdArray<OdString> folders;
    VxPlotMivoService* mivo = GetPlotMivoService();
    if (mivo && mivo->getSearchPath(L"PrinterConfigDir", folders) == VXRT_NORM && !folders.isEmpty())
      folder = folders[0];
    // The folder comes from the user's search-path setting: only a folder is
    // handed to the shell, which would run a file named there.
    if (!folder.isEmpty() && PathIsDirectoryW(folder.c_str())) {
      ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
    } else {
      CString message;
      message.Format(UiText(207824, L"The plotter configuration folder \"%s\" cannot be opened: it is not a folder."),
                     folder.c_str());
      VxUiMessageBox(message, nullptr, MB_ICONEXCLAMATION);
    }
    SelectNoneDevice();
    return;
  }
  PlotLayout& r = m_plotLayout;
  // Both commands have returned by now, so data is either kDeviceNone or a pointer to an entry of
  // m_plotConfigs, valid until that list is next freed.
  if (data != kDeviceNone) {
    const PlotConfigEntry* entry = reinterpret_cast<const PlotConfigEntry*>(data);
    const CString unusable = UiText(20787,
                                    L"This plotter configuration cannot be used for one of these reasons:the driver "
                                    L"cannot be found,the device cannot be found,or the driver has a problem.");
    // Both initPC3 and initDriverMrg must succeed before the record takes over the device's names,
    // so a refused configuration leaves none of its texts behind.
    if (!m_pc3File.initPC3(entry->fullPath, entry->deviceType == 1)) {
      VxUiMessageBox(entry->deviceType != 0 ? UiText(20788, L"unrecognized version and cannot be read.") : unusable,
                     nullptr, MB_ICONERROR);
      SelectNoneDevice();
      return;
    }
    if (!m_pc3File.initDriverMrg()) {
      VxUiMessageBox(unusable, nullptr, MB_ICONERROR);
      SelectNoneDevice();
      return;
    }
    m_nDevicePaperSize = static_cast<uint32_t>(m_pc3File.get_paper_size());
    m_bDeviceFilePort = m_pc3File.isFilePort();
    m_bDevicePlotToFile = m_pc3File.isPlotToFile();
    r.plotPc3FileName = m_pc3File.get_pc3_filename();
    r.plotDriverName = m_pc3File.get_driverstring();
    const OdString port = m_pc3File.get_port();
    if (port.isEmpty())
      r.plotPortName = OdString(static_cast<LPCWSTR>(UiText(20646, L"AutoSpool")));
    else if (m_bDeviceFilePort)
      r.plotPortName = OdString(static_cast<LPCWSTR>(UiText(20647, L"File")));
    else
      r.plotPortName = port;
    r.plotDescription = m_pc3File.get_description();
    CString name;
    m_cbDevice.GetLBText(selected, name);
    r.plotCfgName = OdString(static_cast<LPCWSTR>(name));
    if (!keepPaper) TakeDevicePaper(m_pc3File.isSystemDriver());
  } else {
    r.plotPc3FileName = r.plotDriverName = r.plotPortName = r.plotDescription = OdString();
    // A fixed word is stored, not the translated caption of the entry. IsNoneDevice ignores case,
    // so it recognizes this spelling.
    r.plotCfgName = L"none";
  }
  FillPaperList(false, keepPaper);
  UpdateQualityControls();
  // Only None and a configuration that loaded get this far, so an index of 0 means None, which has
  // no properties to edit.
  if (CWnd* properties = GetDlgItem(kProperties)) properties->EnableWindow(m_cbDevice.GetCurSel() != 0);
  UpdateDeviceInfo(true);
  UpdatePlotStampButton();
}

int CVxPlotPageSetupDlg::GetDeviceKind() const {
  if (!m_cbDevice.GetSafeHwnd()) return 0;
  const int selected = m_cbDevice.GetCurSel();
  // With three configurations, entries 1 to 3 are plotters; 0 is None, and 4 and 5 are the two
  // commands, which also give 0.
  if (selected <= 0 || selected > static_cast<int>(m_plotConfigs.size())) return 0;
  return m_pc3File.isHdiDriver() ? 2 : 1;
}

int CVxPlotPageSetupDlg::GetDeviceMaxDpi() const {
  const DEVMODEW* devmode = m_pc3File.m_pDevmode;
  // A quality the device mode does not set (no DM_PRINTQUALITY), or a zero
  // one, names no resolution: the default maximum stands.
  if (!devmode || !(devmode->dmFields & DM_PRINTQUALITY) || devmode->dmPrintQuality == 0) return 300;
  if (devmode->dmPrintQuality > 0) return devmode->dmPrintQuality;
  // A negative quality is one of the draft..high constants: the device
  // context knows the resolution they stand for.
  HDC dc = CreateDCW(m_pc3File.get_driverinner().c_str(), m_pc3File.get_plot_name().c_str(), nullptr, devmode);
  if (!dc) return 300;
  // The vertical resolution is the one reported; ValidateEditFields uses it as the upper limit for
  // the DPI field.
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  DeleteDC(dc);
  return dpi;
}

bool CVxPlotPageSetupDlg::IsNoneDevice(const PlotLayout& record) {
  return record.plotCfgName.isEmpty() || record.plotCfgName.iCompare(L"None") == 0;
}

void CVxPlotPageSetupDlg::UpdateDeviceInfo(bool reset) {
  if (GetDeviceKind() != 0) {
    const OdString port = m_pc3File.get_port();
    CString where;
    if (port.isEmpty())
      where = UiText(20646, L"AutoSpool");
    else if (m_pc3File.isFilePort() || m_bDevicePlotToFile)
      where = UiText(20647, L"File");
    else
      where = port.c_str();
    SetDlgItemText(kDeviceName, CString(m_pc3File.get_plot_name().c_str()));
    SetDlgItemText(kDeviceWhere, where);
    SetDlgItemText(kDeviceDescription, CString(m_pc3File.get_description().c_str()));
  } else {
    SetDlgItemText(kDeviceName, UiText(20604, L"None"));
    SetDlgItemText(kDeviceWhere, UiText(20608, L"Not applicable"));
    SetDlgItemText(kDeviceDescription,
                   UiText(20609, L"he layout will not be plotted unless a new plotter configuration name is selected."));
  }
  UpdatePlotToFile(reset);
  // Has to come after the texts above are set, because the tips for name, location and description
  // are built from what those fields show.
  AddControlTooltips();
}

void CVxPlotPageSetupDlg::OnDeviceChanged() {
  // Read before the device is applied, since the new paper may change the units box. -1 means
  // there is nothing to restore.
  const int unitsIndex = m_cbUnits.GetSafeHwnd() ? m_cbUnits.GetCurSel() : -1;
  // The old value is put back rather than false, so that a call from within another busy step does
  // not end that step's guard.
  const bool busy = m_bBusy;
  m_bBusy = true;
  ApplyDeviceSelection(false);
  m_bBusy = busy;
  CheckModified(plotmask::kDevice);
  OnOrientationChanged();
  // A custom scale keeps the units the user had, when the new paper list
  // still offers them.
  if (m_plotLayout.plotPaperUnits != kPaperPixels && unitsIndex >= 0 && unitsIndex < m_cbUnits.GetCount()) {
    m_cbUnits.SetCurSel(unitsIndex);
    OnUnitsChanged();
  }
}

void CVxPlotPageSetupDlg::OnDeviceProperties() {
  m_pc3File.importPMP(m_pc3File.get_pmpfile());
  // For such a driver the editor opens with the orientation of the record's paper: 210 by 297
  // gives portrait, 297 by 210 landscape, and a square sheet portrait. After OK the device mode
  // goes back to portrait.
  const bool hpSystemDriver =
      m_pc3File.isSystemDriver() && CVxDriverManager::isHPDriver(m_pc3File.get_driverstring());
  if (hpSystemDriver && m_pc3File.m_pDevmode)
    m_pc3File.m_pDevmode->dmOrientation = m_plotLayout.plotpaperHeight >= m_plotLayout.plotpaperWidth
                                              ? DMORIENT_PORTRAIT
                                              : DMORIENT_LANDSCAPE;
  if (m_pc3File.isDefaultSystemDriver()) {
    CString caption;
    caption.Format(UiText(205936, L"%s Warning"), CQnSystem::instance()->productInfo()->productName().c_str());
    VxUiMessageBox(UiText(20791,
                          L"Any changes made to the Default Windows system printer will not be saved. Modifications "
                          L"will work for this plot only.\r\n\r\nProperties for this printer can be modified in your "
                          L"Windows control panel."),
                   caption, MB_ICONEXCLAMATION);
  }
  CVxPlotDeviceAttributeDlg editor(&m_pc3File);
  editor.SetCurrentPlotOnly(IsPlotDialog());
  if (editor.DoModal() == IDOK) {
    if (hpSystemDriver && m_pc3File.m_pDevmode) m_pc3File.m_pDevmode->dmOrientation = DMORIENT_PORTRAIT;
    if (editor.Saved()) {
      // The engine keeps the full path of the file it read or wrote.
      const OdString path = m_pc3File.get_pc3_path();
      if (MivoPlotHost* host = FindPlotHost(); host && !path.isEmpty()) host->reloadPlotterConfig(path);
    }
    TakeDevicePaper(!m_pc3File.isHdiDriver());
    PlotLayout& r = m_plotLayout;
    // The name must be in the record before FillDeviceList runs, because the list picks its entry
    // by plotCfgName.
    r.plotCfgName = m_pc3File.get_pc3_filename();
    r.plotPc3FileName = m_pc3File.get_pc3_filename();
    r.plotDriverName = m_pc3File.get_driverstring();
    r.plotPortName = m_pc3File.get_port();
    r.plotDescription = m_pc3File.get_description();
    FillDeviceList(true);
    FillPaperList(true, false);
    OnOrientationChanged();
    CheckModified(plotmask::kDevice | plotmask::kPaper | plotmask::kRotation);
  }
  UpdateDeviceInfo(true);
}
