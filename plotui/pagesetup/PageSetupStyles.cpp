// Plot style tables, plot options, shade plot and quality of the Page Setup
// dialog.
//
// The dialog writes to the drawing and to the plot style folder only on OK:
// a table assigned to all layouts, a visual style or render preset that the
// shade plot choice needs and a .pcp file chosen with "Open..." are kept in
// m_pending and written by ApplyPendingStyleChanges, which SavePlotSettings
// calls before it writes the record; when any step of the save fails, every
// change it made is taken back. Cancel leaves both as they were.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "frame/HostServices.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/result_codes.h"
#include "host/resbuf.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "mfc/file_dialog.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "pagesetup/SaveRollback.h"
#include "plotstyle/PlotStyleDialogs.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/DbPlotSettingsValidator.h"
#include "sdk/DbVisualStyle.h"
#include "user/message_box_flags.h"
#include "win32/crt.h"
#include "win32/paths.h"
#include "win32/rpc.h"

using namespace pagesetup;

namespace {

// Case is ignored, as Windows does for file names.
bool SameText(const OdString& a, const OdString& b) { return a.iCompare(b.c_str()) == 0; }

// The part after the last separator of either kind.
OdString FileNamePart(const OdString& path) {
  // A path without a separator comes back whole, and one that ends in a separator gives an empty
  // name.
  const std::wstring text = path.c_str();
  const size_t cut = text.find_last_of(L"/\\");
  return cut == std::wstring::npos ? path : OdString(text.substr(cut + 1).c_str());
}

// ".ctb" of "a.ctb"; empty without a dot in the file name.
OdString Extension(const OdString& fileName) {
  // Expects a bare file name, because a dot in a folder name would be taken for the extension. The
  // last dot counts: "a.b.ctb" gives ".ctb".
  const std::wstring text = fileName.c_str();
  const size_t dot = text.rfind(L'.');
  return dot == std::wstring::npos ? OdString() : OdString(text.substr(dot).c_str());
}

// folder + '/' + name with exactly one separator between them.
OdString JoinPath(const OdString& folder, const OdString& name) {
  // Only the folder's trailing separators are trimmed, so "C:\Styles\" and "a.ctb" give
  // "C:\Styles/a.ctb". An empty folder still gets the separator and yields "/a.ctb", so callers
  // that may have no folder should test for that first.
  std::wstring joined = folder.c_str();
  while (!joined.empty() && (joined.back() == L'/' || joined.back() == L'\\')) joined.pop_back();
  joined += L'/';
  joined += name.c_str();
  return OdString(joined.c_str());
}

OdString Text(const CString& text) { return OdString(static_cast<LPCWSTR>(text)); }

bool IsTableEntry(DWORD_PTR data) {
  // An entry's item data is either one of these four markers or the number FillPlotStyleTableList
  // gave to a file, so whatever is not a marker stands for a file.
  return data != kStyleNone && data != kStyleNew && data != kStyleMissing && data != kStyleOpen;
}

// The shade plot list, in list order; index 3 is the separator.
struct ShadeEntry {
  uint32_t id;
  const wchar_t* text;
};
// Positions carry meaning. The first three equal the record's shade plot values 0 to 2, and those
// from 4 on run parallel to kVisualStyleNames. Moving or inserting an entry means changing the
// index constants below and the style names with it.
constexpr ShadeEntry kShadeEntries[] = {
    {20648, L"As displayed"}, {20649, L"Legacy wireframe"}, {20650, L"Legacy hidden"}, {0, nullptr},
    {20651, L"Hidden"},       {20652, L"Realistic"},        {20653, L"Shaded"},        {20654, L"Shaded with edges"},
};
constexpr int kLegacyWireframeIndex = 1;
constexpr int kLegacyHiddenIndex = 2;
constexpr int kFirstVisualStyleIndex = 4;
constexpr int kShadeEntryCount = 8;

// The visual styles the list offers, by their names in the drawing.
constexpr const wchar_t* kVisualStyleNames[] = {L"Hidden", L"Realistic", L"Shaded", L"Shaded with edges"};

struct QualityEntry {
  uint32_t id;
  const wchar_t* text;
};
// The position in this table is the quality level stored in the record.
constexpr QualityEntry kQualityEntries[] = {
    {20661, L"Draft"},        {20662, L"PREVIEW"}, {20663, L"General"},
    {20664, L"Presentation"}, {20665, L"Maximum"}, {20666, L"User define"},
};
// The level at which the user types the DPI; for the levels below it the number shown is worked
// out from the device's maximum.
constexpr int kCustomLevel = 5;

// Render presets by quality index.
constexpr const wchar_t* kRenderPresetNames[] = {L"DRAFT", L"LOW", L"MEDIUM", L"PRESENTATION", L"HIGH"};

// The drawing's visual style of that name, or null; the dictionary is not
// created when the drawing has none.
OdDbObjectId FindVisualStyle(OdDbDatabase* db, const OdString& name) {
  if (!db || name.isEmpty()) return OdDbObjectId();
  OdDbDictionaryPtr styles = OdDbDictionary::cast(db->getVisualStyleDictionaryId(false).openObject().get());
  return styles.isNull() ? OdDbObjectId() : styles->getAt(name);
}

// Erases an object the save created when the save is rolled back.
void EraseOnRollback(SaveRollback* rollback, const OdDbObjectId& id) {
  // A null id means the object was not added, so there is nothing to take back. A null rollback
  // means the caller keeps no undo.
  if (!rollback || id.isNull()) return;
  // The id is captured by value and the object opened again later, because the undo runs after the
  // function that created the object has returned.
  rollback->Add([id] {
    OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
    if (!object.isNull()) object->erase();
  });
}

// A new UUID in string form; false when it cannot be made or formatted.
bool NewUuidText(OdString& text) {
  UUID uuid{};
  // Anything but RPC_S_OK counts as failure, including the status Windows gives for a UUID that is
  // unique on this computer only.
  if (UuidCreate(&uuid) != RPC_S_OK) return false;
  RPC_WSTR formatted = nullptr;
  if (UuidToStringW(&uuid, &formatted) != RPC_S_OK || !formatted) return false;
  text = reinterpret_cast<const wchar_t*>(formatted);
  // The RPC runtime allocated the string, so it has to be released with its own function, after
  // the text has been taken from it.
  RpcStringFreeW(&formatted);
  return true;
}

}  // namespace

// --- the plot style folder and table list ---

OdString CVxPlotPageSetupDlg::PlotStyleFolder() const {
  if (VxPlotMivoService* mivo = GetPlotMivoService()) {
    OdArray<OdString> folders;
    if (mivo->getSearchPath(L"PrinterStyleSheetDir", folders) == VXRT_NORM && !folders.empty() &&
        !folders[0].isEmpty())
      return folders[0];
  }
  wchar_t appData[260] = {};
  if (!vxutGetAppDataDir(appData)) return OdString();
  // This folder ends in a separator; JoinPath trims it when a file name is added. An empty result
  // means that neither source named a folder, and CopyPcpToStyleFolder refuses to copy in that
  // case.
  return JoinPath(appData, L"PrintStyles/");
}

void CVxPlotPageSetupDlg::FillPlotStyleTableList() {
  if (!m_cbPlotStyleTable.GetSafeHwnd()) return;
  m_cbPlotStyleTable.ResetContent();
  // Cleared before any early return, so that a name from the previous fill is never mistaken for
  // the state of the new list.
  m_strMissingStyleTable = OdString();

  OdArray<OdString> paths;
  if (CQnPlotStyleTables* tables = CQnSystem::instance()->plotStyleTables()) {
    tables->refresh();
    for (int i = 0; i < tables->count(); ++i) {
      const OdString path = tables->tablePath(i);
      if (!path.isEmpty()) paths.append(path);
    }
  }
  // Files chosen with "Open..." are copied on OK; until then they are listed
  // as if they were in the folder already, once: a copy of a name the folder
  // holds will replace that file.
  for (const OdString& source : m_pending.pcpCopies) {
    const OdString name = FileNamePart(source);
    bool replaces = false;
    for (const OdString& path : paths) replaces = replaces || FileNamePart(path) == name;
    if (!replaces) paths.append(JoinPath(PlotStyleFolder(), name));
  }

  resbuf mode;
  const bool modeRead = vxedGetVar(L"PSTYLEMODE", &mode) == VXRT_NORM && mode.restype == VXRT_SHORT;
  const bool colourDependent = modeRead && mode.resval.rint != 0;
  vxutFreeRbValue(&mode);
  // Without the mode there is no telling which extension belongs in the list, so it stays empty,
  // without even the entry for no table.
  if (!modeRead) return;
  const wchar_t* extension = colourDependent ? L".ctb" : L".stb";

  // This entry must be at position 0: UpdateControls selects 0 for a record without a table, and
  // ApplyPlotStyleTableSelection switches plot styles off for exactly that position.
  m_cbPlotStyleTable.InsertString(0, UiText(20604, L"None"));
  m_cbPlotStyleTable.SetItemData(0, kStyleNone);

  const OdString& tableName = m_plotLayout.plotCurrentSheet;
  const OdString tableFile = FileNamePart(tableName);
  bool found = false;
  for (unsigned k = 0; k < paths.size(); ++k) {
    const OdString file = FileNamePart(paths[k]);
    const OdString ext = Extension(file);
    // Tables of the other mode are left out, so a drawing in colour-dependent mode lists "a.ctb"
    // but not "a.stb". Files with .pcp are listed in both modes.
    if (!SameText(ext, extension) && !SameText(ext, L".pcp")) continue;
    const int item = m_cbPlotStyleTable.AddString(file);
    m_cbPlotStyleTable.SetItemData(item, k + 1);
    if (SameText(file, tableName)) found = true;
  }
  if (!found && !tableName.isEmpty()) {
    // The record may hold a path while the list shows bare file names. "C:/s/a.ctb" fails the
    // comparison in the loop above but is found here as "a.ctb".
    if (!SameText(tableName, tableFile)) found = m_cbPlotStyleTable.FindStringExact(-1, tableFile) != CB_ERR;
    if (!found) {
      // Choosing the missing entry keeps the record's table as it is.
      m_strMissingStyleTable = tableName;
      // The shown text has a suffix and is no longer a file name, which is why the real name is
      // kept in m_strMissingStyleTable.
      const int item = m_cbPlotStyleTable.AddString(CString(tableFile.c_str()) + UiText(20607, L"(丢失)"));
      m_cbPlotStyleTable.SetItemData(item, kStyleMissing);
    }
  }
  // The last two entries are commands, not tables. Their markers send ApplyPlotStyleTableSelection
  // to the wizard or to the file dialog.
  const int newItem = m_cbPlotStyleTable.AddString(UiText(206872, L"New..."));
  m_cbPlotStyleTable.SetItemData(newItem, kStyleNew);
  const int openItem = m_cbPlotStyleTable.AddString(UiText(206873, L"Open..."));
  m_cbPlotStyleTable.SetItemData(openItem, kStyleOpen);

  // The first entry that begins with the table's name.
  if (!found || m_cbPlotStyleTable.SelectString(-1, tableFile) == CB_ERR) m_cbPlotStyleTable.SetCurSel(0);
}

bool CVxPlotPageSetupDlg::ApplyPlotStyleTableSelection() {
  if (!m_cbPlotStyleTable.GetSafeHwnd()) return false;
  const int selected = m_cbPlotStyleTable.GetCurSel();
  if (selected < 0) return false;
  const DWORD_PTR data = m_cbPlotStyleTable.GetItemData(selected);
  // Stays empty when the entry for no table is chosen, as none of the branches below applies to
  // it; the record's table is then cleared.
  OdString newName;
  bool askAssign = false;  // a table entry asks even when it names the current table
  if (data == kStyleOpen) {
    CString chosen;
    if (OpenPcpFile(chosen) <= 0) {
      // After a cancelled dialog the box still shows the command entry. The refresh puts the
      // selection back on the record's table.
      UpdateControls(plotmask::kStyles);
      return false;
    }
    newName = Text(chosen);
    // The chosen file is now in m_pending.pcpCopies, so filling the list again adds its entry, and
    // the refresh at the end can select it.
    FillPlotStyleTableList();
  } else if (data == kStyleNew) {
    CString created(m_plotLayout.plotCurrentSheet.c_str());
    if (!RunAddPlotStyleTableWizard(created, PlotStyleFolder().c_str())) {
      UpdateControls(plotmask::kStyles);
      return false;
    }
    newName = Text(created);
    FillPlotStyleTableList();
    // Every layout takes a new table only when it really changed and the
    // user agreed, as for a table entry.
    askAssign = newName != m_plotLayout.plotCurrentSheet;
  } else if (data == kStyleMissing) {
    newName = m_strMissingStyleTable;
    askAssign = true;
  } else if (IsTableEntry(data)) {
    CString text;
    m_cbPlotStyleTable.GetLBText(selected, text);
    newName = Text(text);
    askAssign = true;
  }
  // The layouts are written on OK.
  if (askAssign && !newName.isEmpty() && m_plotLayout.plotmodelType &&
      VxUiMessageBox(UiText(20779, L"Assign this plot style table to all layouts?"), UiText(20780, L"Question"),
                     MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // Only noted here, and possible even when the chosen table is the one the record already
    // names. The question is asked in model space only.
    m_pending.assignToAllLayouts = true;
    m_pending.assignedTable = newName;
    m_strPrevStyleTable = newName;
  }
  if (newName == m_plotLayout.plotCurrentSheet) {
    UpdateControls(plotmask::kStyles);
    return false;
  }
  // Remembered so that OnPlotOptionClicked can bring it back. Going from "a.ctb" to no table
  // stores "a.ctb" here and switches styles off; ticking the plot styles box then restores
  // "a.ctb".
  m_strPrevStyleTable = m_plotLayout.plotCurrentSheet;
  m_plotLayout.plotCurrentSheet = newName;
  // The index was read before the list may have been filled again, so it says which entry was
  // chosen, not where the table is now. That is enough here, since 0 was the entry for no table.
  m_plotLayout.plotStyles = selected != 0;
  UpdateControls(plotmask::kStyles);
  return true;
}

int CVxPlotPageSetupDlg::OpenPcpFile(CString& name) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                     UiText(20926, L"PCP files (*.pcp)|*.pcp||"), this);
  if (dialog.DoModal() != IDOK) return 0;
  const CString path = dialog.GetPathName();
  if (_waccess(path, 0) != 0) return 0;
  // The caller gets the bare file name, which is what the record and the list use, while the full
  // path goes into the queue because the copy on OK needs it.
  name = dialog.GetFileName();
  const OdString source = Text(path);
  bool queued = false;
  // The same path is queued once, whatever its case. Two files of the same name from different
  // folders are both queued, and as the copies run in order and overwrite, the later one ends up
  // in the style folder.
  for (const OdString& copy : m_pending.pcpCopies) queued = queued || SameText(copy, source);
  if (!queued) m_pending.pcpCopies.append(source);
  return 1;
}

BOOL CVxPlotPageSetupDlg::CopyPcpToStyleFolder(const CString& sourcePath, SaveRollback* rollback) {
  const OdString folder = PlotStyleFolder();
  if (folder.isEmpty()) return FALSE;
  const OdString target = JoinPath(folder, FileNamePart(Text(sourcePath)));
  if (SameText(target, Text(sourcePath))) return TRUE;
  if (!rollback) return CopyFileW(sourcePath, target.c_str(), FALSE);
  // A file the copy replaces waits in the temporary folder until the save
  // is decided.
  OdString backup;
  if (PathFileExistsW(target.c_str())) {
    wchar_t temp[MAX_PATH] = {};
    OdString key;
    // The UUID keeps backups from several copies or several running programs apart. Up to the copy
    // below nothing in the style folder has changed, so these failures can return without
    // registering an undo.
    if (!GetTempPathW(MAX_PATH, temp) || !NewUuidText(key)) return FALSE;
    backup = JoinPath(temp, OdString(L"pcp-") + key + L".bak");
    if (!CopyFileW(target.c_str(), backup.c_str(), FALSE)) return FALSE;
  }
  const BOOL copied = CopyFileW(sourcePath, target.c_str(), FALSE);
  // An empty backup name means there was no file at the target, so undoing is deleting; otherwise
  // the old file is copied back. Both lambdas hold their paths by value because they run after
  // this function has returned.
  auto undo = [target, backup] {
    if (backup.isEmpty()) DeleteFileW(target.c_str());
    else CopyFileW(backup.c_str(), target.c_str(), FALSE);
  };
  auto tidy = [backup] {
    if (!backup.isEmpty()) DeleteFileW(backup.c_str());
  };
  // Registered whether or not the copy succeeded, so that a target left half written is also put
  // right. The backup must not be deleted before the undo has had its chance to use it.
  rollback->Add(undo, tidy);
  return copied;
}

// Nothing in this system reads a .pcp file, and applying the legacy settings
// it would hold without reading them would write undefined values into the
// record: a .pcp entry is taken as a plain table name.
bool CVxPlotPageSetupDlg::ApplyPcpSettings(PlotLayout& /*record*/) { return false; }

bool CVxPlotPageSetupDlg::AssignPlotStyleTableToAllLayouts(const OdString& name, SaveRollback* rollback) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbPlotSettingsValidator* validator = oddbHostApplicationServices()->plotSettingsValidator();
  if (!mivo || !validator) return false;
  OdArray<OdDbObjectId> ids;
  if (mivo->getSpaceLayoutIds(GetDatabase(), true, ids) != eOk || mivo->getSpaceLayoutIds(GetDatabase(), false, ids) != eOk)
    return false;
  // One layout that fails does not stop the others. The result is false at the end, and the save
  // can then take back the layouts already written through their registered undo steps.
  bool allWritten = true;
  for (const OdDbObjectId& id : ids) {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
    if (settings.isNull()) {
      allWritten = false;
      continue;
    }
    if (rollback) {
      // The old table and flag are captured before the two setters below change them. The undo
      // opens the layout again by its id, as the pointer held here is gone by then.
      rollback->Add([id, table = settings->getCurrentStyleSheet(), styles = settings->plotPlotStyles()] {
        OdDbPlotSettingsPtr layout = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
        if (layout.isNull()) return;
        layout->setCurrentStyleSheet(table);
        layout->setPlotPlotStyles(styles);
      });
    }
    settings->setPlotPlotStyles(true);
    if (validator->setCurrentStyleSheet(settings.get(), name) != eOk) allWritten = false;
  }
  return allWritten;
}

void CVxPlotPageSetupDlg::OnPlotStyleTableChanged() {
  ApplyPlotStyleTableSelection();
  UINT mask = plotmask::kStyles;
  if (ApplyPcpSettings(m_plotLayout)) {
    SelectShadePlotEntry(m_plotLayout.plotshadePlot);
    const bool fitting = m_plotLayout.plotUseStandard && m_plotLayout.plotstdScaleType == 0;
    mask = fitting ? RecalcPlotLayout(m_plotLayout, plotmask::kScale) | plotmask::kStyles : plotmask::kStyles;
    mask |= plotmask::kOrigin | plotmask::kRotation | plotmask::kStandardScale | plotmask::kScale |
            plotmask::kPaperRecalc;
    UpdateControls(mask);
  }
  // ApplyPlotStyleTableSelection has already refreshed the controls, so for a plain table only the
  // modified state remains to be checked.
  CheckModified(mask);
}

void CVxPlotPageSetupDlg::OnEditPlotStyleTable() {
  if (!m_cbPlotStyleTable.GetSafeHwnd()) return;
  const int selected = m_cbPlotStyleTable.GetCurSel();
  // Position 0 is the entry for no table, and the missing and command entries have no file behind
  // them either.
  if (selected < 1 || !IsTableEntry(m_cbPlotStyleTable.GetItemData(selected))) return;
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdArray<OdString> folders;
  if (!mivo || mivo->getSearchPath(L"PrinterStyleSheetDir", folders) != VXRT_NORM) return;
  CString name;
  m_cbPlotStyleTable.GetLBText(selected, name);
  // The first folder that holds the file decides, and the search ends there whatever the editor
  // returns. A .pcp file that still waits for its copy on OK may be in none of the folders, and
  // then nothing opens.
  for (const OdString& folder : folders) {
    const OdString path = JoinPath(folder, Text(name));
    if (_waccess(path.c_str(), 0) != 0) continue;
    VxPlotStyleMainDialog editor(path.c_str());
    if (editor.DoModal() == IDOK) {
      FillPlotStyleTableList();
      UpdateControls(plotmask::kStyles);
    }
    return;
  }
}

// --- plot options ---

void CVxPlotPageSetupDlg::FillPlotOptions() {
  const PlotLayout& r = m_plotLayout;
  CheckDlgButton(kPrintLineweights, r.plotprintLineweights ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kPlotWithStyles, r.plotStyles ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kPaperspaceLast, r.plotdrawViewportsFirst ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kHidePaperspace, r.plotHidden ? BST_CHECKED : BST_UNCHECKED);
  if (CWnd* show = GetDlgItem(kShowPlotStyles)) show->EnableWindow(TRUE);
  CheckDlgButton(kShowPlotStyles, r.plotshowPlotStyles ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kTransparency, r.plotTransparency ? BST_CHECKED : BST_UNCHECKED);
  VxPlotMivoService* mivo = GetPlotMivoService();
  // Drawing paper space last and hiding its objects have no meaning when model space is plotted,
  // so the two boxes are locked.
  if (m_nSetupMode == 0 && mivo && mivo->isModelSpace()) {
    for (int id : {int(kPaperspaceLast), int(kHidePaperspace)})
      if (CWnd* box = GetDlgItem(id)) box->EnableWindow(FALSE);
  }
}

void CVxPlotPageSetupDlg::OnPlotOptionClicked() {
  PlotLayout& r = m_plotLayout;
  // One handler serves several boxes: it reads them all again instead of asking which one was
  // clicked.
  r.plotStyles = IsDlgButtonChecked(kPlotWithStyles) == BST_CHECKED;
  // Plotting with styles needs a table, so the one in use before it was cleared comes back.
  if (r.plotCurrentSheet.isEmpty() && r.plotStyles) r.plotCurrentSheet = m_strPrevStyleTable;
  r.plotprintLineweights = IsDlgButtonChecked(kPrintLineweights) == BST_CHECKED;
  r.plotTransparency = IsDlgButtonChecked(kTransparency) == BST_CHECKED;
  VxPlotMivoService* mivo = GetPlotMivoService();
  // In model space the two paper space boxes are disabled and not read, so the record keeps its
  // values for them. The preview refresh further down is skipped as well.
  if (m_nSetupMode == 0 && mivo && mivo->isModelSpace()) {
    CWnd* show = GetDlgItem(kShowPlotStyles);
    if (show && show->IsWindowVisible()) r.plotshowPlotStyles = IsDlgButtonChecked(kShowPlotStyles) == BST_CHECKED;
    CheckModified(plotmask::kStyles);
    return;
  }
  r.plotdrawViewportsFirst = IsDlgButtonChecked(kPaperspaceLast) == BST_CHECKED;
  r.plotHidden = IsDlgButtonChecked(kHidePaperspace) == BST_CHECKED;
  r.plotshowPlotStyles = IsDlgButtonChecked(kShowPlotStyles) == BST_CHECKED;
  if (m_paperPreview.GetSafeHwnd()) m_paperPreview.Refresh();
  CheckModified(plotmask::kStyles);
}

// --- shade plot and quality ---

namespace {

void EnableItems(CWnd& dialog, std::initializer_list<int> ids, bool enable) {
  for (int id : ids)
    if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

void CVxPlotPageSetupDlg::FillShadePlotList() {
  if (m_nSetupMode == 1) {
    EnableItems(*this, {kShadePlot, kShadePlotLabel}, false);
    return;
  }
  // A list that already has entries is left alone, so calling this again neither doubles them nor
  // loses the selection.
  if (m_nSetupMode != 0 || !m_cbShadePlot.GetSafeHwnd() || m_cbShadePlot.GetCount() != 0) return;
  for (const ShadeEntry& entry : kShadeEntries)
    m_cbShadePlot.AddString(entry.text ? UiText(entry.id, entry.text)
                                       : CString(CVxTableStyleDDYCombox::kSeparatorText));
  CRect rect;
  m_cbShadePlot.GetWindowRect(&rect);
  // For a drop-down box the height set here is that of the opened list. A closed box 20 pixels
  // high with its 8 entries gets 160, enough to show them without scrolling.
  m_cbShadePlot.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() * m_cbShadePlot.GetCount(),
                             SWP_NOMOVE | SWP_NOZORDER);
}

void CVxPlotPageSetupDlg::FillQualityList() {
  if (m_nSetupMode == 1) {
    EnableItems(*this, {kQuality, kQualityLabel}, false);
    return;
  }
  if (m_nSetupMode != 0 || !m_cbQuality.GetSafeHwnd() || m_cbQuality.GetCount() != 0) return;
  for (int level = 0; level <= kCustomLevel; ++level) {
    const int item = m_cbQuality.AddString(UiText(kQualityEntries[level].id, kQualityEntries[level].text));
    // The level travels as item data, which is what UpdateControls and OnQualityChanged read back.
    m_cbQuality.SetItemData(item, static_cast<DWORD_PTR>(level));
  }
}

void CVxPlotPageSetupDlg::InitShadePlotControls() {
  if (m_nSetupMode == 0) {
    // The shade plot entry is selected before UpdateQualityControls runs, because that method
    // judges legacy modes by the list's selection and not by the record.
    SelectShadePlotEntry(m_plotLayout.plotshadePlot);
    const bool custom = m_plotLayout.plotshadePlotResLevel == kCustomLevel;
    if (custom) SelectQualityEntry(kCustomLevel);
    EnableItems(*this, {kDpi, kDpiLabel}, custom);
    // The DPI edit shows its value from the start, as after any change of
    // the lists; the hidden flag stays as read.
    const bool hidden = m_plotLayout.plotHidden;
    UpdateQualityControls();
    // In model space the call above derives the hidden flag from the shade plot entry. Putting the
    // old value back keeps the mere opening of the dialog from changing the record.
    m_plotLayout.plotHidden = hidden;
    CheckDlgButton(kHidePaperspace, hidden ? BST_CHECKED : BST_UNCHECKED);
  } else if (m_nSetupMode == 1) {
    EnableItems(*this, {kDpi, kDpiLabel}, false);
  }
}

bool CVxPlotPageSetupDlg::ApplyShadePlotSelection() {
  if (!m_cbShadePlot.GetSafeHwnd()) return false;
  const int selected = m_cbShadePlot.GetCurSel();
  if (selected >= 0 && selected <= kLegacyHiddenIndex) {
    // The first three positions are the record's own values. Position 3, the separator, fits
    // neither branch and leaves the record as it was.
    m_plotLayout.plotshadePlot = selected;
  } else if (selected >= kFirstVisualStyleIndex && selected < kShadeEntryCount) {
    m_plotLayout.plotshadePlot = OdDbPlotSettings::kVisualStyle;
    // The four visual styles share one shade plot value and differ by name: position 5 gives index
    // 5 - 4 = 1, "Realistic".
    m_strVisualStyleName = kVisualStyleNames[selected - kFirstVisualStyleIndex];
    // An existing style is named at once; a missing one is created on OK.
    m_plotLayout.plotVisualStyleId = FindVisualStyle(GetDatabase(), m_strVisualStyleName);
    // The flag stays set when a legacy mode is chosen afterwards. That does no harm, because
    // ApplyPendingStyleChanges also checks that the record still asks for a visual style.
    m_pending.visualStyleChosen = true;
  }
  UpdateQualityControls();
  return true;
}

void CVxPlotPageSetupDlg::OnShadePlotChanged() {
  ApplyShadePlotSelection();
  CheckModified(plotmask::kStyles);
}

void CVxPlotPageSetupDlg::OnQualityChanged() {
  if (!m_cbQuality.GetSafeHwnd()) return;
  const int selected = m_cbQuality.GetCurSel();
  // The legacy modes leave the list without a selection; the record then keeps its level.
  if (selected >= 0) m_plotLayout.plotshadePlotResLevel = static_cast<int32_t>(m_cbQuality.GetItemData(selected));
  UpdateQualityControls();
  CheckModified(plotmask::kStyles);
}

void CVxPlotPageSetupDlg::UpdateQualityControls() {
  if (m_nSetupMode != 0 || !m_cbDevice.GetSafeHwnd() || m_cbDevice.GetCurSel() < 0) return;
  const int shade = m_cbShadePlot.GetSafeHwnd() ? m_cbShadePlot.GetCurSel() : -1;
  const bool legacy = shade == kLegacyWireframeIndex || shade == kLegacyHiddenIndex;
  if (!legacy) {
    EnableItems(*this, {kQualityLabel, kQuality}, true);
    SelectQualityEntry(m_plotLayout.plotshadePlotResLevel);
  }
  if (!legacy && !IsNoneDevice(m_plotLayout)) {
    const int maxDpi = GetDeviceMaxDpi();
    const int level = m_plotLayout.plotshadePlotResLevel;
    if (level == kCustomLevel) {
      m_nDisplayedDpi = static_cast<uint32_t>(m_plotLayout.plotShadeDpi);
    } else {
      // With a device maximum of 600 the levels 0 to 4 show 0, 150, 300, 600 and 600. An
      // unexpected level shows the maximum.
      const int shown[] = {0, maxDpi / 4, maxDpi / 2, maxDpi, maxDpi};
      m_nDisplayedDpi = static_cast<uint32_t>(level >= 0 && level < 5 ? shown[level] : maxDpi);
    }
    // No DPI can be entered for a device that cannot print above 100.
    EnableItems(*this, {kDpiLabel, kDpi}, level == kCustomLevel && maxDpi > 100);
    // This only displays the number. plotShadeDpi is not touched, so passing through another
    // quality level and back to the custom one brings the typed value back.
    SetDlgItemInt(kDpi, m_nDisplayedDpi, TRUE);
  } else {
    if (legacy) {
      EnableItems(*this, {kQualityLabel, kQuality}, false);
      // The selection is emptied but the record keeps its level, and SelectQualityEntry shows it
      // again once a mode that is not legacy is chosen.
      if (m_cbQuality.GetSafeHwnd()) m_cbQuality.SetCurSel(-1);
    }
    EnableItems(*this, {kDpiLabel, kDpi}, false);
    SetDlgItemText(kDpi, L"");
  }
  if (m_plotLayout.plotmodelType) {
    // In model space the hidden flag has no box the user can click; it follows from the legacy
    // hidden entry and is rewritten on each pass.
    m_plotLayout.plotHidden = shade == kLegacyHiddenIndex;
    CheckDlgButton(kHidePaperspace, m_plotLayout.plotHidden ? BST_CHECKED : BST_UNCHECKED);
  }
}

void CVxPlotPageSetupDlg::SelectQualityEntry(int level) {
  if (!m_cbQuality.GetSafeHwnd()) return;
  if (level >= 0 && level <= kCustomLevel) {
    const int item = m_cbQuality.FindString(-1, UiText(kQualityEntries[level].id, kQualityEntries[level].text));
    if (item != CB_ERR && m_cbQuality.GetCurSel() != item) m_cbQuality.SetCurSel(item);
  }
  if (m_plotLayout.plotshadePlot == OdDbPlotSettings::kRenderPreset) {
    // The preset the quality stands for is made sure of on OK.
    const int index = m_cbQuality.GetCurSel() < 0 ? 0 : m_cbQuality.GetCurSel();
    m_pending.renderPresetChosen = true;
    // The list has six levels but there are five presets. The custom level at index 5 therefore
    // leaves the name empty, and ApplyPendingStyleChanges skips an empty name.
    m_pending.renderPreset = index < 5 ? OdString(kRenderPresetNames[index]) : OdString();
  }
}

void CVxPlotPageSetupDlg::SelectShadePlotEntry(int mode) {
  if (!m_cbShadePlot.GetSafeHwnd()) return;
  CString text;
  switch (mode) {
    case 0:
    case 1:
    case 2: text = UiText(kShadeEntries[mode].id, kShadeEntries[mode].text); break;
    case 3: text = UiText(20655, L"Rendered"); break;
    case 5: text = UiText(20617, L"Rendered"); break;
    case 4: {
      OdString name;
      OdDbDatabase* db = GetDatabase();
      OdDbDictionaryPtr styles =
          db ? OdDbDictionary::cast(db->getVisualStyleDictionaryId(false).openObject().get()) : OdDbDictionaryPtr();
      if (!styles.isNull() && !m_plotLayout.plotVisualStyleId.isNull())
        name = styles->nameAt(m_plotLayout.plotVisualStyleId);
      // A style chosen in this dialog that OK is still to create.
      if (name.isEmpty() && m_pending.visualStyleChosen) name = m_strVisualStyleName;
      // With neither a style in the drawing nor one chosen here there is nothing to show, so the
      // list keeps the selection it had.
      if (name.isEmpty()) {
        vxutPrintf(L"can not find visualstyle \n");
        return;
      }
      // A style outside the four offered leaves the text empty, which leads to the first entry
      // below.
      for (int i = 0; i < 4; ++i) {
        if (SameText(name, kVisualStyleNames[i]))
          text = UiText(kShadeEntries[kFirstVisualStyleIndex + i].id, kShadeEntries[kFirstVisualStyleIndex + i].text);
      }
      break;
    }
    default: break;
  }
  // FindString takes the first entry that begins with the text. "Shaded" finds its own entry
  // because it stands above "Shaded with edges" in the list.
  int item = text.IsEmpty() ? CB_ERR : m_cbShadePlot.FindString(-1, text);
  // A mode without an entry of its own shows the first one. This affects the display alone; the
  // record keeps its mode.
  if (item == CB_ERR) item = 0;
  if (m_cbShadePlot.GetCurSel() != item) m_cbShadePlot.SetCurSel(item);
}

OdDbObjectId CVxPlotPageSetupDlg::FindOrCreateRenderPreset(const OdString& name, SaveRollback* rollback) {
  const wchar_t* presetName = nullptr;
  // The name is matched whatever its case and replaced by the spelling of the table, so a new
  // preset always gets that spelling. A name that is not in the table returns a null id and
  // nothing is created.
  for (const wchar_t* preset : kRenderPresetNames)
    if (SameText(name, preset)) presetName = preset;
  OdDbDatabase* db = GetDatabase();
  if (!presetName || !db) return OdDbObjectId();
  OdDbDictionaryPtr named = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
  if (named.isNull()) return OdDbObjectId();
  OdDbDictionaryPtr presets =
      OdDbDictionary::cast(named->getAt(OdDbMentalRayRenderSettings::kDictionaryName, OdDb::kForWrite).get());
  if (!presets.isNull()) {
    // New presets are stored under a UUID, so looking up the dictionary by preset name would not
    // find them. The search goes through the objects and compares their own names.
    for (OdDbDictionaryIteratorPtr it = presets->newIterator(); !it->done(); it->next()) {
      OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::cast(it->getObject().get());
      if (!preset.isNull() && SameText(preset->name(), name)) return it->objectId();
    }
  }
  // The key first: without one nothing is added, not even the dictionary.
  OdString key;
  if (!NewUuidText(key)) return OdDbObjectId();
  if (presets.isNull()) {
    presets = OdDbDictionary::createObject();
    // Each object is registered as soon as it is added, so a later failure of the save can still
    // remove it.
    EraseOnRollback(rollback, named->setAt(OdDbMentalRayRenderSettings::kDictionaryName, presets.get()));
  }
  OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::createObject();
  preset->setName(presetName);
  const OdDbObjectId id = presets->setAt(key, preset.get());
  EraseOnRollback(rollback, id);
  return id;
}

// --- enabling by space, the DPI edit, OK ---

void CVxPlotPageSetupDlg::UpdateStyleControlStates() {
  if (m_nSetupMode != 0) {
    EnableItems(*this, {kShadePlotLabel, kShadePlot, kQualityLabel, kQuality, kDpiLabel, kDpi}, false);
    return;
  }
  if (m_plotLayout.plotmodelType) {
    EnableItems(*this, {kShadePlotLabel, kShadePlot, kQualityLabel}, true);
    const bool legacy = m_plotLayout.plotshadePlot == OdDbPlotSettings::kWireframe ||
                        m_plotLayout.plotshadePlot == OdDbPlotSettings::kHidden;
    // A legacy mode has no quality. The label enabled just above is switched off again here
    // together with the list.
    EnableItems(*this, {kQuality, kQualityLabel}, !legacy);
    // UpdateControls selects a quality from the record just before this runs, so the selection has
    // to be emptied on each refresh.
    if (legacy && m_cbQuality.GetSafeHwnd()) m_cbQuality.SetCurSel(-1);
    EnableItems(*this, {kHidePaperspace, kPaperspaceLast, kScaleLineweights}, false);
  } else {
    // A layout takes its shading from its viewports, so the shade plot choice is locked and the
    // options that concern paper space are opened instead.
    EnableItems(*this, {kShadePlotLabel, kShadePlot}, false);
    EnableItems(*this, {kHidePaperspace, kPaperspaceLast, kScaleLineweights}, true);
    CheckDlgButton(kScaleLineweights, m_plotLayout.plotscaleLineweights ? BST_CHECKED : BST_UNCHECKED);
  }
  // In either space: no DPI can be entered without a device that prints
  // above 100 (OK would refuse every value).
  if (IsNoneDevice(m_plotLayout) || GetDeviceMaxDpi() <= 100) EnableItems(*this, {kDpiLabel, kDpi}, false);
}

void CVxPlotPageSetupDlg::OnDpiKillFocus() {
  if (!ShouldValidateEdit()) return;
  // The value is stored as a 16-bit number, so the limit is 32767 even for a device that reports
  // more.
  const int maxDpi = std::min<int>(GetDeviceMaxDpi(), std::numeric_limits<int16_t>::max());
  double value = 0;
  // The range is checked on the number as typed: converting first would let
  // 65636 wrap into range.
  if (ParseEditNumber(kDpi, 2, value) && value >= 100 && value <= maxDpi) {
    // Fractions are cut off, not rounded: 299.9 becomes 299. The edit is then rewritten so that it
    // shows what was stored.
    const int16_t dpi = static_cast<int16_t>(std::trunc(value));
    CString text;
    text.Format(L"%d", dpi);
    SetDlgItemText(kDpi, text);
    m_plotLayout.plotShadeDpi = dpi;
    m_nDisplayedDpi = static_cast<uint32_t>(dpi);
    CheckModified(plotmask::kStyles);
    return;
  }
  CString message;
  message.Format(UiText(20681, L"Please enter a DPI value between 100 and %d."), maxDpi);
  RefuseEdit(kDpi, message);
}

bool CVxPlotPageSetupDlg::ApplyPendingStyleChanges(PlotLayout& record, SaveRollback& rollback) {
  // Each step registers its own undo with the rollback. A false return leaves the changes made so
  // far in place, and it is for the caller to have them taken back.
  for (const OdString& source : m_pending.pcpCopies)
    if (!CopyPcpToStyleFolder(CString(source.c_str()), &rollback)) return false;
  // The copies come first, so a .pcp file that is also assigned to the layouts is already in the
  // style folder.
  if (m_pending.assignToAllLayouts && !AssignPlotStyleTableToAllLayouts(m_pending.assignedTable, &rollback))
    return false;
  OdDbDatabase* db = GetDatabase();
  if (record.plotshadePlot == OdDbPlotSettings::kVisualStyle && m_pending.visualStyleChosen && db) {
    OdDbObjectId id = FindVisualStyle(db, m_strVisualStyleName);
    if (id.isNull()) {
      // Asked before the next call, which creates the dictionary when there is none; afterwards it
      // could no longer be told whether the save made it. A dictionary that was there before must
      // not be erased on rollback.
      const bool hadStyles = !db->getVisualStyleDictionaryId(false).isNull();
      const OdDbObjectId stylesId = db->getVisualStyleDictionaryId(true);
      if (!hadStyles) EraseOnRollback(&rollback, stylesId);
      OdDbDictionaryPtr styles = OdDbDictionary::cast(stylesId.openObject(OdDb::kForWrite).get());
      if (styles.isNull()) return false;
      OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
      style->setDescription(m_strVisualStyleName);
      id = styles->setAt(m_strVisualStyleName, style.get());
      if (id.isNull()) return false;
      EraseOnRollback(&rollback, id);
    }
    // The id goes into the record passed in, which is the one about to be written. When the style
    // was missing at the time of the choice, the dialog's record still holds a null id.
    record.plotVisualStyleId = id;
  }
  // The preset is only made sure of; the record does not refer to it.
  if (record.plotshadePlot == OdDbPlotSettings::kRenderPreset && m_pending.renderPresetChosen &&
      !m_pending.renderPreset.isEmpty())
    FindOrCreateRenderPreset(m_pending.renderPreset, &rollback);
  // A preset that could not be made does not fail the save, since nothing in the record depends on
  // it.
  return true;
}
