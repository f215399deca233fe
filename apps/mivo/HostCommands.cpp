/*
 * Runs mivo's own commands by name. RunHostCommand finds the name in kHostCommands and calls the
 * row's handler, which asks for what it needs on the command line. Failures go to the context's
 * fail hook, while Esc at a prompt simply ends the command. OPEN and QUIT pass through
 * SaveChangesFirst, so a modified drawing is saved or given up before they go on. The help text is
 * built from the same table, after the plotting commands.
 */
#include "HostCommands.h"

#include <array>
#include <cwchar>

#include "OutputFiles.h"
#include "PlotModule.h"
#include "TrayCommands.h"
#include "base/CaseFold.h"
#include "base/Quoted.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/message_box.h"
#include "host/plot_mivo_service.h"
#include "host/resbuf.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "win32/crt.h"

namespace {

// AskValue takes its buffer as a reference to an array of exactly this length, so SetVar's buffer
// has to use the same constant.
constexpr size_t kAnswerChars = 1024;
constexpr size_t kQuotedChars = 1024;

// What was typed, in a message.
std::wstring Quoted(const std::wstring& text) { return vx::QuotedText(text, kQuotedChars); }

// Prints before it notes the failure, because the fail hook expects the message to be out already.
void Fail(HostContext& context, const std::wstring& message) {
  vxutPrintf(L"\n%s\n", message.c_str());
  context.fail(message);
}

// A text answer, Enter refused; false on Esc.
bool AskText(const wchar_t* prompt, std::wstring& answer, bool allowSpaces = true) {
  wchar_t buffer[kAnswerChars] = {};
  vxedInitGet(VXRSG_NONULL, nullptr);
  // With spaces allowed, a path such as "my plan.dxf" arrives whole; SETVAR turns them off for the
  // variable's name.
  if (vxedGetString(allowSpaces ? 1 : 0, prompt, buffer) != VXRT_NORM) return false;
  answer = buffer;
  // An empty answer counts as none, so callers that go on have at least one character.
  return !answer.empty();
}

// The failure is already reported when this returns null, so callers just stop.
VxDocument* CurrentDocument(HostContext& context) {
  VxDocument* document = vxDocManagerPtr()->curDocument();
  if (!document) Fail(context, L"No drawing is open.");
  return document;
}

bool SaveAs(HostContext& context, VxDocument* document) {
  std::wstring path;
  if (!AskText(L"\nSave drawing as: ", path)) return false;
  if (vxDocManagerPtr()->saveDocumentAs(document, OdString(path)) != eOk) {
    context.fail(L"Cannot save " + Quoted(path) + L".");
    return false;
  }
  // The name is read back from the document instead of reusing the answer, so the list holds the
  // path the document itself now reports.
  context.outputs.Add(document->fileName().c_str());
  vxutPrintf(L"\nSaved %s.\n", document->fileName().c_str());
  return true;
}

bool Save(HostContext& context, VxDocument* document) {
  // A drawing without a name goes through SaveAs. Esc at that prompt returns false, which travels
  // back through SaveChangesFirst and stops OPEN or QUIT too.
  if (document->fileName().isEmpty()) return SaveAs(context, document);
  if (vxDocManagerPtr()->saveDocument(document) != eOk) {
    context.fail(L"Cannot save " + Quoted(document->fileName().c_str()) + L".");
    return false;
  }
  context.outputs.Add(document->fileName().c_str());
  vxutPrintf(L"\nSaved %s.\n", document->fileName().c_str());
  return true;
}

// Before changes would be thrown away: true to go on (saved, or No), false
// for Cancel or a save that did not happen.
bool SaveChangesFirst(HostContext& context, VxDocument* document) {
  if (!document || !document->isModified()) return true;
  const std::wstring question = L"Save changes to " + std::wstring(document->docTitle().c_str()) + L"?";
  switch (VxUiMessageBox(question.c_str(), nullptr, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDNO: return true;
    case IDYES: return Save(context, document);
    // Everything except Yes and No lands here, so an unexpected result from the box keeps the
    // changes.
    default: vx::host::PrintCancel(); return false;
  }
}

void Open(HostContext& context) {
  VxDocument* previous = vxDocManagerPtr()->curDocument();
  // Settled before the path is asked, so Esc at the next prompt leaves the old drawing open,
  // possibly just saved.
  if (!SaveChangesFirst(context, previous)) return;
  std::wstring path;
  if (!AskText(L"\nDrawing to open: ", path)) return;
  VxDocument* opened = nullptr;
  // The old drawing is closed only after this succeeds, so a path that cannot be opened does not
  // cost the user the current one. If the manager hands back the document that was already
  // current, it is not closed.
  if (vxDocManagerPtr()->openDocument(OdString(path), &opened) != eOk) {
    context.fail(L"Cannot open " + Quoted(path) + L".");
    return;
  }
  // mivo shows one drawing at a time: the new one takes the old one's place.
  if (previous && opened != previous) vxDocManagerPtr()->closeDocument(previous);
  vxutPrintf(L"\nOpened %s.\n", opened->fileName().c_str());
}

void SaveCommand(HostContext& context) {
  if (VxDocument* document = CurrentDocument(context)) Save(context, document);
}

void SaveAsCommand(HostContext& context) {
  if (VxDocument* document = CurrentDocument(context)) SaveAs(context, document);
}

// The id may not lead to a layout, so callers test the result for null before using it.
OdDbLayoutPtr OpenLayout(const OdDbObjectId& id) { return OdDbLayout::cast(id.openObject().get()); }

void ListLayouts(HostContext& context, OdDbDatabase* db) {
  // The layout ids come from a service registered by name with the plot host; the cast gives null
  // when it is absent or of another type, and then nothing is listed.
  auto* service = dynamic_cast<VxPlotMivoService*>(context.outputs.getService(VxPlotMivoService::kName));
  OdArray<OdDbObjectId> ids;
  if (!service || service->getLayoutIds(db, 2, ids) != eOk) return;
  const OdDbLayoutPtr current = OpenLayout(db->currentLayoutId());
  vxutPrintf(L"\nActive layout: %s\nLayouts:\n", current.isNull() ? L"" : current->getLayoutName().c_str());
  for (const OdDbObjectId& id : ids)
    if (const OdDbLayoutPtr layout = OpenLayout(id); !layout.isNull())
      vxutPrintf(L"  %s\n", layout->getLayoutName().c_str());
}

void Layout(HostContext& context) {
  VxDocument* document = CurrentDocument(context);
  std::wstring name;
  if (!document || !AskText(L"\nLayout to make current [?]: ", name)) return;
  OdDbDatabase* db = document->database();
  // Tested before the lookup, so ? always means the list.
  if (name == L"?") return ListLayouts(context, db);
  const OdDbObjectId id = db->findLayoutNamed(OdString(name));
  const OdDbLayoutPtr layout = id.isNull() ? OdDbLayoutPtr() : OpenLayout(id);
  if (layout.isNull()) return Fail(context, L"Layout " + Quoted(name) + L" not found.");
  // A refused switch arrives as a thrown OdError; catching it here turns it into an ordinary
  // command failure with the error's own description.
  try {
    db->setCurrentLayout(id);
  } catch (const OdError& error) {
    return Fail(context, L"Layout " + Quoted(name) + L" cannot be made current: " + error.description().c_str());
  }
  vxutPrintf(L"\n%s is current.\n", layout->getLayoutName().c_str());
}

// The value as the command line shows it: 1, 2.5, "text", 10,20.
std::wstring ValueText(const resbuf& value) {
  wchar_t text[128] = {};
  switch (value.restype) {
    case VXRT_SHORT: return std::to_wstring(value.resval.rint);
    case VXRT_LONG: return std::to_wstring(value.resval.rlong);
    // %.10g drops trailing zeros and keeps ten significant digits: 2.50 shows as 2.5 and 1.0 as 1.
    case VXRT_REAL: std::swprintf(text, 128, L"%.10g", value.resval.rreal); return text;
    case VXRT_STR: return L"\"" + std::wstring(value.resval.rstring ? value.resval.rstring : L"") + L"\"";
    case VXRT_POINT: std::swprintf(text, 128, L"%.10g,%.10g", value.resval.rpoint[0], value.resval.rpoint[1]); return text;
    case VXRT_3DPOINT:
      std::swprintf(text, 128, L"%.10g,%.10g,%.10g", value.resval.rpoint[0], value.resval.rpoint[1],
                    value.resval.rpoint[2]);
      return text;
    // An empty text for other types; AskValue answers VXRT_ERROR for the same ones, so SETVAR ends
    // there without a change.
    default: return {};
  }
}

// Asks the new value in the variable's own type; Enter keeps the value. A
// text answer goes into `text`.
int AskValue(const std::wstring& prompt, const resbuf& current, resbuf& value, wchar_t (&text)[kAnswerChars]) {
  // The type is preset from the current value; only a number that does not fit a short changes it
  // below.
  value.restype = current.restype;
  switch (current.restype) {
    case VXRT_SHORT:
    case VXRT_LONG: {
      int number = 0;
      const int result = vxedGetInt(prompt.c_str(), &number);
      // A number beyond a short's range is refused as out of range, not
      // wrapped round.
      if (current.restype == VXRT_SHORT && number >= -32768 && number <= 32767) {
        value.resval.rint = static_cast<short>(number);
      } else {
        // 40000 typed for a short variable is passed on as a long; cast to short it would turn
        // into -25536.
        value.restype = VXRT_LONG;
        value.resval.rlong = number;
      }
      // After Enter or Esc number may still be its initial 0. That value is not stored, because
      // SetVar goes on only with VXRT_NORM.
      return result;
    }
    case VXRT_REAL:
      return vxedGetReal(prompt.c_str(), &value.resval.rreal);
    case VXRT_POINT:
    case VXRT_3DPOINT:
      return vxedGetPoint(nullptr, prompt.c_str(), value.resval.rpoint);
    case VXRT_STR: {
      const int result = vxedGetString(1, prompt.c_str(), text);
      // The value borrows the caller's buffer and owns nothing. The buffer therefore has to
      // outlive the vxedSetVar call, which is why SetVar declares it, and why SetVar does not free
      // this value.
      value.resval.rstring = text;
      return result;
    }
    default:
      return VXRT_ERROR;
  }
}

void SetVar(HostContext& context) {
  std::wstring name;
  if (!AskText(L"\nEnter variable name: ", name, false)) return;
  // Upper case here makes the prompts and messages show one spelling, however the name was typed.
  name = vx::ToUpperString(name);
  resbuf current;
  if (vxedGetVar(name.c_str(), &current) != VXRT_NORM) return Fail(context, L"Unknown variable " + Quoted(name) + L".");
  // This is a copy, so current's value can be released on both paths below while the text is still
  // needed.
  const std::wstring shown = ValueText(current);
  if (vx::host::IsVariableReadOnly(name.c_str())) {
    vxutFreeRbValue(&current);
    vxutPrintf(L"\n%s = %s (read only)\n", name.c_str(), shown.c_str());
    return;
  }
  resbuf value;
  wchar_t text[kAnswerChars] = {};
  const int answered = AskValue(L"\nEnter new value for " + name + L" <" + shown + L">: ", current, value, text);
  vxutFreeRbValue(&current);
  // Enter and Esc both end here, leaving the variable as it was and noting no failure.
  if (answered != VXRT_NORM) return;
  if (vxedSetVar(name.c_str(), &value) == VXRT_NORM) return;
  // When the variable has a stated requirement, that is the message; the general one is used only
  // if it is empty.
  const std::wstring requirement = vx::host::VariableRequirement(name.c_str());
  Fail(context, requirement.empty() ? L"Cannot set " + name + L"." : requirement);
}

void PageSetupDialog(HostContext& context) {
  // Cancel returns 0 and is no failure; only a negative result means the dialog did not appear.
  if (context.module.PageSetup() < 0) Fail(context, L"The Page Setup dialog cannot be shown.");
}

void Help(HostContext&) { vxutPrintf(L"\n%s", CommandListing().c_str()); }

// Every drawing's changes are saved or given up before the session ends.
bool Quit(HostContext& context) {
  // The first Cancel or failed save ends the walk and the session goes on. Drawings saved earlier
  // in the walk stay saved.
  for (auto it = vxDocManagerPtr()->newDocumentIterator(); !it->done(); it->step())
    if (!SaveChangesFirst(context, it->document())) return false;
  return true;
}

// Each row of the table sets exactly one of the two function pointers. RunHostCommand tests ends
// first and otherwise calls run without a check, so a row with neither would crash.
struct HostCommand {
  CommandSummary command;
  void (*run)(HostContext&) = nullptr;
  bool (*ends)(HostContext&) = nullptr;  // true: the session ends
};

constexpr HostCommand kHostCommands[] = {
    {{L"OPEN", L"open a drawing in place of the current one"}, Open},
    {{L"SAVE", L"save the current drawing"}, SaveCommand},
    {{L"SAVEAS", L"save the current drawing under a new name"}, SaveAsCommand},
    {{L"LAYOUT", L"make a layout current; ? lists the layouts"}, Layout},
    {{L"SETVAR", L"show or set a system variable"}, SetVar},
    {{L"PAGESETUPDIALOG", L"the Page Setup dialog on the current layout"}, PageSetupDialog},
    {{L"TRAYCLICK", L"click a status-bar tray item (the plot job report)"}, TrayClick},
    {{L"TRAYMENU", L"right-click a status-bar tray item for its menu"}, TrayMenu},
    {{L"BALLOON", L"click the link of the balloon shown last"}, BalloonClick},
    {{L"HELP", L"list the commands (also ?)"}, Help},
    {{L"?", nullptr}, Help},
    {{L"QUIT", L"end mivo"}, nullptr, Quit},
};

// Copies the summaries out at compile time, so that Listing can take these commands and the
// plotting commands in the same form.
constexpr auto kSummaries = [] {
  std::array<CommandSummary, std::size(kHostCommands)> summaries{};
  for (size_t i = 0; i < summaries.size(); ++i) summaries[i] = kHostCommands[i].command;
  return summaries;
}();

std::wstring Listing(const wchar_t* title, std::span<const CommandSummary> commands) {
  std::wstring text = std::wstring(title) + L"\n";
  for (const CommandSummary& command : commands) {
    // A row without a summary is an alias: ? runs Help but gets no line of its own.
    if (!command.summary) continue;
    std::wstring name = command.name;
    // Summaries line up after 17 characters: HELP is followed by 13 spaces, and a name of 17 or
    // more still gets one.
    text += L"  " + name + std::wstring(name.size() < 17 ? 17 - name.size() : 1, L' ') + command.summary + L"\n";
  }
  return text;
}

}  // namespace

HostCommandResult RunHostCommand(const std::wstring& name, HostContext& context) {
  for (const HostCommand& command : kHostCommands) {
    if (_wcsicmp(name.c_str(), command.command.name) != 0) continue;
    // A QUIT the user cancelled reports Done, since the command was recognised and has run; only
    // the session's end is called off.
    if (command.ends) return command.ends(context) ? HostCommandResult::Quit : HostCommandResult::Done;
    command.run(context);
    return HostCommandResult::Done;
  }
  // Plotting commands such as PLOT end here as well, since the table holds only mivo's own.
  return HostCommandResult::NotAHostCommand;
}

std::wstring CommandListing() {
  return Listing(L"Plotting commands:", PlotCommandSummaries()) + Listing(L"mivo's commands:", kSummaries);
}
