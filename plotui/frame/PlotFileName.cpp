/*
 * Derives the plot file dialog's filter and proposed name from the extension, the layout and the
 * host's DWGNAME variable.
 */
#include "frame/PlotFileName.h"

#include "frame/HostServices.h"
#include "frame/PlotUiString.h"
#include "host/plot_system_service.h"
#include "win32/crt.h"

CString PlotFilePattern(const OdString& extension) {
  if (extension.isEmpty()) return L"*.plt";
  if (_wcsicmp(extension.c_str(), L"jpg") == 0) return L"*.jpg;*.jpeg";
  return CString(L"*.") + extension.c_str();
}

CString InitialPlotFileName(const OdString& layoutName, const OdString& extension) {
  OdString drawing;
  if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarString(L"DWGNAME", drawing);
  // The last dot counts: "Plan.v2.dwg" with layout "A1" and extension "pdf" gives
  // "Plan.v2-A1.pdf". Without the host service the drawing name stays empty and the result starts
  // at the hyphen.
  const int dot = drawing.reverseFind(L'.');
  CString name = dot >= 0 ? CString(drawing.left(dot).c_str()) : CString();
  name += L"-";
  PlotUiString model(20140, L"模型");
  name += _wcsicmp(layoutName.c_str(), L"Model") == 0 ? LoadPlotUiString(model) : layoutName.c_str();
  name += L".";
  name += extension.isEmpty() ? L"plt" : extension.c_str();
  return name;
}

