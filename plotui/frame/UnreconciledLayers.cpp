#include "frame/UnreconciledLayers.h"

#include "frame/LayerCallbacks.h"
#include "frame/PlotUIService.h"
#include "frame/PlotUiString.h"
#include "frame/SystemVariable.h"
#include "host/message_box.h"

bool RunUnreconciledLayerCheck() {
  int notify = 0;
  if (!ReadIntSystemVariable(L"LAYERNOTIFY", notify) || notify <= 0 || (notify & 1) == 0) return false;
  const std::function<bool(int, int)> hasUnreconciled = GetReconciledLayerCallback();
  if (!hasUnreconciled || !hasUnreconciled(0, 1)) return false;

  PlotUiString caption(200630, L"Layer Notification Warning");
  PlotUiString text(200631,
                    L"Unreconciled new layers exist in the drawing.\n\nThe properties of these layers should be "
                    L"evaluated to ensure they display as intended in paper space viewports and in layer "
                    L"states.\n\nView the list of unreconciled new layers in the Layer Properties Manager?");
  if (VxUiMessageBox(LoadPlotUiString(text), LoadPlotUiString(caption), MB_YESNO | MB_ICONWARNING) != IDYES)
    return false;
  const std::function<void(const wchar_t*)> openLayerDialog = GetLayerDialogCallback();
  if (!openLayerDialog) return false;
  PlotUiString title(200632, L"Unreconciled New Layers");
  openLayerDialog(LoadPlotUiString(title));
  return true;
}

bool VxPlotUIServiceImp::CheckUnreconciledLayers() { return RunUnreconciledLayerCheck(); }
