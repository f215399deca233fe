// Plot styles, lineweights, the paper-space options and the shade plot with
// its visual style, of the detailed chain.
#include <vector>

#include "host/command_line.h"
#include "host/documents.h"
#include "host/resbuf.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "plot/SubPlotPrompt.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/DbVisualStyle.h"

using namespace subplot;

namespace {

enum class YesNo { Yes, Other, Empty };

// One yes-or-no setting with "是" or "否" as its default. Free input refuses
// other text by the invalid-keyword rule; a strict prompt is asked once.
// VXRT_NORM with the answer, or the result that ends the chain.
int AskYesNo(const SubPlotText& prompt, bool yesShown, bool strict, YesNo& answer) {
  for (;;) {
    CString typed;
    const int result =
        AskKeyword(Prompt(prompt, Text(yesShown ? kYes : kNo)), kYesNoKeywords, strict ? 0 : VXRSG_OTHER, typed);
    if (result == VXRT_NONE) {
      answer = YesNo::Empty;
      return VXRT_NORM;
    }
    if (result != VXRT_NORM) return result;
    if (SameText(typed, L"Yes"))
      answer = YesNo::Yes;
    else if (strict || SameText(typed, L"No"))
      answer = YesNo::Other;
    else if (RefuseKeyword())
      continue;
    else
      return VXRT_CANCEL;
    return VXRT_NORM;
  }
}

// The file names of the host's plot style tables: the named ones (not
// colour-dependent) or all of them.
std::vector<CString> StyleTableNames(bool namedOnly) {
  std::vector<CString> names;
  CQnPlotStyleTables* tables = CQnSystem::instance()->plotStyleTables();
  tables->refresh();
  for (int i = 0; i < tables->count(); ++i) {
    const std::wstring path = tables->tablePath(i).c_str();
    if (path.empty()) continue;
    const size_t cut = path.find_last_of(L"/\\");
    const CString name = path.substr(cut == std::wstring::npos ? 0 : cut + 1).c_str();
    const bool colourDependent = name.GetLength() >= 4 && SameText(name.Right(4), L".ctb");
    if (!namedOnly || !colourDependent) names.push_back(name);
  }
  return names;
}

void ListStyleTables() {
  vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kStyleTablesHeading)));
  const std::vector<CString> named = StyleTableNames(true);
  // Names are arguments, never formats: a "%" in one prints as it is.
  for (const CString& name : named) vxutPrintf(L"    “%s”\n", static_cast<LPCWSTR>(name));
  for (const CString& name : StyleTableNames(false)) {
    bool listed = false;
    for (const CString& first : named) listed = listed || SameText(first, name);
    if (!listed) vxutPrintf(L"    “%s”\n", static_cast<LPCWSTR>(name));
  }
}

bool StyleTableExists(const wchar_t* fileName) {
  for (const CString& name : StyleTableNames(false))
    if (SameText(name, fileName)) return true;
  return false;
}

void ListVisualStyles() {
  vxedTextScr();
  for (const SubPlotText& line : kVisualStyleList) vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(line)));
}

struct VisualStyleName {
  const wchar_t* name;
  const SubPlotText& text;
  OdDbVisualStyle::Type type;
};

const VisualStyleName kVisualStyles[] = {{L"3dHidden", k3dHidden, OdDbVisualStyle::kHidden},
                                         {L"3dWireframe", k3dWireframe, OdDbVisualStyle::kWireframe},
                                         {L"Conceptual", kConceptual, OdDbVisualStyle::kConceptual},
                                         {L"Realistic", kRealistic, OdDbVisualStyle::kRealistic}};

OdDbDictionaryPtr VisualStyles(OdDb::OpenMode mode) {
  OdDbDatabase* db = curDatabase();
  if (!db) return OdDbDictionaryPtr();
  return OdDbDictionary::cast(db->getVisualStyleDictionaryId(mode == OdDb::kForWrite).openObject(mode).get());
}

}  // namespace

int CVxSubPlotCmd::PromptPlotWithStyles() {
  YesNo answer = YesNo::Empty;
  if (int result = AskYesNo(kPlotWithStylesPrompt, m_record.plotStyles, false, answer); result != VXRT_NORM)
    return result;
  if (answer != YesNo::Empty) m_record.plotStyles = answer == YesNo::Yes;
  return PromptStyleTable();
}

int CVxSubPlotCmd::PromptStyleTable() {
  for (;;) {
    CString answer;
    const int result = AskName(true, Prompt(kStyleTablePrompt, m_record.plotCurrentSheet.c_str()), answer);
    if (result == VXRT_NONE || (result == VXRT_NORM && answer.IsEmpty())) break;
    if (result != VXRT_NORM) return result;
    if (answer == L"?" || answer == L"_?") {
      ListStyleTables();
      continue;
    }
    if (answer == L".") {
      m_record.plotStyles = false;
      m_record.plotCurrentSheet = OdString();
      break;
    }
    resbuf policy;
    const int read = vxedGetVar(L"PSTYLEPOLICY", &policy);
    if (read != VXRT_NORM) return read;
    const bool isShort = policy.restype == VXRT_SHORT;
    const int value = isShort ? policy.resval.rint : 0;
    vxutFreeRbValue(&policy);
    if (!isShort) return VXRT_ERROR;
    CString name = answer;
    const CString last = name.GetLength() >= 4 ? name.Right(4) : CString();
    if (!SameText(last, L".ctb") && !SameText(last, L".stb")) name += value != 0 ? L".ctb" : L".stb";
    // Without plot styles the name is not used.
    if (!m_record.plotStyles) break;
    if (StyleTableExists(name)) {
      m_record.plotStyles = true;
      m_record.plotCurrentSheet = OdString(static_cast<LPCWSTR>(name));
      break;
    }
    if (IsExpertPrompting()) return VXRT_CANCEL;
    NotFound(name);
  }
  return PromptLineweights();
}

int CVxSubPlotCmd::PromptLineweights() {
  YesNo answer = YesNo::Empty;
  if (int result = AskYesNo(kLineweightsPrompt, m_record.plotprintLineweights, false, answer); result != VXRT_NORM)
    return result;
  if (answer != YesNo::Empty) m_record.plotprintLineweights = answer == YesNo::Yes;
  return IsModelSpace() ? PromptShadePlot() : PromptScaleLineweights();
}

int CVxSubPlotCmd::PromptScaleLineweights() {
  YesNo answer = YesNo::Empty;
  if (int result = AskYesNo(kScaleLineweightsPrompt, m_record.plotscaleLineweights, true, answer); result != VXRT_NORM)
    return result;
  if (answer != YesNo::Empty) m_record.plotscaleLineweights = answer == YesNo::Yes;
  return PromptPaperSpaceFirst();
}

int CVxSubPlotCmd::PromptPaperSpaceFirst() {
  // Paper space first means its viewports come last: "Yes" clears the flag.
  YesNo answer = YesNo::Empty;
  if (int result = AskYesNo(kPaperSpaceFirstPrompt, !m_record.plotdrawViewportsFirst, true, answer);
      result != VXRT_NORM)
    return result;
  if (answer != YesNo::Empty) m_record.plotdrawViewportsFirst = answer != YesNo::Yes;
  return PromptHidePaperSpaceObjects();
}

int CVxSubPlotCmd::PromptHidePaperSpaceObjects() {
  YesNo answer = YesNo::Empty;
  if (int result = AskYesNo(kHidePaperSpacePrompt, m_record.plotHidden, true, answer); result != VXRT_NORM)
    return result;
  if (answer != YesNo::Empty) m_record.plotHidden = answer == YesNo::Yes;
  return PromptPlotToFile();
}

int CVxSubPlotCmd::PromptShadePlot() {
  PlotLayoutEx& r = m_record;
  const bool known = r.plotshadePlot >= 0 && r.plotshadePlot <= 4;
  const CString shown = known ? Text(kShadeNames[r.plotshadePlot]) : CString();
  for (;;) {
    CString answer;
    const int result = AskKeyword(Prompt(kShadePrompt, shown), kShadeKeywords, VXRSG_OTHER, answer);
    if (result == VXRT_NONE) {
      if (r.plotshadePlot == OdDbPlotSettings::kVisualStyle) return PromptVisualStyle();
      if (r.plotshadePlot == OdDbPlotSettings::kRendered) m_bShadedView = true;
      break;
    }
    if (result != VXRT_NORM) return result;
    if (SameText(answer, L"As")) {
      r.plotshadePlot = OdDbPlotSettings::kAsDisplayed;
    } else if (SameText(answer, L"Wireframe")) {
      r.plotshadePlot = OdDbPlotSettings::kWireframe;
    } else if (SameText(answer, L"Hidden")) {
      r.plotshadePlot = OdDbPlotSettings::kHidden;
    } else if (SameText(answer, L"Visual")) {
      r.plotshadePlot = OdDbPlotSettings::kVisualStyle;
      return PromptVisualStyle();
    } else if (SameText(answer, L"Rendered")) {
      r.plotshadePlot = OdDbPlotSettings::kRendered;
      m_bShadedView = true;
    } else {
      if (RefuseKeyword()) continue;
      return VXRT_CANCEL;
    }
    break;
  }
  return PromptPlotToFile();
}

int CVxSubPlotCmd::PromptVisualStyle() {
  const CString prompt = Prompt(kVisualStylePrompt, GetVisualStyleText());
  m_bShadedView = true;
  CString answer;
  const int result = AskKeyword(prompt, kVisualStyleKeywords, 0, answer);
  if (result == VXRT_NORM) {
    if (SameText(answer, L"Other")) return PromptOtherVisualStyle();
    m_strVisualStyle = OdString(static_cast<LPCWSTR>(answer));
    UseVisualStyle(answer);
  } else if (result != VXRT_NONE) {
    return result;
  }
  return PromptPlotToFile();
}

int CVxSubPlotCmd::PromptOtherVisualStyle() {
  for (;;) {
    CString answer;
    const int result = AskName(true, Text(kOtherVisualStylePrompt), answer);
    if (result == VXRT_NONE) continue;
    if (result != VXRT_NORM) return result;
    if (answer == L"?" || answer == L"_?") {
      ListVisualStyles();
      continue;
    }
    const wchar_t* name = nullptr;
    for (const VisualStyleName& style : kVisualStyles)
      if (SameText(answer, Text(style.text))) name = style.name;
    if (name) {
      m_strVisualStyle = name;
      UseVisualStyle(name);
      return PromptPlotToFile();
    }
    if (IsExpertPrompting()) return VXRT_CANCEL;
    if (answer.IsEmpty()) continue;
    PromptPrintf(Text(kNoSuchVisualStyle), static_cast<LPCWSTR>(answer));
  }
}

CString CVxSubPlotCmd::GetVisualStyleText() {
  OdString name;
  if (OdDbDictionaryPtr styles = VisualStyles(OdDb::kForRead); !styles.isNull()) {
    name = styles->nameAt(m_record.plotVisualStyleId);
    if (name.isEmpty()) return CString();
  }
  m_strVisualStyle = name;
  for (const VisualStyleName& style : kVisualStyles)
    if (style.type != OdDbVisualStyle::kRealistic && name.iCompare(style.name) == 0) return Text(style.text);
  if (!name.isEmpty() && name.iCompare(L"Realistic") != 0) m_strVisualStyle = OdString();
  return Text(kRealistic);
}

void CVxSubPlotCmd::UseVisualStyle(const wchar_t* name) {
  OdDbDictionaryPtr styles = VisualStyles(OdDb::kForRead);
  const OdDbObjectId id = styles.isNull() ? OdDbObjectId() : styles->getAt(OdString(name));
  if (!id.isNull()) {
    m_record.plotVisualStyleId = id;
    m_strVisualStyleToAdd = OdString();
  } else {
    m_strVisualStyleToAdd = name;
  }
}

void CVxSubPlotCmd::AddChosenVisualStyle() {
  if (m_strVisualStyleToAdd.isEmpty()) return;
  OdDbDictionaryPtr styles = VisualStyles(OdDb::kForWrite);
  if (styles.isNull()) return;
  OdDbObjectId id = styles->getAt(m_strVisualStyleToAdd);
  if (id.isNull()) {
    OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
    style->setDescription(m_strVisualStyleToAdd);
    for (const VisualStyleName& known : kVisualStyles)
      if (m_strVisualStyleToAdd.iCompare(known.name) == 0) style->setType(known.type);
    id = styles->setAt(m_strVisualStyleToAdd, style.get());
  }
  if (!id.isNull()) m_record.plotVisualStyleId = id;
  m_strVisualStyleToAdd = OdString();
}
