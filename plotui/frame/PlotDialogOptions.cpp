/*
 * Reads and writes the Plot dialog's options, which live in two places: a system variable and the
 * profile's registry key. Loading and saving both open the key first and give up if that fails, so
 * neither place is touched without it.
 */
#include "frame/PlotDialogOptions.h"

#include "frame/PlotUiString.h"
#include "frame/ProfileSubKey.h"
#include "frame/SystemVariable.h"
#include "host/message_box.h"

namespace {

constexpr const wchar_t* kBackgroundPlot = L"BACKGROUNDPLOT";
constexpr int kPlotInBackgroundBit = 1;

}  // namespace

bool OpenPlotDialogKey(CVxEdRegistry& key) {
  switch (OpenProfileSubKey(L"Dialogs\\Plot", key)) {
    case ProfileKeyResult::Opened:
      return true;
    case ProfileKeyResult::NoProfile:
      return false;
    case ProfileKeyResult::SubKeyFailed:
      break;
  }
  // Reached only for SubKeyFailed; the other results have returned by now.
  PlotUiString text(20124, L"注册表打开失败!");
  VxUiMessageBox(LoadPlotUiString(text), nullptr, MB_OK);
  return false;
}

bool LoadPlotDialogOptions(bool* background, bool* stamp, bool* saveToLayout) {
  CVxEdRegistry key;
  if (!OpenPlotDialogKey(key)) return false;
  // A failed read of the variable counts as background plotting off, not as a failure of the whole
  // load.
  if (background) {
    int value = 0;
    *background = ReadIntSystemVariable(kBackgroundPlot, value) && (value & kPlotInBackgroundBit) != 0;
  }
  if (stamp) *stamp = key.ReadBool(L"stampmarkPrint", false);
  if (saveToLayout) *saveToLayout = key.ReadBool(L"SaveLayoutPrint", true);
  return true;
}

bool SavePlotDialogOptions(bool background, bool stamp, bool saveToLayout) {
  CVxEdRegistry key;
  if (!OpenPlotDialogKey(key)) return false;
  int value = 0;
  if (ReadIntSystemVariable(kBackgroundPlot, value)) {
    // The other bits survive: with background off, 5 becomes 4; with it on, 4 becomes 5 and 5
    // stays 5, which skips the write.
    const int changed = background ? (value | kPlotInBackgroundBit) : (value & ~kPlotInBackgroundBit);
    if (changed != value) WriteIntSystemVariable(kBackgroundPlot, changed);
  }
  key.WriteString(L"stampmarkPrint", stamp ? L"True" : L"False");
  key.WriteString(L"SaveLayoutPrint", saveToLayout ? L"True" : L"False");
  return true;
}
