#include "frame/PlotUIService.h"
#include "frame/PlotUiCommands.h"
#include "frame/PlotUiResource.h"

int VxPlotUIServiceImp::Execute(int command) {
  // Texts and templates of every command come from the module's resource
  // library; the previous resource module is back when the command returns.
  PlotUiResourceScope resources;
  const PlotUiCommand run = FindPlotUiCommand(command);
  return run ? run(*this) : kUnknownPlotUiCommand;
}
