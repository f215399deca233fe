// The command-line plot's entry, its first prompt, the proceed prompt with the
// hand-off to the host, and the shaded-view test.
#include "plot/SubPlotCmd.h"

#include "frame/HostServices.h"
#include "frame/PlotDialogOptions.h"
#include "frame/UnreconciledLayers.h"
#include "host/documents.h"
#include "host/spaces.h"
#include "host/vxut.h"
#include "plot/PlotAreaEcho.h"
#include "plot/SubPlotPrompt.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbExtents.h"
#include "sdk/DbLayout.h"
#include "sdk/DbViewport.h"
#include "sdk/DbViewportTableRecord.h"
#include "sdk/DbVisualStyle.h"

using namespace subplot;

namespace {

// The visual style's type; a style that does not open counts as 2D wireframe.
int StyleType(const OdDbObjectId& style) {
  // The cast gives null both for an id that does not open and for an object of another class, so
  // both end as 2D wireframe below.
  OdDbVisualStylePtr visualStyle = OdDbVisualStyle::cast(style.openObject().get());
  return visualStyle.isNull() ? OdDbVisualStyle::k2DWireframe : visualStyle->type();
}

bool IsWireframe(int type) { return type == OdDbVisualStyle::k2DWireframe || type == OdDbVisualStyle::kWireframe; }

}  // namespace

CVxSubPlotCmd::CVxSubPlotCmd() = default;

// The device mode hangs off m_config for the whole chain and is freed here, on whichever prompt
// the chain stopped.
CVxSubPlotCmd::~CVxSubPlotCmd() { PC3File::freeDevmode(m_config.m_pDevmode); }

bool IsShadedView() {
  VxPlotSystemService* system = GetPlotSystemService();
  // These starting values lead to the active-viewport branch when there is no system service to
  // ask.
  int tilemode = 1;
  int viewport = 2;
  if (system) {
    system->getVarInt(L"TILEMODE", tilemode);
    system->getVarInt(L"CVPORT", viewport);
  }
  int type = OdDbVisualStyle::k2DWireframe;
  // Only TILEMODE 0 with CVPORT 1, paper space itself being active, goes on to scan the layout's
  // viewports. TILEMODE 0 with CVPORT 3 is a floating viewport and is judged by its own style.
  if (tilemode != 0 || viewport != 1) {
    OdDbObjectPtr object = vxedActiveViewportId().openObject();
    if (object.isNull()) return false;
    if (OdDbViewportTableRecordPtr tiled = OdDbViewportTableRecord::cast(object.get()); !tiled.isNull())
      type = StyleType(tiled->visualStyle());
    else if (OdDbViewportPtr floating = OdDbViewport::cast(object.get()); !floating.isNull())
      type = StyleType(floating->visualStyle());
    else
      return false;
  } else {
    OdDbDatabase* db = curDatabase();
    OdDbLayoutPtr layout = db ? OdDbLayout::cast(db->currentLayoutId().openObject().get()) : OdDbLayoutPtr();
    if (layout.isNull()) return false;
    // A viewport or style that does not open leaves type as it was. The scan stops at the first
    // style that is not a wireframe, so a later wireframe viewport cannot hide it.
    for (const OdDbObjectId& id : layout->getViewportArray()) {
      OdDbViewportPtr viewportEntity = OdDbViewport::cast(id.openObject().get());
      if (!viewportEntity.isNull()) {
        OdDbVisualStylePtr style = OdDbVisualStyle::cast(viewportEntity->visualStyle().openObject().get());
        if (!style.isNull()) type = style->type();
      }
      if (!IsWireframe(type)) break;
    }
  }
  return !IsWireframe(type);
}

int RunSubPlotCmd() {
  // Returns before the closing message, so this way out does not print that nothing was plotted.
  if (RunUnreconciledLayerCheck()) return VXRT_NORM;
  int result = VXRT_ERROR;
  bool handedOver = false;
  if (VxPlotSystemService* system = GetPlotSystemService()) {
    int tilemode = 1;
    int viewport = 1;
    bool switched = false;
    if (system->getVarInt(L"TILEMODE", tilemode) == VXRT_NORM && tilemode == 0 &&
        system->getVarInt(L"CVPORT", viewport) == VXRT_NORM && viewport >= 2) {
      switched = vxedPspace() == 0;
      if (!switched) result = VXRT_ERROR;
    }
    // False only when a floating viewport is active and the switch to paper space failed; the
    // chain is then skipped and result stays VXRT_ERROR.
    if (switched || viewport < 2 || tilemode != 0) {
      // The fit, the echo of the area and the plot measure the extents once.
      vx::sdk::ExtentsScope extents;
      CVxSubPlotCmd command;
      // Asked after the switch, so that the test looks at the layout and not at the floating
      // viewport the user was in.
      command.m_bShadedView = IsShadedView();
      result = command.PromptDetailedConfiguration();
      handedOver = command.HandedOver();
      // Undoes the switch only if it was made here. A failure to go back replaces the chain's
      // result, even after a plot that went through.
      if (switched && vxedMspace() != 0) result = VXRT_ERROR;
    }
  }
  // A script tells a plot from a refusal by this line as well as by the result.
  if (!handedOver) vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kNothingPlotted)));
  return result;
}

int CVxSubPlotCmd::PromptDetailedConfiguration() {
  // Checked once at the start, before any question is asked, so a missing service does not surface
  // halfway through the chain.
  if (!GetPlotMivoService() || !GetPlotSystemService() || !GetPlotPaperService() || !GetPlotScaleService())
    return VXRT_ERROR;
  CString answer;
  const int result =
      AskKeyword(Text(kDetailedPrompt), kDetailedKeywords, IsExpertPrompting() ? VXRSG_OTHER : 0, answer);
  bool detailed = false;
  if (result == VXRT_NORM) {
    if (SameText(answer, L"Yes")) {
      detailed = true;
    } else if (SameText(answer, L"YBP")) {
      m_bTextAnswers = true;
      detailed = true;
    } else if (SameText(answer, L"NBP")) {
      m_bTextAnswers = true;
    } else if (!SameText(answer, L"No")) {
      return VXRT_CANCEL;  // an answer that is none of the keywords plots nothing
    }
  } else if (result != VXRT_NONE) {
    return result;
  }
  // Enter arrives here as VXRT_NONE with detailed still false, so it takes the short chain just as
  // No does. The member is kept because PromptDevice and SaveToLayout branch on it later.
  m_bDetailed = detailed;
  return PromptLayout(detailed);
}

int CVxSubPlotCmd::PromptProceed() {
  bool background = false;
  bool stamp = false;
  LoadPlotDialogOptions(&background, &stamp, nullptr);
  m_record.plotInBackground = background;
  m_record.plotStampOn = stamp;
  // Looked up before the question, so the user is not asked to confirm a plot that has no host to
  // run it.
  MivoPlotHost* host = FindPlotHost();
  if (!host) return VXRT_ERROR;
  for (;;) {
    CString answer;
    const int result = AskKeyword(Text(kProceedPrompt), kYesNoKeywords, VXRSG_OTHER, answer);
    if (result != VXRT_NORM && result != VXRT_NONE) return result;
    if (result == VXRT_NORM && SameText(answer, L"No")) return VXRT_CANCEL;
    if (result == VXRT_NORM && !SameText(answer, L"Yes")) {
      AnswerYesOrNo();
      continue;
    }
    // Comes after both refusals, so a No or an Esc leaves the drawing as it is, and before the
    // hand-off, so the style is there when the host plots.
    AddChosenVisualStyle();
    EchoPlotArea(m_record);
    // The host prints why when it cannot plot.
    m_bHandedOver = true;
    // The flag above is set before this call, so a failing host still counts as handed over and
    // RunSubPlotCmd does not add its own line.
    if (host->plotPlotLayout(m_record, 1, m_bPlotToFile, m_strPlotFileName) != eOk) return VXRT_ERROR;
    m_bPlotted = true;
    return result;
  }
}
