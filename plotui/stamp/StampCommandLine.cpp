// The command-line plot stamp: loading, the option loop and the write-back.
#include "stamp/StampCommandLine.h"

#include "frame/PlotDialogOptions.h"
#include "host/command_line.h"
#include "host/folders.h"
#include "host/result_codes.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampPrompts.h"
#include "stamp/StampSettingsPath.h"
#include "stamp/StampTexts.h"
#include "win32/paths.h"

using namespace stampprompt;

namespace {

namespace text = stamptext::cmd;

// Runs the stamp settings as a prompt loop over one VxPlotStampMark: load it, send each keyword
// answer to the prompts that change it in memory, then write it once at the end. Loading has to
// come first, as it also sets the settingsPath that is later stored under PSSFilename. Result
// codes steer both loops: VXRT_NORM asks again, and another code ends the loop.
constexpr wchar_t kPathSetting[] = L"PSSFilename";

// On and OFF: the Plot dialog's remembered stamp choice, the rest as it was.
int SetStampChoice(bool on) {
  // The save takes all three options together, so the stored ones are loaded first and only the
  // stamp choice is replaced. When the load fails nothing is saved, or these initial values would
  // overwrite the other two.
  bool background = false, stamp = false, saveToLayout = true;
  if (!LoadPlotDialogOptions(&background, &stamp, &saveToLayout)) return VXRT_CANCEL;
  return SavePlotDialogOptions(background, on, saveToLayout) ? VXRT_NORM : VXRT_CANCEL;
}

int EditUserFields(VxPlotStampMark& mark) {
  for (;;) {
    wchar_t answer[132] = {};
    vxedInitGet(VXRSG_OTHER, LoadModuleKeywords(text::kEditWords));
    const int result = vxedGetKword(LoadModuleText(text::kEditOptions), answer);
    if (result == VXRT_NONE) return VXRT_NORM;
    // This cancel passes through RunOption and ends the whole command, while Enter above only goes
    // back to the main options.
    if (result != VXRT_NORM) return VXRT_CANCEL;
    const CString word(answer);
    // A word that matches none of the three leaves this at VXRT_NORM and the question is asked
    // again; in RunOption an unmatched word cancels.
    int handled = VXRT_NORM;
    if (word.CompareNoCase(L"Add") == 0) handled = AddUserField(mark);
    else if (word.CompareNoCase(L"Remove") == 0) handled = RemoveUserField(mark);
    else if (word.CompareNoCase(L"Modify") == 0) handled = ModifyUserField(mark);
    if (handled != VXRT_NORM) return VXRT_CANCEL;
  }
}

// Each option's steps in order, to the first that does not give 5100.
int RunOption(const CString& word, VxPlotStampMark& mark) {
  if (word.CompareNoCase(L"On") == 0) return SetStampChoice(true);
  if (word.CompareNoCase(L"OFF") == 0) return SetStampChoice(false);
  if (word.CompareNoCase(L"Fields") == 0) return PromptStampFields(mark);
  if (word.CompareNoCase(L"User") == 0) return PromptUserFieldValues(mark);
  if (word.CompareNoCase(L"Edit") == 0) return EditUserFields(mark);
  if (word.CompareNoCase(L"Log") == 0) {
    const int result = AskYesNo(LoadModuleText(text::kWriteLog), mark.createLog);
    return result == VXRT_NORM ? PromptLogFilePath(mark) : result;
  }
  if (word.CompareNoCase(L"LOCation") == 0) {
    // A later step that fails does not undo the earlier ones: with the offset cancelled, what the
    // corner and orientation prompts put into the mark is still written by PromptPlotStampOptions.
    int result = PromptStampCorner(mark);
    if (result == VXRT_NORM) result = PromptStampOrientation(mark);
    if (result == VXRT_NORM) result = AskYesNo(LoadModuleText(text::kUpsideDown), mark.upsideDown);
    if (result == VXRT_NORM) result = PromptStampOffset(mark);
    if (result == VXRT_NORM) result = PromptOffsetBase(mark);
    return result;
  }
  if (word.CompareNoCase(L"Text") == 0) {
    int result = PromptStampFont(mark);
    if (result == VXRT_NORM) result = PromptTextHeight(mark);
    if (result == VXRT_NORM) result = AskYesNo(LoadModuleText(text::kSingleLine), mark.singleLine);
    return result;
  }
  if (word.CompareNoCase(L"UNits") == 0) return PromptStampUnits(mark);
  return VXRT_CANCEL;
}

}  // namespace

bool LoadPlotStampForCommand(VxPlotStampMark& mark) {
  wchar_t named[1024] = {};
  CString fallback;
  // Looked up even when a file is named, because an unreadable named file needs it too. Its
  // failure matters only once the named file has not been read.
  const bool haveDefault = DefaultStampSettingsPath(fallback, true);
  CString path;
  if (vxedGetEnv(kPathSetting, named) == VXRT_NORM && named[0] != L'\0') {
    path = named;
  } else {
    if (!haveDefault) return false;
    path = fallback;
  }
  if (PathFileExistsW(path)) {
    mark.settingsPath = path;
    if (mark.ReadPssFile()) return true;
  }
  if (!haveDefault) return false;
  // Falling back to the default file: its settings are read before the loop
  // writes it, never silently replaced.
  mark.settingsPath = fallback;
  // When both paths are equal the file was already tried above, so it is not read again. The
  // read's result is not checked: without a readable default file the command still goes on with
  // the mark as it stands.
  if (fallback != path && PathFileExistsW(fallback)) mark.ReadPssFile();
  return true;
}

int PromptPlotStampOptions(VxPlotStampMark& mark) {
  if (!LoadPlotStampForCommand(mark)) return VXRT_CANCEL;
  int result = VXRT_NORM;
  for (;;) {
    wchar_t answer[132] = {};
    vxedInitGet(VXRSG_OTHER, LoadModuleKeywords(text::kOptionWords));
    result = vxedGetKword(LoadModuleText(text::kOptions), answer);
    if (result != VXRT_NORM) break;
    result = RunOption(CString(answer), mark);
    if (result != VXRT_NORM) break;
  }
  // Whatever ended the loop, the settings are written back.
  if (mark.WritePssFile()) vxedSetEnv(kPathSetting, mark.settingsPath);
  return result;
}

int RunSubPlotStampCmd() {
  VxPlotStampMark mark;
  return PromptPlotStampOptions(mark);
}
