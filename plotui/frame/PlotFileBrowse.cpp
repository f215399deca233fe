// VxPlotUIServiceImp::BrowsePlotFile: the plot-file name dialog.
#include "frame/HostServices.h"
#include "frame/PlotFileName.h"
#include "frame/PlotUIService.h"
#include "frame/PlotUiString.h"
#include "host/nav_dialog.h"
#include "user/message_box_flags.h"
#include "win32/crt.h"

// Lets the user pick a plot file and returns the chosen name. An empty result stands for an empty
// layout name, a cancelled dialog or no choice. Filter and proposed name are built from the same
// extension, so they agree.
OdString VxPlotUIServiceImp::BrowsePlotFile(const OdString& layoutName, const OdString& extension) {
  if (layoutName.isEmpty()) return OdString();
  PlotUiString description(20145, L"打印文件 ");
  CNavFilterArray filters;
  filters.Add(LoadPlotUiString(description), PlotFilePattern(extension));

  // Declared before the dialog that is given it, so it outlives the dialog and can be read after
  // DoModal.
  CNavDataArray chosen;
  CVxUiNavDialog dialog(chosen, filters);
  PlotUiString caption(20146, L"浏览打印文件");
  dialog.SetDialogCaption(LoadPlotUiString(caption));
  dialog.SetFileName(InitialPlotFileName(layoutName, extension));
  dialog.SetCreateFile(true);
  dialog.SetConfirmReplace(true);
  if (dialog.DoModal() != IDOK || chosen.GetCount() == 0) return OdString();
  return OdString(chosen.GetAt(0).GetText().GetString());
}
