/*
 * Turns a ModuleText into a CString, copying the default directly when its id must not be looked
 * up.
 */
#include "frame/ModuleText.h"

#include "frame/PlotUiString.h"

CString LoadModuleText(const ModuleText& text) {
  if (!text.fromResource) return CString(text.text);
  PlotUiString s(text.id, text.text);
  return CString(LoadPlotUiString(s));
}

CString LoadModuleKeywords(const ModuleText& text) {
  PlotUiString s(text.id, text.text);
  return CString(LoadPlotKeywordString(s));
}
