// VxPlotUIServiceImp::BrowsePlotFile: the plot-file name dialog.
#include "frame/HostServices.h"
#include "frame/PlotFilePattern.h"
#include "frame/PlotUIService.h"
#include "frame/PlotUiString.h"
#include "host/nav_dialog.h"
#include "user/message_box_flags.h"
#include "win32/crt.h"

CString PlotFilePattern(const OdString& extension) {
  if (extension.isEmpty()) return L"*.plt";
  if (_wcsicmp(extension.c_str(), L"jpg") == 0) return L"*.jpg;*.jpeg";
  return CString(L"*.") + extension.c_str();
}

namespace {

// "<drawing name without its extension>-<layout>.<extension>".
CString InitialPlotFileName(const OdString& layoutName, const OdString& extension) {
  OdString drawing;
  if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarString(L"DWGNAME", drawing);
  const int dot = drawing.reverseFind(L'.');
  CString name = dot >= 0 ? CString(drawing.left(dot).c_str()) : CString();
  name += L"-";
  PlotUiString model(20140, L"模型");
  name += _wcsicmp(layoutName.c_str(), L"Model") == 0 ? LoadPlotUiString(model) : layoutName.c_str();
  name += L".";
  name += extension.isEmpty() ? L"plt" : extension.c_str();
  return name;
}

}  // namespace

OdString VxPlotUIServiceImp::BrowsePlotFile(const OdString& layoutName, const OdString& extension) {
  if (layoutName.isEmpty()) return OdString();
  PlotUiString description(20145, L"打印文件 ");
  CNavFilterArray filters;
  filters.Add(LoadPlotUiString(description), PlotFilePattern(extension));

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
