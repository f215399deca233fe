#pragma once
// The option handlers of the command-line plot stamp; each returns a host
// result code (5100 to go on).
#include "mfc/cstring.h"

class VxPlotStampMark;

namespace stampprompt {

// "question[Yes/No] <current>: "; Yes and No set the flag, Enter keeps it.
int AskYesNo(const CString& question, int& flag);
// "prompt <current>: " with TEXTEVAL at 1 while asking; an answer trimmed
// to nothing keeps the value.
int PromptUserFieldValue(const CString& prompt, CString& value);
bool HasUserField(const VxPlotStampMark& mark, const CString& name);

int PromptStampFields(VxPlotStampMark& mark);
int PromptUserFieldValues(VxPlotStampMark& mark);
int AddUserField(VxPlotStampMark& mark);
int RemoveUserField(VxPlotStampMark& mark);
int ModifyUserField(VxPlotStampMark& mark);
int PromptLogFilePath(VxPlotStampMark& mark);
int PromptStampCorner(VxPlotStampMark& mark);
int PromptStampOrientation(VxPlotStampMark& mark);
int PromptStampOffset(VxPlotStampMark& mark);
int PromptOffsetBase(VxPlotStampMark& mark);
int PromptStampFont(VxPlotStampMark& mark);
int PromptTextHeight(VxPlotStampMark& mark);
int PromptStampUnits(VxPlotStampMark& mark);

}  // namespace stampprompt
