// VxPlotStampMark::LoadSettings: finds the settings file, reads it or makes it.
#include <string>

#include "frame/PlotUiString.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/nav_dialog.h"
#include "host/result_codes.h"
#include "host/vxut.h"
#include "mfc/file_dialog.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampSettingsPath.h"
#include "user/message_box_flags.h"
#include "win32/paths.h"

namespace {

constexpr wchar_t kPathSetting[] = L"PSSFilename";
constexpr std::size_t kPathBuffer = 1024;

// The save-file dialog that names a new settings file; empty when cancelled.
CString AskNewSettingsFile() {
  PlotUiString filterText(20459, L"打印戳记参数文件 (*.pss)|*.pss||");
  CNavFilterArray filters;
  for (const auto& filter : vx::mfc::ParseFileDialogFilter(LoadPlotUiString(filterText)))
    filters.Add(filter.description.c_str(), filter.patterns.c_str());
  CNavDataArray chosen;
  CVxUiNavDialog dialog(chosen, filters);
  PlotUiString title(20693, L"打印戳记参数文件名");
  dialog.SetDialogCaption(LoadPlotUiString(title));
  dialog.SetCreateFile(true);
  dialog.SetConfirmReplace(true);
  dialog.SetReadOnlyHidden(true);
  if (dialog.DoModal() != IDOK) return CString();
  return dialog.GetFileName();
}

}  // namespace

// An existing file that cannot be read is never replaced: with `create` the
// defaults serve in memory only, so the user's file can still be mended.
int VxPlotStampMark::ReadExistingSettings(bool quiet, bool create) {
  if (ReadPssFile()) return VXRT_NORM;
  PlotUiString fileError(20694, L"文件错误!");
  if (create) {
    if (!quiet) vxutPrintf(L"\n%s %s\n", LoadPlotUiString(fileError), settingsPath.GetString());
    return VXRT_NORM;
  }
  PlotUiString caption(20695, L"严重");
  VxUiMessageBox(LoadPlotUiString(fileError), LoadPlotUiString(caption), MB_OK | MB_ICONERROR);
  return VXRT_ERROR;
}

int VxPlotStampMark::LoadSettings(bool quiet, bool create) {
  wchar_t named[kPathBuffer] = {};
  CString path;
  const bool isDefault = !(vxedGetEnv(kPathSetting, named, kPathBuffer) == VXRT_NORM && named[0] != L'\0');
  if (!isDefault) {
    path = named;
  } else {
    if (!DefaultStampSettingsPath(path, false)) return VXRT_ERROR;  // nowhere to look or to write
    settingsPath = path;
  }

  if (PathFileExistsW(path)) {
    settingsPath = path;
    return ReadExistingSettings(quiet, create);
  }

  if (quiet) {
    settingsPath = path;
    if (isDefault) DefaultStampSettingsPath(settingsPath, true);
    if (WritePssFile()) return VXRT_NORM;
    if (!DefaultStampSettingsPath(settingsPath, true)) return VXRT_ERROR;
    // The named file could not be made; the default one may hold settings.
    if (PathFileExistsW(settingsPath)) return ReadExistingSettings(quiet, create);
    if (!WritePssFile()) return VXRT_ERROR;
    return vxedSetEnv(kPathSetting, settingsPath);
  }

  PlotUiString question(20692,
                        L"找不到配置的打印戳记设置文件。如果需要创建打印戳记设置文件，请选择“是”；否则，选择“否”，不打印戳记");
  if (VxUiMessageBox(LoadPlotUiString(question), nullptr, MB_YESNO | MB_ICONWARNING) != IDYES) return VXRT_NONE;
  const CString chosen = AskNewSettingsFile();
  if (chosen.IsEmpty()) return VXRT_CANCEL;
  settingsPath = chosen;
  // The user agreed to replace an existing file by name; its settings are
  // still taken rather than written over.
  if (PathFileExistsW(chosen)) return ReadExistingSettings(quiet, create);
  if (create) WritePssFile();
  return VXRT_NORM;
}
