/*
 * Runs the import wholly on the command line: it reads the drawing, asks for page-setup names or
 * patterns and passes each match to the inherited ImportPageSetup. That method calls back into
 * ConfirmRedefine here when the name is already taken. The two share m_nCancelled, which tells a
 * cancelled question from a plain No, since both can reach the caller as the same result code.
 * Unknown names and "?" lead back to the prompt.
 */
#include "pagesetup/SubPsetupinCmd.h"

#include <algorithm>
#include <vector>

#include "frame/DrawingReader.h"
#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "host/command_line.h"
#include "host/vxut.h"
#include "host/wildcard.h"
#include "pagesetup/PsetupinTexts.h"
#include "plot/SubPlotPrompt.h"
#include "sdk/DbDatabase.h"

using namespace psetupin;

namespace {

constexpr int kAnswerChars = 260;

bool SpacesAllowed(VxPlotMivoService& mivo) { return !mivo.isStringPromptNoSpaces(); }

// The comma-separated patterns of the answer, each trimmed.
std::vector<CString> Patterns(const CString& answer) {
  // "A4*, B" gives "A4*" and "B". Empty parts are kept, so "A,,B" gives three patterns, and there
  // is always at least one.
  std::vector<CString> patterns;
  int start = 0;
  for (;;) {
    const int comma = answer.Find(L',', start);
    CString pattern = comma < 0 ? answer.Mid(start) : answer.Mid(start, comma - start);
    patterns.push_back(pattern.Trim());
    if (comma < 0) return patterns;
    start = comma + 1;
  }
}

}  // namespace

CVxSubPsetupinCmd::~CVxSubPsetupinCmd() = default;

void CVxSubPsetupinCmd::ImportFromFile(OdString path) {
  // This pointer holds the source drawing until the prompt loop has ended, because the ids chosen
  // there belong to it.
  OdDbDatabasePtr source = ReadDrawingDatabase(path.c_str());
  if (source.isNull()) {
    CString message;
    message.Format(LoadModuleText(kNotADrawing), path.c_str());
    vxutPrintf(L"\n%s", static_cast<LPCWSTR>(message));
    return;
  }
  PromptPageSetupNames(source.get());
}

// Gives VXRT_NORM after an import run or an empty answer, even if single page setups were refused
// or failed. Otherwise it returns the prompt's own result, the cancelled question's result or an
// error code.
int CVxSubPsetupinCmd::PromptPageSetupNames(OdDbDatabase* source) {
  const CString prompt = LoadModuleText(kNamesPrompt);
  const OdString sourceName = source->getFilename();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return VXRT_ERROR;
  for (;;) {
    wchar_t typed[kAnswerChars] = {};
    vxedInitGet(0, nullptr);
    const int result = vxedGetString(SpacesAllowed(*mivo) ? 1 : 0, prompt, typed);
    if (result != VXRT_NORM) return result;
    CString answer = typed;
    answer.Trim();
    if (answer.IsEmpty()) return VXRT_NORM;
    if (answer == L"?") {
      ListPageSetups(source);
      continue;
    }
    // Read anew for each answer, after the "?" case, which makes its own list.
    OdArray<OdDbObjectId> ids;
    OdArray<OdString> names;
    if (mivo->getPlotSettingsIds(source, 2, ids) != eOk || mivo->getPlotSettingsNames(ids, names) != eOk)
      return VXRT_CANCEL;

    std::vector<OdDbObjectId> chosen;
    for (const CString& pattern : Patterns(answer)) {
      for (const OdString& name : names) {
        OdDbObjectId id;
        if (!vxutWcMatchEx(name.c_str(), pattern, true) || mivo->getPlotSettingsId(source, name, id) != eOk)
          continue;
        // One page setup can match several patterns, as "A1" does in "A*,*1". Without this test it
        // would be imported twice, and the second pass would ask to replace the copy just made.
        if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) chosen.push_back(id);
      }
    }
    if (chosen.empty()) {
      CString message;
      message.Format(LoadModuleText(kNotFoundIn), sourceName.c_str());
      vxutPrintf(L"%s", static_cast<LPCWSTR>(message));
      continue;
    }
    // A refused or failed page setup is skipped; a cancelled question ends it.
    for (const OdDbObjectId& id : chosen) {
      ImportPageSetup(id);
      // The result of ImportPageSetup cannot be used for this, as a No gives VXRT_CANCEL as well.
      // Page setups imported before the cancel stay in the target.
      if (m_nCancelled != 0) return m_nCancelled;
    }
    return VXRT_NORM;
  }
}

void CVxSubPsetupinCmd::ListPageSetups(OdDbDatabase* source) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return;
  OdArray<OdDbObjectId> ids;
  mivo->getPlotSettingsIds(source, 2, ids);
  vxutPrintf(L"%s", static_cast<LPCWSTR>(LoadModuleText(kListHeading)));
  for (const OdDbObjectId& id : ids) {
    PlotLayout record;
    if (mivo->readPlotLayout(id, record, false) != eOk) break;
    vxutPrintf(L"%s\n", record.plotsettingName.c_str());
  }
  vxedTextScr();
}

// The question is the same for model and layout page setups, so the id and the model flag are not
// used.
int CVxSubPsetupinCmd::ConfirmRedefine(const wchar_t* name, OdDbObjectId*, bool) {
  CString prompt;
  prompt.Format(LoadModuleText(kRedefinePrompt), name ? name : L"");
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return VXRT_ERROR;
  for (;;) {
    wchar_t answer[kAnswerChars] = {};
    const int result = vxedGetString(0, prompt, answer);
    if (result != VXRT_NORM) {
      // Recorded so that PromptPageSetupNames stops instead of going on to the next page setup.
      m_nCancelled = result;
      return result;
    }
    if (subplot::IsYesAnswer(answer)) return VXRT_NORM;
    // m_nCancelled is left alone here, so only this page setup is skipped.
    if (subplot::IsNoAnswer(answer)) return VXRT_CANCEL;
    // Any other answer brings the question up again.
    subplot::AnswerYesOrNo();
  }
}
