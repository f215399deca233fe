// The page-setup import's dialog form: the selection dialog and the
// redefinition question in a message box.
#include "pagesetup/PsetupinCmd.h"

#include "frame/DrawingReader.h"
#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/frame.h"
#include "host/message_box.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "pagesetup/PsetupinTexts.h"
#include "pagesetup/SetupinDlg.h"
#include "pagesetup/SubPsetupinCmd.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbPlotSettings.h"
#include "user/message_box_flags.h"

using namespace psetupin;

namespace {

// In sheet-set mode the manager takes only layout page setups.
bool OnlyLayoutPageSetups(CWnd* parent) {
  // The cast yields null for no parent and for any other window, and both then count as
  // unrestricted.
  auto* manager = dynamic_cast<CVxPlotPageSetupMgrDlg*>(parent);
  return manager && manager->m_nSetupMode == 1;
}

}  // namespace

CVxPsetupinCmd::CVxPsetupinCmd() : m_strTemplateFilter(LoadModuleText(kTemplateFilter)) {}

OdDbDatabase* CVxPsetupinCmd::TargetDatabase() {
  // Fixed at first use, so switching drawings afterwards doesn't change the target.
  if (!m_pTargetDb) m_pTargetDb = curDatabase();
  return m_pTargetDb;
}

void CVxPsetupinCmd::ImportFromFile(OdString path) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  // Without either service the import ends silently, before the file is read.
  if (!GetPlotSystemService() || !mivo) return;
  CSetupinDlg dialog(m_pParent ? m_pParent : vxedGetMivoFrame());
  dialog.m_strSourcePath = path;
  // This pointer must live until the import loop is done, because the ids collected below refer to
  // objects in the source database.
  OdDbDatabasePtr source = ReadDrawingDatabase(path.c_str());
  if (source.isNull()) {
    CString message;
    message.Format(LoadModuleText(kNotADrawing), path.c_str());
    VxUiMessageBox(message, nullptr, 0);
    return;
  }
  const bool layoutsOnly = OnlyLayoutPageSetups(m_pParent);
  OdDbDictionaryPtr setups = OdDbDictionary::cast(source->getPlotSettingsDictionaryId(false).openObject().get());
  if (!setups.isNull()) {
    for (OdDbDictionaryIteratorPtr it = setups->newIterator(); !it->done(); it->next()) {
      // In layouts-only mode a setup is left out when its record can't be read or is a model one;
      // otherwise records aren't read here at all.
      PlotLayout record;
      if (layoutsOnly && (mivo->readPlotLayout(it->objectId(), record, false) != eOk || record.plotmodelType))
        continue;
      // Ids and flags are appended in pairs, so index i names the same setup in both. The flag
      // starts at 0, and the loop after the dialog imports only those set to 1.
      dialog.m_pageSetupIds.append(it->objectId());
      dialog.m_selectionFlags.append(0);
    }
  }
  if (dialog.DoModal() != IDOK) return;
  for (unsigned i = 0; i < dialog.m_selectionFlags.size(); ++i) {
    if (dialog.m_selectionFlags[i] != 1) continue;
    // No or Cancel to one replacement ends the whole import.
    if (ImportPageSetup(dialog.m_pageSetupIds[i]) == VXRT_CANCEL) break;
  }
}

int CVxPsetupinCmd::ConfirmRedefine(const wchar_t* name, OdDbObjectId*, bool model) {
  // Yes alone gives VXRT_NORM; No, Cancel and closing the box all give VXRT_CANCEL. A null name is
  // shown as empty text.
  CString question;
  question.Format(LoadModuleText(model ? kRedefineModel : kRedefineLayout), name ? name : L"");
  return VxUiMessageBox(question, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES ? VXRT_NORM : VXRT_CANCEL;
}

int RunPsetupinCommand() {
  CVxPsetupinCmd command;
  command.Execute();
  return VXRT_NORM;
}

int RunSubPsetupinCommand() {
  CVxSubPsetupinCmd command;
  // Set before Execute so that the command runs with the drawing template filter.
  command.m_strTemplateFilter = LoadModuleText(kDrawingTemplateFilter);
  command.Execute();
  return VXRT_NORM;
}
