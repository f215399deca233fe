// Choosing the source drawing of the page-setup import: the file dialog, or
// the file-name prompt on the command line.
#include <algorithm>
#include <cwchar>

#include "frame/HostServices.h"
#include "frame/ModuleData.h"
#include "host/command_line.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/nav_dialog.h"
#include "host/vxut.h"
#include "host/wildcard.h"
#include "pagesetup/PsetupinCmd.h"
#include "pagesetup/PsetupinTexts.h"
#include "win32/paths.h"
#include "win32/timers.h"

using namespace psetupin;

namespace {

// A start within this time of the end of the last file-dialog run is the
// same click arriving twice.
constexpr DWORD kFileDialogDebounceMs = 200;

// Sizes of the two buffers Execute fills: the typed answer and the full path that the file search
// gives back.
constexpr int kFileNameChars = 256;
constexpr int kFoundPathChars = 260;
constexpr const wchar_t* kDrawingPatterns = L"*.dwg,*.dwt,*.dxf";

// The value starts at 1, so file dialogs count as switched on when the system service is not
// available.
int FileDialogsSetting() {
  int value = 1;
  if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarInt(L"FILEDIA", value, true);
  return value;
}

bool ExpertPrompting() { return GetPlotMivoService()->isExpertPrompting(); }

// The part after the last folder separator.
CString FileNamePart(const CString& path) {
  // Both separators are looked for and the later one wins, so a mixed path works: in "C:\a/b.dwg"
  // they stand at 2 and 4, and the name starts at 5. With neither present both searches give -1
  // and the path is returned whole.
  const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  return slash < 0 ? path : path.Mid(slash + 1);
}

// Only the text from the last dot counts, so "plan.v2" has no drawing extension and Execute turns
// it into "plan.v2.dwg".
bool HasDrawingExtension(const CString& name) {
  const int dot = name.ReverseFind(L'.');
  if (dot < 0) return false;
  const CString extension = name.Mid(dot);
  return extension.CompareNoCase(L".dwg") == 0 || extension.CompareNoCase(L".dwt") == 0 ||
         extension.CompareNoCase(L".dxf") == 0;
}

}  // namespace

bool CVxPsetupinCmd::UsesDialogs() const { return FileDialogsSetting() != 0 && !ExpertPrompting(); }

// The message goes through "%s" because it may hold a typed file name, whose percent signs would
// otherwise be read as formats.
void CVxPsetupinCmd::Report(const CString& message) const {
  if (UsesDialogs()) VxUiMessageBox(message, nullptr, 0);
  else vxutPrintf(L"%s", static_cast<LPCWSTR>(message));
}

void CVxPsetupinCmd::Execute() {
  if (!GetPlotSystemService() || !GetPlotMivoService()) return;
  const int fileDialogs = FileDialogsSetting();
  if (fileDialogs != 0 && !ExpertPrompting()) {
    // The unsigned difference stays right when the tick counter wraps: an end at 0xFFFFFFF0 and a
    // start at 0x10 are 32 ms apart, so that start is ignored.
    if (GetTickCount() - LastPageSetupImportDialogEnd() > kFileDialogDebounceMs) BrowseForDrawing();
    // Stamped after the dialog and the import have returned, so the time spent in them does not
    // count. An ignored start renews the stamp too.
    LastPageSetupImportDialogEnd() = GetTickCount();
    return;
  }

  CString name;
  for (;;) {
    wchar_t answer[kFileNameChars] = {};
    vxedInitGet(VXRSG_NONULL, nullptr);
    const bool spaces = !GetPlotMivoService()->isStringPromptNoSpaces();
    const int result = vxedGetString(spaces ? 1 : 0, LoadModuleText(kFileNamePrompt), answer);
    if (result == VXRT_CANCEL) return;
    if (result != VXRT_NORM) continue;
    // A tilde opens the file dialog whatever FILEDIA says.
    if (std::wcscmp(answer, L"~") == 0) {
      BrowseForDrawing();
      return;
    }
    if (answer[0] == L'\0') {
      vxutPrintf(L"%s\n", static_cast<LPCWSTR>(LoadModuleText(kEmptyFileName)));
      // With FILEDIA at 1 this prompt is reached only under expert prompting, so the dialog opens
      // here only if that state has ended since Execute began.
      if (fileDialogs == 1 && !ExpertPrompting()) {
        BrowseForDrawing();
        return;
      }
      continue;
    }
    name = answer;
    break;
  }

  name.Trim();
  const CString file = FileNamePart(name);
  // Only the last part is checked, so the colon of "C:\plans\a.dwg" passes while "C:a.dwg" is
  // refused. An answer of blanks or one ending in a separator leaves this part empty.
  if (file.IsEmpty() || file.FindOneOf(L"\\/:*?\"<>|") >= 0) {
    Report(LoadModuleText(kInvalidFileName));
    return;
  }
  if (!HasDrawingExtension(file)) name += L".dwg";
  wchar_t found[kFoundPathChars] = {};
  if (vxedFindFile(name, found) != VXRT_NORM) {
    CString message;
    message.Format(LoadModuleText(kFileNotFound), static_cast<LPCWSTR>(FileNamePart(name)));
    Report(message);
    return;
  }
  ImportFromFile(OdString(found));
}

void CVxPsetupinCmd::BrowseForDrawing() {
  for (;;) {
    CNavFilterArray filters;
    filters.Add(LoadModuleText(kDrawingFilter), L"*.dwg");
    filters.Add(m_strTemplateFilter, L"*.dwt");
    filters.Add(L"DXF", L"*.dxf");
    CNavDataArray chosen;
    CVxUiNavDialog dialog(chosen, filters);
    dialog.SetCreateFile(false);
    dialog.SetReadOnlyHidden(true);
    dialog.SetReadOnlyAllowed(false);
    dialog.SetFileName(L"");
    dialog.SetDialogCaption(LoadModuleText(kBrowseCaption));
    dialog.SetPreviewPresent(true);
    dialog.SetPreviewVisible(true);
    dialog.SetConfirmReplace(true);
    if (dialog.DoModal() != IDOK || chosen.GetCount() == 0) return;

    CString path = chosen.GetAt(0).GetText();
    // A path with a known extension goes on as it is. Any other gets ".dwg", but only if that file
    // exists; otherwise the user is told and the dialog opens again.
    if (!vxutWcMatchEx(path, kDrawingPatterns, true)) {
      if (!PathFileExistsW(path + L".dwg")) {
        VxUiMessageBox(LoadModuleText(kDrawingMissing), nullptr, 0);
        continue;
      }
      path += L".dwg";
    }
    // The call is virtual, so a derived command does its own import for a drawing chosen here as
    // well.
    ImportFromFile(OdString(static_cast<LPCWSTR>(path)));
    return;
  }
}
