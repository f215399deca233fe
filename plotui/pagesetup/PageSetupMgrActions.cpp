// What the Page Setup Manager's buttons, menu and keys do to the drawing:
// Set Current, Modify, New, Import, rename in place and Delete, with the
// question that lets layouts following a changed page setup take the change.
#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "frame/PreviousPlotSettings.h"
#include "frame/UnavailableNotice.h"
#include "host/message_box.h"
#include "host/plot_mivo_service.h"
#include "host/plot_system_service.h"
#include "host/plot_ui_service.h"
#include "pagesetup/NewPageSetupDlg.h"
#include "pagesetup/PageSetupImportEntry.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/DbPlotSettingsValidator.h"
#include "user/message_box_flags.h"
#include "vplt/PlotUtility.h"

using namespace pagesetupmgr;

namespace {

CString Text(uint32_t id, const wchar_t* defaultText) { return CVxPlotPageSetupDlg::UiText(id, defaultText); }

void Tell(const CString& text, const wchar_t* caption) { VxUiMessageBox(text, caption, 0); }

CString NameInUse(const CString& name) {
  CString text;
  text.Format(Text(20776, L"名称 %s 已经在使用。\n您需要输入其他名称。"), static_cast<LPCWSTR>(name));
  return text;
}

}  // namespace

// Rename and Delete call this when the host refuses the write, then return without refilling the
// list, since the message says nothing changed.
void CVxPlotPageSetupMgrDlg::ReportFailedWrite(OdResult result) {
  CString text;
  text.Format(Text(207840, L"图形没有接受这一更改 (%s)。页面设置保持不变。"), odResultText(result).c_str());
  VxUiMessageBox(text, nullptr, MB_ICONEXCLAMATION);
}

// The row number is taken first because FillPageSetupList empties the list and its selection.
// Reselecting goes by the id now stored in that row, which refreshes the details and tooltips too.
void CVxPlotPageSetupMgrDlg::OnSetCurrent() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  const int row = SelectedRow();
  const OdDbObjectId id = SelectedId();
  if (!mivo || id.isNull()) return;
  if (mivo->setCurrentPlotSettings(id) != eOk) return;
  FillPageSetupList();
  UpdateCurrentLayoutInfo();
  if (row >= 0 && row < m_list.GetItemCount()) SelectPageSetupById(ItemObject(m_list.GetItemData(row)));
}

// In normal mode the dialog keeps its own defaults. Both callers run this before SetPlotSettings,
// so mode and drawing are in place when the entry is handed over.
void CVxPlotPageSetupMgrDlg::OpenOnSheetSet(CVxPlotPageSetupDlg& dialog) const {
  if (m_nSetupMode == 0) return;
  dialog.m_nSetupMode = 1;
  dialog.m_pDatabase = GetDatabase();
  dialog.m_strSheetSetName = m_strSheetSetName;
}

void CVxPlotPageSetupMgrDlg::OnModify() {
  const OdDbObjectId id = SelectedId();
  if (id.isNull()) return;
  OdString name;
  {
    // Followers are found by name, so it is read before the dialog can change anything. The block
    // then releases the object, which is not held open while the dialog edits it.
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
    if (settings.isNull()) return;
    name = settings->getPlotSettingsName();
  }
  CVxPlotPageSetupDlg dialog(pagesetup::kPageSetupTemplate, this);
  dialog.m_bNewPageSetup = 0;
  OpenOnSheetSet(dialog);
  dialog.SetPlotSettings(&id, name.c_str());
  if (dialog.DoModal() != IDOK) return;
  // For the current layout the name read above is that of the page setup it follows, so passing it
  // on would treat other layouts on that page setup as its followers.
  if (id != CurrentLayoutId()) PropagateToLayouts(id, name);
  UpdateCurrentLayoutInfo();
  FillPageSetupList();
  SelectPageSetupById(id);
}

// A layout is tied to its page setup by the stored name, compared without regard to case. On a
// false return the array may be partly filled, so both callers stop there.
bool CVxPlotPageSetupMgrDlg::CollectFollowers(const OdString& name, OdArray<OdDbObjectId>& layouts) const {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  OdArray<OdDbObjectId> ids;
  mivo->getSpaceLayoutIds(GetDatabase(), IsModelSpaceListed(), ids);
  for (const OdDbObjectId& id : ids) {
    OdDbLayoutPtr layout = OdDbLayout::cast(id.openObject().get());
    if (layout.isNull()) return false;
    if (layout->getPlotSettingsName().iCompare(name) == 0) layouts.append(id);
  }
  return true;
}

bool CVxPlotPageSetupMgrDlg::AskUpdateFollowers() {
  return VxUiMessageBox(Text(20630,
                             L"您刚刚编辑的页面设置由当前图形中的其他布局所参照。是否要用这些编辑更新参照此页面设置的"
                             L"所有布局？"),
                        Text(20631, L"问题"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// One answer covers all followers. A No writes to them as well: their stored name is cleared, so
// layouts keeping the old settings no longer claim to follow the edited page setup.
void CVxPlotPageSetupMgrDlg::PropagateToLayouts(const OdDbObjectId& pageSetupId, const OdString& name) {
  OdArray<OdDbObjectId> layouts;
  if (!CollectFollowers(name, layouts) || layouts.isEmpty()) return;
  const bool yes = AskUpdateFollowers();
  for (const OdDbObjectId& layout : layouts) ApplyPageSetupToLayout(layout, pageSetupId, yes);
}

// Everything is checked before the first write, so a failed open leaves the layout as it was.
// Without takeSettings the layout keeps its plot settings and loses only the name.
void CVxPlotPageSetupMgrDlg::ApplyPageSetupToLayout(const OdDbObjectId& layoutId, const OdDbObjectId& pageSetupId,
                                                    bool takeSettings) {
  OdDbLayoutPtr layout = OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
  OdDbPlotSettingsPtr pageSetup = OdDbPlotSettings::cast(pageSetupId.openObject().get());
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (layout.isNull() || pageSetup.isNull() || !mivo) return;
  if (takeSettings) mivo->copyPlotSettings(pageSetup.get(), layout.get());
  else layout->setPlotSettingsName(OdString());
}

// Each start kind names the object before added(), because the dictionary files it under that
// name. A failure up to and including added() has nothing to undo; later ones go through failed().
// The object is released on return, and OnNew finds it again by name.
bool CVxPlotPageSetupMgrDlg::CreatePageSetup(const OdString& name, uint32_t startKind, const OdDbObjectId& startId) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* db = GetDatabase();
  if (!mivo || !db) return false;
  const bool model = IsModelSpaceListed();
  OdDbPlotSettingsValidator* validator = oddbHostApplicationServices()->plotSettingsValidator();
  OdDbPlotSettingsPtr created = OdDbPlotSettings::createObject();
  // Once in the dictionary, a page setup that cannot be made whole is erased
  // again: nothing half-written stays in the drawing.
  auto added = [&]() {
    try {
      created->addToPlotSettingsDict(db);
      return true;
    } catch (const OdError&) {
      return false;
    }
  };
  // Valid only after added() has returned true, as it erases an object already in the drawing.
  auto failed = [&]() {
    created->erase();
    return false;
  };
  switch (startKind) {
    case newpagesetup::kFromEntry: {
      PlotLayout record;
      // The source is read before the new object enters the dictionary, so an unreadable source
      // leaves the drawing untouched.
      if (mivo->readPlotLayout(startId, record, false) != eOk) return false;
      created->setPlotSettingsName(name);
      created->setModelType(model);
      if (!added()) return false;
      if (mivo->writePlotLayout(record, created.get()) != eOk) return failed();
      created->setPlotSettingsName(name);  // the record carries the source's name
      break;
    }
    case newpagesetup::kFromLastPlot: {
      created->setPlotSettingsName(name);
      created->setModelType(model);
      if (!added()) return false;
      PlotLayoutEx record;
      record.plotmodelType = model;
      LoadPreviousPlotSettings(record);
      if (mivo->writePlotLayout(record, created.get()) != eOk) return failed();
      created->setPlotSettingsName(name);
      break;
    }
    case newpagesetup::kFromDefaultDevice: {
      created->setPlotSettingsName(name);
      if (!added()) return false;
      // The default device comes first; model flag, plot type and name are set after it, so they
      // have the last word over what it leaves.
      if (validator->setDefaultPlotConfig(created.get()) != eOk) return failed();
      created->setModelType(model);
      if (m_nSetupMode != 0) validator->setPlotType(created.get(), OdDbPlotSettings::kLayout);
      created->setPlotSettingsName(name);
      break;
    }
    default: {
      created->setPlotSettingsName(name);
      created->setModelType(model);
      // With no source to copy, model space starts by plotting the display and paper space by
      // plotting the layout.
      validator->setPlotType(created.get(), model ? OdDbPlotSettings::kDisplay : OdDbPlotSettings::kLayout);
      if (!added()) return false;
      break;
    }
  }
  return true;
}

// The followers are written only after the Page Setup dialog has closed. A Yes therefore copies
// the values as edited there, or the starting values when that dialog is cancelled.
void CVxPlotPageSetupMgrDlg::OnNew() {
  CVxPlotNewPageDlg ask;
  const int row = SelectedRow();
  ask.m_strPreselect = row >= 0 ? m_list.GetItemText(row, 0) : Text(20594, L"<None>");
  if (m_nSetupMode != 0) {
    ask.m_nSetupMode = 1;
    ask.m_pDatabase = GetDatabase();
  }
  if (ask.DoModal() != IDOK) return;
  const OdString name(static_cast<LPCWSTR>(ask.m_strName));
  if (!CreatePageSetup(name, ask.m_nStartKind, ask.m_startId)) return;

  // The question comes before the Page Setup dialog opens.
  OdArray<OdDbObjectId> followers;
  // Even a new page setup can have followers: a layout whose stored name is already "A3" counts as
  // one as soon as a page setup "A3" is created.
  if (!CollectFollowers(name, followers)) return;
  const bool yes = !followers.isEmpty() && AskUpdateFollowers();

  CVxPlotPageSetupDlg dialog(pagesetup::kPageSetupTemplate, nullptr);
  dialog.m_bNewPageSetup = 1;
  OpenOnSheetSet(dialog);
  OdDbObjectId id;
  if (VxPlotMivoService* mivo = GetPlotMivoService()) mivo->getPlotSettingsId(GetDatabase(), name, id);
  dialog.SetPlotSettings(&id, name.c_str());
  // The new page setup stays whether the user chooses OK or Cancel.
  dialog.DoModal();

  for (const OdDbObjectId& layout : followers) ApplyPageSetupToLayout(layout, id, yes);
  FillPageSetupList();
  if (m_list.GetItemCount() > 0) SelectPageSetupById(ItemObject(m_list.GetItemData(m_list.GetItemCount() - 1)));
}

// The old row number is restored, not the row FillPageSetupList returns: row 2 stays row 2, while
// an old row 5 in a list of four becomes row 0. UpdateButtons also covers an empty selection.
void CVxPlotPageSetupMgrDlg::OnImport() {
  const int before = SelectedRow();
  RunPageSetupImportWithFileDialog(this, GetDatabase());
  UpdateCurrentLayoutInfo();
  FillPageSetupList();
  const int count = m_list.GetItemCount();
  if (before >= 0 && count > 0) {
    const int row = before < count ? before : 0;
    SelectPageSetupById(ItemObject(m_list.GetItemData(row)));
  }
  UpdateButtons();
}

void CVxPlotPageSetupMgrDlg::OnRenameCommand() {
  const int row = SelectedRow();
  if (row < 0) return;
  // A Windows list view must have the focus before a label edit starts.
  m_list.SetFocus();
  m_list.EditLabel(row);
}

// A TRUE result cancels the edit. inUse starts as true and the query must also succeed, so a
// missing service or a failed call keeps the label closed.
void CVxPlotPageSetupMgrDlg::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
  const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(header);
  const OdDbObjectId id = ItemObject(m_list.GetItemData(info->item.iItem));
  bool inUse = true;
  VxPlotMivoService* mivo = GetPlotMivoService();
  const bool allowed = mivo && mivo->isPlotSettingsInUse(id, inUse) == eOk && !inUse;
  *result = allowed ? FALSE : TRUE;
}

void CVxPlotPageSetupMgrDlg::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  // The row never takes the typed text: a rename shows through the list
  // filled again from the drawing.
  *result = FALSE;
  const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(header);
  if (!info->item.pszText) return;
  const int row = info->item.iItem;
  CString old = m_list.GetItemText(row, 0);
  old.Trim(L" ");
  CString typed(info->item.pszText);
  // Tested before trimming, so the two cases get different messages: "" is reported as too short,
  // a name of blanks only as unsupported.
  if (typed.IsEmpty()) {
    Tell(Text(20598, L"The name must be at least one character long."), Text(206874, L"Page Setup - Text Length"));
    return;
  }
  typed.Trim(L" ");
  const CString unsupported = Text(206871,
                                   L"The name contains unsupported characters.\nFollowing charaters are not "
                                   L"supported:\n<>/\\”;:?*|,=`");
  const CString unsupportedCaption = Text(20599, L"Page Setup - Unsupported Characters");
  if (typed.IsEmpty()) {
    Tell(unsupported, unsupportedCaption);
    return;
  }
  // The row's present name counts as in use whatever the case, so changing "Plan" to "plan" ends
  // here.
  if (typed.CompareNoCase(old) == 0) {
    Tell(NameInUse(typed), nullptr);
    return;
  }
  const OdString name(static_cast<LPCWSTR>(typed));
  if (!PlotUtility::isValidName(name)) {
    Tell(unsupported, unsupportedCaption);
    return;
  }
  const OdDbObjectId id = ItemObject(m_list.GetItemData(row));
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!id.isValid() || !mivo) return;
  OdDbObjectId found;
  const OdResult lookup = mivo->findPlotSettingsByName(GetDatabase(), name, found);
  // eKeyNotFound is the good case, a free name; other errors end the rename silently.
  if (lookup != eOk && lookup != eKeyNotFound) return;
  if (!found.isNull() && found != id) {
    Tell(NameInUse(typed), Text(207806, L"Page setup - Name Already Exists"));
    return;
  }
  // Enter ends the edit: that is the rename's confirmation.
  if (const OdResult renamed = mivo->renamePlotSettings(id, name, true); renamed != eOk) {
    ReportFailedWrite(renamed);
    return;
  }
  UpdateCurrentLayoutInfo();
  FillPageSetupList();
  if (row < m_list.GetItemCount()) SelectPageSetupById(ItemObject(m_list.GetItemData(row)));
}

// The Delete key comes here without passing the menu and its greyed items. Layout rows can be
// selected too, so an id found among the layouts is turned away before the question.
void CVxPlotPageSetupMgrDlg::OnDelete() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  int row = SelectedRow();
  const int count = m_list.GetItemCount();
  const OdDbObjectId id = SelectedId();
  if (!mivo || id.isNull()) return;
  OdArray<OdDbObjectId> layouts;
  mivo->getLayoutIds(GetDatabase(), 2, layouts);
  for (const OdDbObjectId& layout : layouts)
    if (layout == id) return;
  CString question;
  question.Format(Text(207841, L"是否删除页面设置 %s？"), static_cast<LPCWSTR>(m_list.GetItemText(row, 0)));
  if (VxUiMessageBox(question, Text(20631, L"问题"), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (const OdResult erased = mivo->erasePlotSettings(id, true); erased != eOk) {
    ReportFailedWrite(erased);
    return;
  }
  // The count still includes the erased row. Deleting row 3 of 4 selects row 2; deleting row 1
  // keeps number 1, now held by the next entry; deleting the only row gives -1 and selects nothing
  // here.
  RefreshAll();
  while (row >= count - 1 && row >= 0) --row;
  if (row >= 0 && row < m_list.GetItemCount()) SelectPageSetupById(ItemObject(m_list.GetItemData(row)));
}
