// The Plot dialog's page setup list: "<None>", "<Last plot>", the other
// layouts, the named page setups and the import entry; what choosing an
// entry loads; and the Add... button that saves the settings as a named page
// setup.
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "frame/UnavailableNotice.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/plot_system_service.h"
#include "host/plot_ui_service.h"
#include "pagesetup/PageSetupImportEntry.h"
#include "plot/AddPlotPageDlg.h"
#include "plot/PlotDlg.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbPlotSettings.h"

using namespace plotdlg;

namespace {

// Item value of the entries that stand for no drawing object.
constexpr DWORD_PTR kNoObject = 0;

// An entry's object: the id's stub, which lives as long as its drawing.
DWORD_PTR ItemValue(const OdDbObjectId& id) { return reinterpret_cast<DWORD_PTR>(static_cast<OdDbStub*>(id)); }
// Reverses ItemValue, so the id read back from a row equals the one stored there. Pass it only
// values other than kNoObject.
OdDbObjectId ItemObject(DWORD_PTR value) { return OdDbObjectId(reinterpret_cast<OdDbStub*>(value)); }

}  // namespace

// Returns -1 for a missing list, an empty name and no match alike, so callers need only test for a
// negative result.
int CVxPlotDlg::FindPageSetupEntry(const CString& name) const {
  if (!m_cbPageSetup.GetSafeHwnd() || name.IsEmpty()) return -1;
  const int found = m_cbPageSetup.FindString(-1, name);
  return found == CB_ERR ? -1 : found;
}

// Rebuilds the list in an order that OnPageSetupChanged relies on: "<None>" at 0, "<Last plot>" at
// 1 when m_bLastPlotListed is set, the import entry last. Layouts and named page setups lie
// between and are told apart by their item values, not by position.
void CVxPlotDlg::FillPageSetupList(bool selectLastNamed) {
  if (!m_cbPageSetup.GetSafeHwnd()) return;
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* db = GetDatabase();
  m_cbPageSetup.ResetContent();
  m_bLastPlotListed = 0;
  m_cbPageSetup.SetItemData(m_cbPageSetup.AddString(UiText(20141, L"<None>")), ItemValue(m_editedId));

  PlotLayoutEx previous;
  // The record is given the current space, model or paper, before the previous settings are loaded
  // into it.
  previous.plotmodelType = m_plotLayout.plotmodelType;
  if (LoadPreviousPlotSettings(previous)) {
    m_cbPageSetup.SetItemData(m_cbPageSetup.AddString(UiText(20142, L"<Last plot>")), kNoObject);
    m_bLastPlotListed = 1;
  }

  const bool model = m_plotLayout.plotmodelType;
  const OdDbObjectId current = CurrentLayoutId();
  OdArray<OdDbObjectId> layouts;
  if (mivo) mivo->getSpaceLayoutIds(db, model, layouts);
  for (const OdDbObjectId& id : layouts) {
    if (id == current) continue;
    PlotLayoutEx record;
    if (mivo->getLayoutPlotLayout(id, record, false) != eOk || record.layoutName.isEmpty()) continue;
    const uint32_t status = static_cast<uint32_t>(record.plotStatus);
    if (status != 0 && status != 1) continue;
    const CString shown =
        record.layoutName.iCompare(L"Model") == 0 ? UiText(20140, L"Model") : CString(record.layoutName.c_str());
    CString text;
    // A layout "Layout1" that uses page setup "A4" is listed as "*Layout1(A4)*", and without a
    // page setup as "*Layout1*".
    if (record.plotsettingName.isEmpty())
      text.Format(L"*%s*", static_cast<LPCWSTR>(shown));
    else
      text.Format(L"*%s(%s)*", static_cast<LPCWSTR>(shown), record.plotsettingName.c_str());
    m_cbPageSetup.SetItemData(m_cbPageSetup.AddString(text), ItemValue(id));
  }

  OdArray<OdDbObjectId> pageSetups;
  if (mivo) mivo->getSpacePlotSettingsIds(db, model, pageSetups);
  for (const OdDbObjectId& id : pageSetups) {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
    if (settings.isNull()) continue;
    const OdString name = settings->getPlotSettingsName();
    if (name.isEmpty()) continue;
    m_cbPageSetup.SetItemData(m_cbPageSetup.AddString(name.c_str()), ItemValue(id));
  }
  // This has to stay the last row: its item value is the same as that of "<Last plot>", and
  // OnPageSetupChanged knows it only by its position.
  m_cbPageSetup.SetItemData(m_cbPageSetup.AddString(UiText(20143, L"输入...")), kNoObject);

  int selection = 0;
  if (selectLastNamed) {
    // The row just above the import entry. With "<None>", "<Last plot>", "A", "B" and the import
    // entry the count is 5, so row 3, "B", is selected.
    selection = m_cbPageSetup.GetCount() - 2;
  } else if (!m_plotLayout.plotsettingName.isEmpty()) {
    selection = FindPageSetupEntry(CString(m_plotLayout.plotsettingName.c_str()));
    if (selection < 0) selection = 0;
  }
  m_cbPageSetup.SetCurSel(selection);
}

// Finds the row by object instead of by text: the stored name is resolved to an id, and the row
// holding that id is selected. An empty or unknown name, or an id that is not listed, leaves
// "<None>" selected.
void CVxPlotDlg::SelectCurrentPageSetup() {
  if (!m_cbPageSetup.GetSafeHwnd()) return;
  int selection = 0;
  OdDbObjectId id;
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!m_plotLayout.plotsettingName.isEmpty() && mivo &&
      mivo->getPlotSettingsId(GetDatabase(), m_plotLayout.plotsettingName, id) == eOk) {
    for (int i = 0; i < m_cbPageSetup.GetCount(); ++i) {
      if (m_cbPageSetup.GetItemData(i) == ItemValue(id)) {
        selection = i;
        break;
      }
    }
  }
  m_cbPageSetup.SetCurSel(selection);
}

void CVxPlotDlg::RunPageSetupImport() {
  RunPageSetupImportWithFileDialog(this, GetDatabase());
  // The refill runs whatever the import brought in, and its selection comes from plotsettingName,
  // which moves the list off the import entry.
  FillPageSetupList(false);
}

void CVxPlotDlg::OnPageSetupChanged() {
  const int selected = m_cbPageSetup.GetCurSel();
  if (selected < 0) return;
  const int count = m_cbPageSetup.GetCount();
  VxPlotMivoService* mivo = GetPlotMivoService();
  const OdDbObjectId current = CurrentLayoutId();
  const DWORD_PTR value = m_cbPageSetup.GetItemData(selected);
  // The earlier value is put back at the end instead of false, so a call made while the dialog is
  // already busy leaves it busy.
  const bool busy = m_bBusy;
  m_bBusy = true;
  // Tested before the other positions, because without a last plot, layouts or page setups the
  // import entry is itself row 1. The import refills the list, so the row and count read above no
  // longer apply and the method returns at once.
  if (selected == count - 1) {
    RunPageSetupImport();
    m_bBusy = busy;
    return;
  }
  // "<None>" drops only the page setup name; the other settings in the working record stay as they
  // are.
  if (selected == 0) {
    m_editedId = current;
    m_plotLayout.plotsettingName = OdString();
    if (!IsNoneDevice(m_plotLayout) && !m_bDeviceFilePort && !m_bDevicePlotToFile && m_pc3File.isPlotToFile()) {
      CheckItem(kPlotToFile, false);
      OnPlotToFile();
    }
  } else if (selected == 1 && m_bLastPlotListed) {
    if (mivo) m_plotLayout.plotmodelType = mivo->isModelSpace();
    LoadPreviousPlotSettings(m_plotLayout);
    if (mivo) mivo->copyPlotLayout(m_plotLayout, m_pageSetupLayout);
    ValidatePlotArea();
    RefreshAllControls();
    UpdatePlotStampButton();
    m_editedId = current;
  } else if (value != kNoObject && mivo) {
    const OdDbObjectId chosen = ItemObject(value);
    // m_editedId names the chosen object only while it is read and the controls are refreshed. It
    // goes back to the current layout below, even when the read fails.
    m_editedId = chosen;
    if (mivo->readPlotLayout(chosen, m_plotLayout, false) == eOk) {
      // m_pageSetupLayout takes the settings as loaded, before ValidatePlotArea runs on the
      // working record.
      mivo->copyPlotLayout(m_plotLayout, m_pageSetupLayout);
      ValidatePlotArea();
      RefreshAllControls();
      UpdatePlotStampButton();
    }
    m_editedId = current;
  }
  m_bBusy = busy;
  // Runs after the busy flag is restored, for each choice except the import.
  CheckLayoutModified(plotmask::kAll & ~plotmask::kPaperRecalc);
}

void CVxPlotDlg::OnAddPageSetup() {
  CVxAddPlotPageDlg dialog;
  if (dialog.DoModal() != IDOK || !dialog.m_bAdd) return;
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* db = GetDatabase();
  if (!mivo || !db) return;
  const OdString name(static_cast<LPCWSTR>(dialog.m_strName));

  // A name that is there already (in any case) is redefined in place: the
  // drawing never holds two page setups of one name.
  OdDbObjectId existingId;
  const bool redefine = mivo->getPlotSettingsId(db, name, existingId) == eOk;
  bool written = false;
  if (redefine) {
    OdDbPlotSettingsPtr existing = OdDbPlotSettings::cast(existingId.openObject(OdDb::kForWrite).get());
    if (!existing.isNull()) {
      // The stored spelling survives a redefinition: adding "a4" over "A4" leaves the page setup
      // named "A4", whether the write succeeds or fails.
      const OdString kept = existing->getPlotSettingsName();
      OdDbPlotSettingsPtr before = OdDbPlotSettings::createObject();
      before->copyFrom(existing.get());
      written = mivo->writePlotLayout(m_plotLayout, existing.get()) == eOk;
      // A failed write puts back what the page setup held.
      if (!written) existing->copyFrom(before.get());
      existing->setPlotSettingsName(kept);
    }
  } else {
    OdDbPlotSettingsPtr created = OdDbPlotSettings::createObject();
    // The name has to be set before the object joins the dictionary, which files it by that name.
    created->setPlotSettingsName(name);
    created->setModelType(m_plotLayout.plotmodelType);
    created->addToPlotSettingsDict(db);
    written = mivo->writePlotLayout(m_plotLayout, created.get()) == eOk;
    // The working record may still carry the name of an earlier choice, so the typed name is set
    // again after the write. If the write fails, the new object is erased and the drawing gains no
    // page setup.
    if (written) created->setPlotSettingsName(name);
    else created->erase();
  }
  if (!written) return;
  FillPageSetupList(true);
  // The refill selects the last named page setup, which need not be the one written when an
  // existing one was redefined, so the name is looked up.
  const int found = FindPageSetupEntry(CString(name.c_str()));
  if (found >= 0) {
    m_cbPageSetup.SetCurSel(found);
    CString text;
    m_cbPageSetup.GetLBText(found, text);
    m_plotLayout.plotsettingName = OdString(static_cast<LPCWSTR>(text));
  }
  CheckLayoutModified(plotmask::kAll & ~plotmask::kPaperRecalc);
}
