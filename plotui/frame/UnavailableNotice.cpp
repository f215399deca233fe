#include "frame/UnavailableNotice.h"

#include "frame/PlotUiString.h"
#include "host/message_box.h"
#include "user/message_box_flags.h"

void TellNotAvailable(uint32_t textId, const wchar_t* defaultText) {
  PlotUiString text(textId, defaultText);
  VxUiMessageBox(LoadPlotUiString(text), nullptr, MB_ICONINFORMATION);
}
