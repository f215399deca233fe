// The plot file, saving the settings to the layout, and the shade-plot
// quality offered with the save question for a shaded view.
#include <string>

#include "frame/FileProbe.h"
#include "frame/HostServices.h"
#include "frame/PlotFileName.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/nav_dialog.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "plot/SubPlotPrompt.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayout.h"
#include "user/message_box_flags.h"
#include "win32/paths.h"

using namespace subplot;

namespace {

// The highest shade quality level and the last position in kLevels, so the valid levels run from 0
// to 5.
constexpr int kCustomQuality = 5;
constexpr int kLowestDpi = 100;
constexpr int kHighestDpi = 300;

bool HasFolder(const CString& path) {
  return std::wstring(static_cast<LPCWSTR>(path)).find_first_of(L"/\\") != std::wstring::npos;
}

CString InDocumentsFolder(const CString& name) {
  // A name that already has a folder, even a relative one, is kept as typed; only a bare name is
  // moved. With "D:/docs" as the folder, "plan.plt" becomes "D:/docs/plan.plt".
  if (HasFolder(name)) return name;
  wchar_t folder[260] = {};
  // Without a documents folder the bare name is used as it is.
  if (!vxutGetUserDocumentDir(folder)) return name;
  CString path = folder;
  if (!path.IsEmpty() && path[path.GetLength() - 1] != L'/') path += L"/";
  return path + name;
}

}  // namespace

CString CVxSubPlotCmd::PlotFileExtension() const { return CString(m_config.getDefaultExtName().c_str()); }

CString CVxSubPlotCmd::DefaultPlotFileName() const {
  std::wstring file;
  // A document without a file name yet lends its title instead.
  if (VxDocument* document = vxDocManagerPtr()->curDocument())
    file = (document->fileName().isEmpty() ? document->docTitle() : document->fileName()).c_str();
  // The drawing's name without its extension; a dot in a folder is no extension.
  const size_t dot = file.rfind(L'.');
  const size_t slash = file.find_last_of(L"/\\");
  file = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash) ? file.substr(0, dot) : L"";
  OdString layout;
  // Without a database or a layout dictionary the layout part of the name stays empty.
  if (OdDbDatabase* db = m_layoutId.database()) {
    OdDbDictionaryPtr layouts = OdDbDictionary::cast(db->getLayoutDictionaryId(false).openObject().get());
    if (!layouts.isNull()) layout = layouts->nameAt(m_layoutId);
  }
  const CString extension = PlotFileExtension();
  // With "C:/jobs.v2/plan.dwg", the layout "Layout1" and a device that names no extension, the
  // result is "C:/jobs.v2/plan-Layout1.plt".
  return CString(file.c_str()) + L"-" + layout.c_str() + L"." + (extension.IsEmpty() ? CString(L"plt") : extension);
}

// True means m_strPlotFileName holds a name to plot to. On false the member may already hold a
// rejected name, so callers go by the result; they end the chain as cancelled.
bool CVxSubPlotCmd::PromptPlotFileName() {
  for (;;) {
    // Starts as 1, so without a system service the dialog is used.
    int filedia = 1;
    if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarInt(L"FILEDIA", filedia);
    if (!IsExpertPrompting() && filedia != 0) return BrowsePlotFileName();
    const CString proposed = InDocumentsFolder(DefaultPlotFileName());
    CString answer;
    if (AskName(SpacesAllowedByHost(), Prompt(kFileNamePrompt, proposed), answer) != VXRT_NORM) return false;
    // A leading "~" asks for the dialog even where FILEDIA is 0 or expert prompting would keep to
    // the command line.
    if (!answer.IsEmpty() && answer[0] == L'~') return BrowsePlotFileName();
    CString name = answer.IsEmpty() ? proposed : answer;
    const CString extension = PlotFileExtension();
    const CString typedExtension = PathFindExtensionW(name);
    // An extension other than the device's own or .plt is kept as part of the name: for a device
    // writing pdf, "plan.dwf" becomes "plan.dwf.pdf", while "plan.plt" stays.
    if (!SameText(typedExtension, L"." + extension) && !SameText(typedExtension, L".plt"))
      name += L"." + (extension.IsEmpty() ? CString(L"plt") : extension);
    name = InDocumentsFolder(name);
    m_strPlotFileName = OdString(static_cast<LPCWSTR>(name));
    // A path that cannot be written brings the question back.
    if (!CanOpenOrCreateFile(name)) continue;
    // Expert prompting replaces an existing file without asking.
    if (IsExpertPrompting() || !PathFileExistsW(name)) return true;
    CString overwrite;
    const int result = AskKeyword(Prompt(kOverwritePrompt, name), kYesNoKeywords, 0, overwrite);
    // Anything but a clear Yes, Enter and Esc included, returns false and so ends the plot; the
    // file name is not asked for again.
    return result == VXRT_NORM && SameText(overwrite, L"Yes");
  }
}

bool CVxSubPlotCmd::BrowsePlotFileName() {
  CNavFilterArray filters;
  filters.Add(Text(kPlotFileFilter), PlotFilePattern(m_config.getDefaultExtName()));
  CNavDataArray chosen;
  CVxUiNavDialog dialog(chosen, filters);
  dialog.SetFileName(DefaultPlotFileName());
  // The dialog asks about replacing a file itself, so this path has no overwrite question of its
  // own.
  dialog.SetConfirmReplace(true);
  dialog.SetCreateFile(true);
  dialog.SetDialogCaption(Text(kCreatePlotFile));
  if (dialog.DoModal() != IDOK || chosen.GetCount() == 0) return false;
  m_strPlotFileName = OdString(chosen.GetAt(0).GetText().GetString());
  return true;
}

int CVxSubPlotCmd::PromptPlotToFile() {
  if (m_bTextAnswers) return PromptPlotToFileText();
  m_bPlotToFile = false;
  const OdString port = m_config.get_port();
  // A device without a port, or on the port FILE:, can only plot to a file, so the yes/no question
  // is skipped and only the name is asked.
  if (port.isEmpty() || port.iCompare(L"FILE:") == 0) {
    m_bPlotToFile = true;
    if (!PromptPlotFileName()) return VXRT_CANCEL;
    return PromptSaveChanges();
  }
  for (;;) {
    CString answer;
    const int result = AskKeyword(Text(kPlotToFilePrompt), kYesNoKeywords, VXRSG_OTHER, answer);
    // Esc here is No: the plot goes to the device.
    if (result == VXRT_NONE || result == VXRT_CANCEL) break;
    if (result != VXRT_NORM) return result;
    if (SameText(answer, L"Yes")) {
      if (!PromptPlotFileName()) return VXRT_CANCEL;
      // Set only once a name has been accepted, so the flag is not left on without a file to go
      // with it.
      m_bPlotToFile = true;
      break;
    }
    if (SameText(answer, L"No")) break;
    AnswerYesOrNo();
  }
  return PromptSaveChanges();
}

// Used after the answers YBP and NBP at the first prompt. The reply is read as free text and
// judged by IsYesAnswer and IsNoAnswer instead of being matched to keywords.
int CVxSubPlotCmd::PromptPlotToFileText() {
  const OdString port = m_config.get_port();
  m_bPlotToFile = port.isEmpty() || port.iCompare(L"FILE:") == 0;
  for (;;) {
    CString answer;
    const int result = AskName(true, Text(kPlotToFilePrompt), answer);
    if (result == VXRT_CANCEL) break;
    if (result != VXRT_NORM) return result;
    if (IsYesAnswer(answer)) {
      if (!PromptPlotFileName()) return VXRT_CANCEL;
      m_bPlotToFile = true;
      break;
    }
    if (IsNoAnswer(answer)) break;
    vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kAnswerYesOrNo)));
  }
  return PromptSaveChanges();
}

int CVxSubPlotCmd::PromptSaveChanges() {
  // A shaded view gets one prompt that combines saving with the quality choice. PromptShadeQuality
  // clears the flag, so the way back through here reaches the plain question.
  if (m_bShadedView) return PromptSaveOrQuality();
  for (;;) {
    CString answer;
    const int result = AskKeyword(Text(kSavePrompt), kYesNoKeywords, VXRSG_OTHER, answer);
    // Enter means No: the plot goes on and the layout is not written.
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    if (SameText(answer, L"Yes")) {
      // A failed save stops the chain before the proceed prompt, so nothing reaches the host.
      if (!SaveToLayout()) return VXRT_ERROR;
      break;
    }
    if (SameText(answer, L"No")) break;
    AnswerYesOrNo();
  }
  return PromptProceed();
}

int CVxSubPlotCmd::PromptSaveOrQuality() {
  CString answer;
  const int result = AskKeyword(Text(kSaveOrQualityPrompt), kSaveOrQualityKeywords, 0, answer);
  if (result == VXRT_NORM) {
    if (SameText(answer, L"Quality")) return PromptShadeQuality();
    // Only Yes saves. Enter, No and a Yes whose save worked all go on to the proceed prompt.
    if (SameText(answer, L"Yes") && !SaveToLayout()) return VXRT_ERROR;
  } else if (result != VXRT_NONE) {
    return result;
  }
  return PromptProceed();
}

int CVxSubPlotCmd::PromptShadeQuality() {
  // The position in this list is the number stored in the record, so Normal is 2. The order must
  // stay in step with kQualityNames, which is indexed by the same number.
  static const wchar_t* const kLevels[] = {L"Draft", L"Preview", L"Normal", L"pResentation", L"Maximum", L"Custom"};
  const int level = m_record.plotshadePlotResLevel;
  // The range test guards the index into kQualityNames; a level outside 0 to 5 shows an empty
  // default.
  const CString shown = level >= 0 && level <= kCustomQuality ? Text(kQualityNames[level]) : CString();
  CString answer;
  const int result = AskKeyword(Prompt(kQualityPrompt, shown), kQualityKeywords, 0, answer);
  if (result != VXRT_NORM && result != VXRT_NONE) return result;
  // Asked once: the save question comes back in its plain form.
  m_bShadedView = false;
  if (result == VXRT_NORM) {
    for (int i = 0; i <= kCustomQuality; ++i)
      if (SameText(answer, kLevels[i])) m_record.plotshadePlotResLevel = i;
    // The answer is tested as well as the level, so the resolution is asked for only when Custom
    // was typed now. Enter on a record already at level 5 keeps its stored value.
    if (m_record.plotshadePlotResLevel == kCustomQuality && SameText(answer, L"Custom")) return PromptCustomDpi();
  }
  return PromptSaveChanges();
}

int CVxSubPlotCmd::PromptCustomDpi() {
  for (;;) {
    CString prompt;
    prompt.Format(Text(kDpiPrompt), static_cast<int>(m_record.plotShadeDpi));
    int value = 0;
    const int result = vxedGetInt(prompt, &value);
    // Enter keeps the record's value without checking it; the range of 100 to 300 applies only to
    // a number typed here.
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    if (value >= kLowestDpi && value <= kHighestDpi) {
      // The range test has already limited the value to 300, so the narrowing cast loses nothing.
      m_record.plotShadeDpi = static_cast<int16_t>(value);
      break;
    }
    vxedPrompt(Text(kDpiRange));
  }
  return PromptSaveChanges();
}

bool CVxSubPlotCmd::SaveToLayout() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  // The drawing is written now, so a chosen visual style joins it now.
  AddChosenVisualStyle();
  m_record.plotCfgName = m_strDeviceName;
  // The device fields are refreshed from the loaded configuration just before writing, so the
  // layout gets the file, driver and port that belong to the device chosen.
  m_record.plotPc3FileName = m_config.get_pc3_filename();
  m_record.plotDriverName = m_config.get_driverstring();
  m_record.plotPortName = m_config.get_port();
  m_record.plotDescription = m_config.get_description();
  if (m_bDetailed) {
    PlotLayoutEx stored;
    // The layout's present settings must be read before the write below, or the comparison would
    // find the record equal to itself.
    mivo->getLayoutPlotLayout(m_layoutId, stored, false);
    // A page setup name is kept only while the settings still agree with the layout's; once
    // something differs, the name no longer describes them.
    if (DiffersFromLayout(stored)) m_record.plotsettingName = OdString();
    OdDbLayoutPtr layout = OdDbLayout::cast(m_layoutId.openObject(OdDb::kForWrite).get());
    return !layout.isNull() && mivo->writePlotLayout(m_record, layout.get()) == eOk;
  }
  // A layout is itself a plot settings object, so this cast succeeds for it and the short chain
  // writes through the base class.
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(m_layoutId.openObject(OdDb::kForWrite).get());
  return !settings.isNull() && mivo->writePlotLayout(m_record, settings.get()) == eOk;
}

// True as soon as one compared setting differs. Settings that are not listed, such as
// plotpaperDesc and plotPortName, do not count, so a new setting that should detach the page setup
// has to be added here.
bool CVxSubPlotCmd::DiffersFromLayout(const PlotLayout& other) const {
  const PlotLayout& r = m_record;
  if (r.plotCfgName.iCompare(other.plotCfgName) != 0) return true;
  // An exact comparison: even a tiny change in the paper size counts as a difference.
  if (r.plotpaperWidth != other.plotpaperWidth || r.plotpaperHeight != other.plotpaperHeight) return true;
  if (r.plotArea != other.plotArea) return true;
  // Window corners matter only when the plot area is 4, and the view name only when it is 3.
  // Leftover values from another kind of area are ignored.
  if (r.plotArea == 4 &&
      (r.plotWindowAreaxmin != other.plotWindowAreaxmin || r.plotWindowAreaymin != other.plotWindowAreaymin ||
       r.plotWindowAreaxmax != other.plotWindowAreaxmax || r.plotWindowAreaymax != other.plotWindowAreaymax))
    return true;
  if (r.plotArea == 3 && r.plotViewName.iCompare(other.plotViewName) != 0) return true;
  if (r.plotCentered != other.plotCentered) return true;
  // The offset is compared as a point within the geometry library's tolerance, so rounding noise
  // alone does not count as a change.
  if (!OdGePoint2d(r.plotOrginX, r.plotOrginY).isEqualTo(OdGePoint2d(other.plotOrginX, other.plotOrginY))) return true;
  return r.plotUseStandard != other.plotUseStandard || r.plotdenominator != other.plotdenominator ||
         r.plotnumerator != other.plotnumerator || r.plotscaleLineweights != other.plotscaleLineweights ||
         r.plotPaperUnits != other.plotPaperUnits || r.plotRotation != other.plotRotation ||
         r.plotCurrentSheet.iCompare(other.plotCurrentSheet) != 0 || r.plotShadeDpi != other.plotShadeDpi ||
         r.plotshadePlot != other.plotshadePlot || r.plotshadePlotResLevel != other.plotshadePlotResLevel ||
         r.plotprintLineweights != other.plotprintLineweights ||
         r.plotdrawViewportsFirst != other.plotdrawViewportsFirst || r.plotHidden != other.plotHidden ||
         r.plotStyles != other.plotStyles;
}
