#include "plot/SubPlotPrompt.h"

#include <cstdarg>
#include <initializer_list>

#include "frame/HostServices.h"
#include "host/command_line.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "win32/crt.h"

namespace subplot {

CString Text(const SubPlotText& text) { return LoadModuleText(text); }

CString Keywords(const SubPlotText& list) { return LoadModuleKeywords(list); }

CString Prompt(const SubPlotText& text, const wchar_t* value) {
  CString prompt;
  prompt.Format(Text(text), value ? value : L"");
  return prompt;
}

int AskKeyword(const CString& prompt, const SubPlotText& keywords, int flags, CString& answer) {
  wchar_t buffer[kAnswerChars] = {};
  vxedInitGet(flags, Keywords(keywords));
  const int result = vxedGetKword(prompt, buffer);
  answer = buffer;
  return result;
}

int AskName(bool allowSpaces, const CString& prompt, CString& answer) {
  wchar_t buffer[kAnswerChars] = {};
  vxedInitGet(0, nullptr);
  const int result = vxedGetString(allowSpaces ? 1 : 0, prompt, buffer);
  answer = buffer;
  return result;
}

bool SpacesAllowedByHost() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  return !(mivo && mivo->isStringPromptNoSpaces());
}

bool IsExpertPrompting() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  return mivo && mivo->isExpertPrompting();
}

bool IsModelSpace() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  return mivo && mivo->isModelSpace();
}

bool RefuseKeyword() {
  if (IsExpertPrompting()) return false;
  vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kInvalidKeyword)));
  return true;
}

void AnswerYesOrNo() {
  vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kAnswerYesOrNo)));
  vxedTerminalLsp(0);
}

void NotFound(const wchar_t* answer) { PromptPrintf(Text(kNotFound), answer ? answer : L""); }

bool SameText(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a ? a : L"", b ? b : L"") == 0; }

namespace {

bool OneOf(const wchar_t* answer, std::initializer_list<const wchar_t*> words) {
  for (const wchar_t* word : words)
    if (SameText(answer, word)) return true;
  return false;
}

}  // namespace

bool IsYesAnswer(const wchar_t* answer) { return OneOf(answer, {L"Yes", L"ye", L"y", L"_Yes", L"_ye", L"_y"}); }

bool IsNoAnswer(const wchar_t* answer) { return OneOf(answer, {L"No", L"n", L"_No", L"_n", L""}); }

}  // namespace subplot

int PromptPrintf(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  OdString text;
  text.formatV(format ? format : L"", args);
  va_end(args);
  return vxedPrompt(text.c_str());
}
