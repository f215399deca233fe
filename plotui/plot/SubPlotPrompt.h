#pragma once
// The prompt rules every step of the command-line plot shares: how a text is
// loaded, how a keyword or name is asked, and what a refused answer does.
#include "mfc/cstring.h"
#include "plot/SubPlotTexts.h"

namespace subplot {

// Answers are read into buffers of this many characters.
constexpr int kAnswerChars = 260;

CString Text(const SubPlotText& text);
// A keyword list from the host's keyword library.
CString Keywords(const SubPlotText& list);
// The text formatted with one string (its "<%s>" default).
CString Prompt(const SubPlotText& text, const wchar_t* value);

// vxedInitGet(flags, keywords) and vxedGetKword: the host's result, the
// answer (the English keyword, or the text as typed under free input).
int AskKeyword(const CString& prompt, const SubPlotText& keywords, int flags, CString& answer);
// vxedInitGet(0, 0) and vxedGetString.
int AskName(bool allowSpaces, const CString& prompt, CString& answer);
// Spaces in a name as the host's prompting mode says.
bool SpacesAllowedByHost();
bool IsExpertPrompting();
bool IsModelSpace();

// The invalid-keyword rule: true to ask again (after the message); false in
// expert prompting, where the chain ends with -5002.
bool RefuseKeyword();
// The yes-or-no rule: the message and the end of a running script; asked again.
void AnswerYesOrNo();
// The not-found rule's message, with the answer.
void NotFound(const wchar_t* answer);

bool SameText(const wchar_t* a, const wchar_t* b);  // without regard to case
// Typed answers to a yes-or-no question without keywords: "Y", "Ye", "Yes"
// and "N", "No" or nothing, each also with "_", without regard to case.
bool IsYesAnswer(const wchar_t* answer);
bool IsNoAnswer(const wchar_t* answer);

}  // namespace subplot
