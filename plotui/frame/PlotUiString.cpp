#include "frame/PlotUiString.h"

#include <cwchar>

#include "frame/PlotUiResource.h"
#include "win32/modules.h"

namespace {

const wchar_t* LoadFrom(HMODULE library, PlotUiString& s) {
  int n = 0;
  if (library) n = LoadStringW(library, s.id, s.text, PlotUiString::kCapacity);
  if (n > 0) {
    if (s.text[n] != L'\0') s.text[n] = L'\0';
    return s.text;
  }
  if (s.defaultText) {
    std::wcsncpy(s.text, s.defaultText, PlotUiString::kCapacity - 1);
    s.text[PlotUiString::kCapacity - 1] = L'\0';
  } else {
    s.text[0] = L'\0';
  }
  return s.text;
}

}  // namespace

const wchar_t* LoadPlotUiString(PlotUiString& s) { return LoadFrom(GetPlotUiResourceModule(), s); }

const wchar_t* LoadPlotKeywordString(PlotUiString& s) { return LoadFrom(GetPlotKeywordResourceModule(), s); }
