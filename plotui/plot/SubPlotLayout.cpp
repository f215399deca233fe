// Layout and page setup: which layout is plotted and, in the short chain,
// which page setup its settings come from.
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/resbuf.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "plot/SubPlotPrompt.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayout.h"
#include "sdk/DbLayoutManager.h"

using namespace subplot;

namespace {

constexpr const wchar_t* kModel = L"Model";

OdString LayoutName(OdDbDatabase* db, const OdDbObjectId& id) {
  OdDbDictionaryPtr layouts = OdDbDictionary::cast(db->getLayoutDictionaryId(false).openObject().get());
  return layouts.isNull() ? OdString() : layouts->nameAt(id);
}

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

void ListLayouts(OdDbDatabase* db) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdArray<OdDbObjectId> ids;
  if (!mivo || mivo->getNamedPlotSettingsIds(db, 2, ids) != eOk) return;
  vxutPrintf(L"%s\n", static_cast<LPCWSTR>(Text(kLayoutsHeading)));
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject();
    if (object.isNull()) return;
    OdDbLayoutPtr layout = OdDbLayout::cast(object.get());
    if (layout.isNull()) continue;
    const OdString name = layout->getLayoutName();
    // Names are arguments, never formats.
    vxutPrintf(L"%s\n", name.iCompare(kModel) == 0 ? static_cast<LPCWSTR>(Text(kModelAtLayout)) : name.c_str());
  }
  vxedTextScr();
}

bool ReadPoint(const wchar_t* name, double (&point)[3]) {
  resbuf rb;
  if (vxedGetVar(name, &rb) != VXRT_NORM) return false;
  const bool isPoint = rb.restype == VXRT_POINT || rb.restype == VXRT_3DPOINT;
  if (isPoint) {
    point[0] = rb.resval.rpoint[0];
    point[1] = rb.resval.rpoint[1];
    point[2] = rb.restype == VXRT_3DPOINT ? rb.resval.rpoint[2] : 0.0;
  }
  vxutFreeRbValue(&rb);
  return isPoint;
}

bool IsPreviousPlot(const CString& answer) {
  const CString previous = Text(kPreviousPlot);
  return SameText(answer, previous) || SameText(answer, L"<" + previous) || SameText(answer, L"<" + previous + L">");
}

// Is the layout of that id model space? False when it does not open.
bool OpensAsModelLayout(OdDbDatabase* db, const OdDbObjectId& id) {
  OdDbLayoutPtr layout = OdDbLayout::cast(id.openObject().get());
  return !layout.isNull() && layout->getBlockTableRecordId() == db->getModelSpaceId();
}

}  // namespace

int CVxSubPlotCmd::PromptLayout(bool detailed) {
  OdDbDatabase* db = curDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return VXRT_ERROR;
  m_layoutId = db->currentLayoutId();
  const OdString startName = LayoutName(db, m_layoutId);
  const CString defaultText = startName.iCompare(kModel) == 0 ? Text(kModelAtLayout) : CString(startName.c_str());
  bool switched = false;
  for (;;) {
    CString answer;
    const int result = AskName(SpacesAllowedByHost(), Prompt(kLayoutPrompt, defaultText), answer);
    if (result != VXRT_NORM) return result;
    answer = Trimmed(answer);
    if (answer == L"?") {
      ListLayouts(db);
      continue;
    }
    if (SameText(answer, Text(kModelAtLayout))) answer = kModel;
    if (answer.IsEmpty()) break;
    if (SameText(answer, startName)) {
      m_layoutId = db->currentLayoutId();
      break;
    }
    OdDbObjectId found;
    if (mivo->getLayoutId(db, OdString(answer), found) != eOk) {
      NotFound(answer);
      if (IsExpertPrompting()) return VXRT_CANCEL;
      continue;
    }
    if (found == m_layoutId) break;
    if (!SameText(answer, kModel)) vxedPrompt(Text(kRegenerating));
    OdDbLayoutManagerPtr manager = OdDbLayoutManager::cast(oddbHostApplicationServices()->layoutManager());
    if (manager.isNull()) return VXRT_ERROR;
    m_layoutId = found;
    manager->setCurrentLayout(OdString(answer), nullptr);
    manager->updateLayoutTabs();
    switched = true;
    break;
  }
  int result;
  if (detailed) {
    ReadLayoutSettings(m_layoutId, nullptr);
    result = PromptDevice();
  } else {
    result = PromptPageSetup();
  }
  // The start layout comes back whatever the chain did.
  if (switched) {
    if (OdDbLayoutManagerPtr manager = OdDbLayoutManager::cast(oddbHostApplicationServices()->layoutManager());
        !manager.isNull())
      manager->setCurrentLayout(startName, nullptr);
  }
  return result;
}

int CVxSubPlotCmd::PromptPageSetup() {
  OdDbDatabase* db = curDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return VXRT_ERROR;
  OdString currentSetup;
  {
    OdDbLayoutPtr layout = OdDbLayout::cast(m_layoutId.openObject().get());
    if (layout.isNull()) return 0;
    currentSetup = layout->getPlotSettingsName();
  }
  for (;;) {
    CString answer;
    const int result = AskName(true, Prompt(kPageSetupPrompt, currentSetup.c_str()), answer);
    if (result != VXRT_NORM) return result;
    if (IsPreviousPlot(answer)) {
      m_layoutId = db->currentLayoutId();
      mivo->getLayoutPlotLayout(m_layoutId, m_record, false);
      LoadPreviousPlotSettings(m_record);
      break;
    }
    if (!answer.IsEmpty() && answer[0] == L'*') {
      CString rest = answer.Mid(1);
      if (!rest.IsEmpty() && rest[rest.GetLength() - 1] == L'*') rest = rest.Left(rest.GetLength() - 1);
      if (SameText(rest, Text(kModelAtPageSetup))) rest = kModel;
      OdDbObjectId id;
      if (mivo->getLayoutId(db, OdString(rest), id) != eOk) {
        NotFound(rest);
        continue;
      }
      const bool model = OpensAsModelLayout(db, id);
      if (!db->tilemode() && model) {
        vxedPrompt(Text(kModelSetupInPaper));
        continue;
      }
      if (db->tilemode() && !model) {
        vxedPrompt(Text(kPaperSetupInModel));
        continue;
      }
      m_layoutId = id;
      ReadLayoutSettings(id, nullptr);
      break;
    }
    if (answer.IsEmpty()) {
      m_layoutId = db->currentLayoutId();
      ReadLayoutSettings(m_layoutId, currentSetup.c_str());
      break;
    }
    OdDbObjectId id;
    if (mivo->getPlotSettingsId(db, OdString(answer), id) != eOk) {
      NotFound(answer);
      continue;
    }
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::cast(id.openObject().get());
    if (setup.isNull()) return 0;
    const bool model = mivo->isModelSpace();
    if (model != setup->modelType()) {
      vxedPrompt(Text(model ? kPaperSetupInModel : kModelSetupInPaper));
      continue;
    }
    m_pageSetupId = id;
    ReadLayoutSettings(id, answer);
    break;
  }
  return PromptDevice();
}

bool CVxSubPlotCmd::ReadLayoutSettings(OdDbObjectId id, const wchar_t* pageSetupName) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo || !id.isValid()) return false;
  const bool isLayout = !OdDbLayout::cast(id.openObject().get()).isNull();
  mivo->getLayoutPlotLayout(isLayout ? id : m_layoutId, m_record, false);
  double point[3] = {0, 0, 0};
  if (ReadPoint(L"LIMMIN", point)) m_record.limitsMin = OdGePoint2d(point[0], point[1]);
  if (ReadPoint(L"LIMMAX", point)) m_record.limitsMax = OdGePoint2d(point[0], point[1]);
  if (ReadPoint(L"EXTMIN", point)) m_record.extentsMin = OdGePoint3d(point[0], point[1], point[2]);
  if (ReadPoint(L"EXTMAX", point)) m_record.extentsMax = OdGePoint3d(point[0], point[1], point[2]);
  if (m_bDetailed) return true;
  m_record.plotsettingName = pageSetupName ? pageSetupName : L"";
  // A layout's own settings leave its page setup: only the record forgets the
  // name here; the drawing changes only when the user saves.
  if (!pageSetupName) return true;
  OdDbObjectId setupId;
  mivo->getPlotSettingsId(curDatabase(), OdString(pageSetupName), setupId);
  return mivo->readPlotLayout(setupId, m_record, false) == eOk;
}
