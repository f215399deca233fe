#include "HostCommands.h"

#include "OutputFiles.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/resbuf.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "win32/crt.h"

namespace {

constexpr size_t kAnswerChars = 1024;

// A text answer, Enter refused; false on Esc.
bool AskText(const wchar_t* prompt, std::wstring& answer, bool allowSpaces = true) {
  wchar_t buffer[kAnswerChars] = {};
  vxedInitGet(VXRSG_NONULL, nullptr);
  if (vxedGetString(allowSpaces ? 1 : 0, prompt, buffer) != VXRT_NORM) return false;
  answer = buffer;
  return !answer.empty();
}

VxDocument* CurrentDocument() {
  VxDocument* document = vxDocManagerPtr()->curDocument();
  if (!document) vxutPrintf(L"\nNo drawing is open.\n");
  return document;
}

void Open(OutputFiles&) {
  std::wstring path;
  if (AskText(L"\nDrawing to open: ", path)) vxDocManagerPtr()->openDocument(OdString(path));
}

void SaveAs(OutputFiles& outputs) {
  VxDocument* document = CurrentDocument();
  std::wstring path;
  if (!document || !AskText(L"\nSave drawing as: ", path)) return;
  if (vxDocManagerPtr()->saveDocumentAs(document, OdString(path)) == eOk) outputs.Add(document->fileName().c_str());
}

void Save(OutputFiles& outputs) {
  VxDocument* document = CurrentDocument();
  if (!document) return;
  if (document->fileName().isEmpty()) return SaveAs(outputs);
  if (vxDocManagerPtr()->saveDocument(document) == eOk) outputs.Add(document->fileName().c_str());
}

void Layout(OutputFiles&) {
  VxDocument* document = CurrentDocument();
  std::wstring name;
  if (!document || !AskText(L"\nLayout to make current: ", name)) return;
  try {
    document->database()->setCurrentLayout(OdString(name));
  } catch (const OdError&) {
    vxutPrintf(L"\nLayout \"%s\" not found.\n", name.c_str());
  }
}

// Asks the new value in the variable's own type; Enter keeps the value. A
// text answer goes into `text`.
int AskValue(const std::wstring& name, const resbuf& current, resbuf& value, wchar_t (&text)[kAnswerChars]) {
  const std::wstring prompt = L"\nNew value for " + name + L": ";
  value.restype = current.restype;
  switch (current.restype) {
    case VXRT_SHORT:
    case VXRT_LONG: {
      int number = 0;
      const int result = vxedGetInt(prompt.c_str(), &number);
      if (current.restype == VXRT_SHORT) value.resval.rint = static_cast<short>(number);
      else value.resval.rlong = number;
      return result;
    }
    case VXRT_REAL:
      return vxedGetReal(prompt.c_str(), &value.resval.rreal);
    case VXRT_POINT:
    case VXRT_3DPOINT:
      return vxedGetPoint(nullptr, prompt.c_str(), value.resval.rpoint);
    case VXRT_STR: {
      const int result = vxedGetString(1, prompt.c_str(), text);
      value.resval.rstring = text;
      return result;
    }
    default:
      return VXRT_ERROR;
  }
}

void SetVar(OutputFiles&) {
  std::wstring name;
  if (!AskText(L"\nVariable name: ", name, false)) return;
  resbuf current;
  if (vxedGetVar(name.c_str(), &current) != VXRT_NORM) {
    vxutPrintf(L"\nUnknown variable \"%s\".\n", name.c_str());
    return;
  }
  resbuf value;
  wchar_t text[kAnswerChars] = {};
  const int answered = AskValue(name, current, value, text);
  vxutFreeRbValue(&current);
  if (answered != VXRT_NORM) return;
  if (vxedSetVar(name.c_str(), &value) != VXRT_NORM) vxutPrintf(L"\nCannot set %s.\n", name.c_str());
}

struct HostCommand {
  const wchar_t* name;
  void (*run)(OutputFiles&);
};

constexpr HostCommand kHostCommands[] = {
    {L"OPEN", Open}, {L"SAVE", Save}, {L"SAVEAS", SaveAs}, {L"LAYOUT", Layout}, {L"SETVAR", SetVar},
};

}  // namespace

HostCommandResult RunHostCommand(const std::wstring& name, OutputFiles& outputs) {
  if (_wcsicmp(name.c_str(), L"QUIT") == 0) return HostCommandResult::Quit;
  for (const HostCommand& command : kHostCommands) {
    if (_wcsicmp(name.c_str(), command.name) != 0) continue;
    command.run(outputs);
    return HostCommandResult::Done;
  }
  return HostCommandResult::NotAHostCommand;
}
