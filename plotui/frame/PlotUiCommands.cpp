#include "frame/PlotUiCommands.h"

#include "frame/ConvertPlotStylesCommand.h"
#include "frame/ExportCommand.h"
#include "frame/OpenFolderCommand.h"
#include "frame/HostServices.h"
#include "host/result_codes.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "pagesetup/PsetupinCmd.h"
#include "plot/PlotDialogCommand.h"
#include "preview/PreviewCommand.h"
#include "plot/SubPlotCmd.h"
#include "stamp/PlotStampCmd.h"
#include "stamp/StampCommandLine.h"

namespace {

// Results are the host's: the fixed 0 and 5100 of these commands are what
// the host expects whatever happened.
int PlotDialog(VxPlotUIServiceImp& service) { return RunPlotDialogCommand(service, false); }

int PlotDialogSettingsOnly(VxPlotUIServiceImp& service) { return RunPlotDialogCommand(service, true); }

int PageSetupManager(VxPlotUIServiceImp&) {
  CVxPlotPageSetupMgrDlg dialog;
  return static_cast<int>(dialog.DoModal());
}

// The dialog, or its command-line form when prompting goes to the command line.
int PlotStampSettings(VxPlotUIServiceImp&) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (mivo && mivo->isExpertPrompting()) RunSubPlotStampCmd();
  else VxPlotStampCmd().Execute(false, false);
  return 0;
}

int CommandLinePlotStamp(VxPlotUIServiceImp&) {
  RunSubPlotStampCmd();
  return 0;
}

int ConvertPlotStyles(VxPlotUIServiceImp&) {
  const VxPlotConvertPStylesCmd command;
  RunConvertPlotStylesCommand();
  return 0;
}

int OpenPlotStyleFolder(VxPlotUIServiceImp&) {
  OpenPlotFolder(PlotFolder::PlotStyles);
  return 0;
}

int OpenPlotterFolder(VxPlotUIServiceImp&) {
  OpenPlotFolder(PlotFolder::PlotterConfigurations);
  return VXRT_NORM;
}

int PreviewAndPlot(VxPlotUIServiceImp&) {
  RunPreviewCommand();
  return VXRT_NORM;
}

int PlotFromCommandLine(VxPlotUIServiceImp&) {
  RunSubPlotCmd();
  return VXRT_NORM;
}

int ImportPageSetups(VxPlotUIServiceImp&) { return RunPsetupinCommand(); }

int ImportPageSetupsFromCommandLine(VxPlotUIServiceImp&) { return RunSubPsetupinCommand(); }

int ExportCurrentLayout(VxPlotUIServiceImp&) {
  RunExportCommand();
  return VXRT_NORM;
}

// Each command takes its place here as its subsystem joins the module.
constexpr PlotUiCommand kCommands[kPlotUiCommandCount] = {
    PlotDialog,           // 0  Plot dialog
    PageSetupManager,     // 1  Page Setup Manager
    PlotStampSettings,    // 2  plot stamp settings
    nullptr,              // 3  plot style selection
    CommandLinePlotStamp,  // 4  command-line plot stamp settings
    nullptr,              // 5  command-line plot style
    ConvertPlotStyles,    // 6  colour-dependent / named plot styles
    OpenPlotStyleFolder,  // 7  plot style tables folder
    nullptr,              // 8  Publish dialog
    nullptr,              // 9  automatic publish
    nullptr,              // 10 Add-Plotter wizard
    PlotDialogSettingsOnly,  // 11 Plot dialog, settings only
    nullptr,              // 12 Publish dialog on a sheet list
    nullptr,              // 13 command-line publish
    PlotFromCommandLine,  // 14 command-line plot
    ImportPageSetups,     // 15 page-setup import
    ImportPageSetupsFromCommandLine,  // 16 command-line page-setup import
    PreviewAndPlot,       // 17 preview of the current layout
    OpenPlotterFolder,    // 18 plotter configurations folder
    ExportCurrentLayout,  // 19 export the current layout to a file
};

}  // namespace

PlotUiCommand FindPlotUiCommand(int number) {
  if (number < 0 || number >= kPlotUiCommandCount) return nullptr;
  return kCommands[number];
}
