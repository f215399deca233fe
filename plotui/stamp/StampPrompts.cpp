// The option handlers of the command-line plot stamp.
#include "stamp/StampPrompts.h"

#include <utility>
#include <vector>

#include "frame/FileProbe.h"
#include "frame/HostServices.h"
#include "host/command_line.h"
#include "host/conversions.h"
#include "host/system.h"
#include "host/vxut.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampEdits.h"
#include "stamp/StampFontFace.h"
#include "stamp/StampTexts.h"
#include "win32/crt.h"
#include "win32/paths.h"

namespace stampprompt {

namespace {

namespace text = stamptext::cmd;

constexpr double kMmPerInch = 25.4;
constexpr std::size_t kKeywordChars = 132;
constexpr std::size_t kTextChars = 256;

CString Load(const StampText& t) { return LoadModuleText(t); }

// A keyword answer: the global word matched, or under flag 128 the text typed.
int AskKeyword(const CString& prompt, const StampText& keywords, CString& answer) {
  wchar_t buffer[kKeywordChars] = {};
  vxedInitGet(VXRSG_OTHER, LoadModuleKeywords(keywords));
  const int result = vxedGetKword(prompt, buffer, kKeywordChars);
  answer = buffer;
  return result;
}

int AskString(const CString& prompt, CString& answer) {
  wchar_t buffer[kTextChars] = {};
  const int result = vxedGetString(1, prompt, buffer, kTextChars);
  answer = buffer;
  return result;
}

CString WithCurrent(const StampText& question, const CString& current) {
  CString prompt;
  prompt.Format(L"%s <%s>: ", Load(question).GetString(), current.GetString());
  return prompt;
}

// "question <current name>: " over a keyword list whose words set `field`;
// Enter keeps it.
int ChooseWord(const StampText& question, const StampText& keywords, const CString& currentName,
               const std::vector<std::pair<const wchar_t*, int>>& words, int& field) {
  CString answer;
  const int result = AskKeyword(WithCurrent(question, currentName), keywords, answer);
  if (result == VXRT_NONE) return VXRT_NORM;
  if (result != VXRT_NORM) return VXRT_CANCEL;
  for (const auto& [word, value] : words) {
    if (answer.CompareNoCase(word) == 0) {
      field = value;
      return VXRT_NORM;
    }
  }
  return VXRT_CANCEL;
}

template <std::size_t N>
CString NameOf(const StampText (&names)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? Load(names[index]) : CString();
}

// A non-empty answer; a result other than 5100 gives -5002.
int AskNonEmpty(const StampText& prompt, CString& answer) {
  for (;;) {
    if (AskString(Load(prompt), answer) != VXRT_NORM) return VXRT_CANCEL;
    if (!answer.IsEmpty()) return VXRT_NORM;
  }
}

// The override / add question: "No" clears the choice, anything else keeps it set.
int AskChoice(const StampText& question, bool& choice) {
  CString answer;
  const int result = AskKeyword(Load(question), text::kFieldYesNoWords, answer);
  if (result == VXRT_CANCEL || result == VXRT_ERROR) return result;
  choice = !(result == VXRT_NORM && answer.CompareNoCase(L"No") == 0);
  return VXRT_NORM;
}

// Add and Modify: the question whether the other kind of name will do too,
// then names until one may be set, then its value. Add wants a new name (or
// overrides), Modify an existing one (or adds).
int SetUserField(VxPlotStampMark& mark, const StampText& question, bool modifying) {
  bool otherKindToo = true;
  if (const int result = AskChoice(question, otherKindToo); result != VXRT_NORM) return result;
  CString name;
  for (;;) {
    if (AskNonEmpty(text::kFieldName, name) != VXRT_NORM) return VXRT_CANCEL;
    if (HasUserField(mark, name) == modifying || otherKindToo) break;
    vxutPrintf(L"%s", Load(modifying ? text::kNoSuchField : text::kFieldExists).GetString());
  }
  CString value;
  if (AskNonEmpty(text::kFieldValue, value) != VXRT_NORM) return VXRT_CANCEL;
  mark.userFields[name] = value;
  return VXRT_NORM;
}

const CQnFontEntry* FindTrueTypeFont(const CString& name) {
  CQnSystemServices* services = CQnSystem::instance()->systemServices();
  CQnFontList* fonts = services ? services->fontList() : nullptr;
  for (int i = 0; fonts && i < fonts->count(); ++i) {
    const CQnFontEntry* entry = fonts->getAt(i);
    if (entry && entry->isTrueType() && _wcsicmp(entry->name().c_str(), name) == 0) return entry;
  }
  return nullptr;
}

}  // namespace

int AskYesNo(const CString& question, int& flag) {
  CString prompt;
  prompt.Format(L"%s[%s] <%s>: ", question.GetString(), Load(text::kYesNo).GetString(),
                Load(flag ? stamptext::kYes : stamptext::kNo).GetString());
  CString answer;
  const int result = AskKeyword(prompt, text::kYesNoWords, answer);
  if (result == VXRT_NONE) return VXRT_NORM;
  if (result == VXRT_NORM && answer.CompareNoCase(L"Yes") == 0) {
    flag = 1;
    return VXRT_NORM;
  }
  if (result == VXRT_NORM && answer.CompareNoCase(L"No") == 0) {
    flag = 0;
    return VXRT_NORM;
  }
  return VXRT_CANCEL;
}

int PromptUserFieldValue(const CString& prompt, CString& value) {
  VxPlotSystemService* system = GetPlotSystemService();
  if (!system) return VXRT_ERROR;
  int textEval = 0;
  const bool saved = system->getVarInt(L"TEXTEVAL", textEval) == VXRT_NORM;
  system->setVarInt(L"TEXTEVAL", 1);
  CString full;
  full.Format(L"%s <%s>: ", prompt.GetString(), value.GetString());
  CString answer;
  const int result = AskString(full, answer);
  if (saved) system->setVarInt(L"TEXTEVAL", textEval);
  if (result != VXRT_NORM) return result;
  answer.Trim();
  if (!answer.IsEmpty()) value = answer;
  return VXRT_NORM;
}

bool HasUserField(const VxPlotStampMark& mark, const CString& name) {
  return !name.IsEmpty() && mark.userFields.count(name) != 0;
}

int PromptStampFields(VxPlotStampMark& mark) {
  const std::pair<const StampText&, int&> questions[] = {
      {text::kDrawingName, mark.drawingNameOn}, {text::kLayoutName, mark.layoutNameOn},
      {text::kDateTime, mark.dateTimeOn},       {text::kLoginName, mark.loginNameOn},
      {text::kDeviceName, mark.deviceNameOn},   {text::kPaperSize, mark.paperSizeOn},
      {text::kPlotScale, mark.plotScaleOn}};
  for (const auto& [question, flag] : questions)
    if (const int result = AskYesNo(Load(question), flag); result != VXRT_NORM) return result;
  return VXRT_NORM;
}

int PromptUserFieldValues(VxPlotStampMark& mark) {
  mark.userField1Value = mark.FindUserFieldValue(mark.userField1Name);
  mark.userField2Value = mark.FindUserFieldValue(mark.userField2Name);
  const int result = PromptUserFieldValue(Load(text::kUserField1), mark.userField1Value);
  if (result != VXRT_NORM) return result;
  return PromptUserFieldValue(Load(text::kUserField2), mark.userField2Value);
}

int AddUserField(VxPlotStampMark& mark) { return SetUserField(mark, text::kOverride, false); }

int RemoveUserField(VxPlotStampMark& mark) {
  CString name;
  for (;;) {
    if (AskNonEmpty(text::kFieldName, name) != VXRT_NORM) return VXRT_CANCEL;
    if (HasUserField(mark, name)) break;
    vxutPrintf(L"%s", Load(text::kNoSuchField).GetString());
  }
  mark.userFields.erase(name);
  return VXRT_NORM;
}

int ModifyUserField(VxPlotStampMark& mark) { return SetUserField(mark, text::kAddMissing, true); }

int PromptLogFilePath(VxPlotStampMark& mark) {
  for (;;) {
    CString answer;
    const int result = AskString(WithCurrent(text::kLogPath, mark.logPath), answer);
    if (result == VXRT_NONE || (result == VXRT_NORM && answer.IsEmpty())) return VXRT_NORM;
    if (result != VXRT_NORM) return VXRT_CANCEL;
    // Kept in full, so that the log does not follow the current folder.
    const CString path = VxPlotPathEdit::ResolvePath(answer);
    if (!PathIsDirectoryW(path) && CanOpenOrCreateFile(path)) {
      mark.logPath = path;
      return VXRT_NORM;
    }
    vxutPrintf(L"%s", Load(text::kInvalidLogPath).GetString());
  }
}

int PromptStampCorner(VxPlotStampMark& mark) {
  return ChooseWord(text::kLocation, text::kCornerWords, NameOf(text::kCornerNames, mark.corner),
                    {{L"TL", TopLeft}, {L"TR", TopRight}, {L"BL", BottomLeft}, {L"BR", BottomRight}}, mark.corner);
}

int PromptStampOrientation(VxPlotStampMark& mark) {
  return ChooseWord(text::kOrientation, text::kOrientationWords,
                    NameOf(text::kOrientationNames, mark.orientation == Horizontal ? 1 : 0),
                    {{L"Vertical", Vertical}, {L"Horizontal", Horizontal}}, mark.orientation);
}

int PromptStampOffset(VxPlotStampMark& mark) {
  double x = 0, y = 0;
  if (mark.units == Inches) x = mark.offsetXIn, y = mark.offsetYIn;
  else if (mark.units == Millimetres) x = mark.offsetXMm, y = mark.offsetYMm;
  else if (mark.units == Pixels) x = mark.offsetXPx, y = mark.offsetYPx;
  CString prompt;
  prompt.Format(L"%s <%.4f,%.4f>: ", Load(text::kOffset).GetString(), x, y);
  double point[3] = {0, 0, 0};
  vxedInitGet(VXRSG_OTHER, nullptr);
  const int result = vxedGetPoint(nullptr, prompt, point);
  if (result == VXRT_NONE) return VXRT_NORM;
  if (result != VXRT_NORM) return VXRT_CANCEL;
  if (mark.units == Inches) {
    mark.offsetXIn = point[0], mark.offsetYIn = point[1];
    mark.offsetXMm = point[0] * kMmPerInch, mark.offsetYMm = point[1] * kMmPerInch;
  } else if (mark.units == Millimetres) {
    mark.offsetXMm = point[0], mark.offsetYMm = point[1];
    mark.offsetXIn = point[0] / kMmPerInch, mark.offsetYIn = point[1] / kMmPerInch;
  } else if (mark.units == Pixels) {
    mark.offsetXPx = point[0], mark.offsetYPx = point[1];
  }
  return VXRT_NORM;
}

int PromptOffsetBase(VxPlotStampMark& mark) {
  return ChooseWord(text::kOffsetBase, text::kBaseWords,
                    Load(mark.offsetFromPrintableArea ? text::kPrintableArea : text::kPaperBorder),
                    {{L"Area", 1}, {L"Border", 0}}, mark.offsetFromPrintableArea);
}

int PromptStampFont(VxPlotStampMark& mark) {
  for (;;) {
    CString answer;
    const CString current(vx::stamp::FaceName(mark.font).c_str());
    const int result = AskString(WithCurrent(text::kFontName, current), answer);
    if (result == VXRT_NONE || (result == VXRT_NORM && answer.IsEmpty())) return VXRT_NORM;
    if (result != VXRT_NORM) return VXRT_CANCEL;
    if (const CQnFontEntry* entry = FindTrueTypeFont(answer)) {
      vx::stamp::SetFaceName(mark.font, answer.GetString());
      const LOGFONTW* info = entry->getFontInfo(0);
      mark.font.lfWeight = info->lfWeight;
      mark.font.lfItalic = info->lfItalic;
      mark.font.lfCharSet = info->lfCharSet;
      mark.font.lfPitchAndFamily = info->lfPitchAndFamily;
      return VXRT_NORM;
    }
    vxutPrintf(L"%s", Load(text::kFontNotFound).GetString());
  }
}

int PromptTextHeight(VxPlotStampMark& mark) {
  double height = 8.0;
  if (mark.units == Inches) height = mark.heightIn;
  else if (mark.units == Millimetres) height = mark.heightMm;
  else if (mark.units == Pixels) height = mark.heightPx;
  wchar_t formatted[256] = {};
  CString prompt;
  if (vxdbRToS(height, -1, -1, formatted) == VXRT_NORM) prompt = WithCurrent(text::kTextHeight, CString(formatted));
  else prompt.Format(L"%s <%.4f>: ", Load(text::kTextHeight).GetString(), height);
  double d = 0;
  vxedInitGet(VXRSG_NOZERO | VXRSG_NONEG, nullptr);
  const int result = vxedGetDist(nullptr, prompt, &d);
  if (result == VXRT_NONE) return VXRT_NORM;
  if (result != VXRT_NORM) return VXRT_CANCEL;
  if (mark.units == Inches) {
    mark.heightIn = d;
    mark.heightMm = d * kMmPerInch;
  } else if (mark.units == Millimetres) {
    mark.heightMm = d;
    mark.heightIn = d / kMmPerInch;
  } else if (mark.units == Pixels) {
    mark.heightPx = d;
  }
  return VXRT_NORM;
}

int PromptStampUnits(VxPlotStampMark& mark) {
  return ChooseWord(text::kUnits, text::kUnitWords, NameOf(text::kUnitNames, mark.units),
                    {{L"Inches", Inches}, {L"Millimeters", Millimetres}, {L"Pixels", Pixels}}, mark.units);
}

}  // namespace stampprompt
