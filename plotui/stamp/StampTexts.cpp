#include "stamp/StampTexts.h"

#include "frame/PlotUiString.h"

CString LoadStampText(const StampText& text) {
  PlotUiString s(text.id, text.text);
  return CString(LoadPlotUiString(s));
}

CString LoadStampKeywords(const StampText& text) {
  PlotUiString s(text.id, text.text);
  return CString(LoadPlotKeywordString(s));
}
