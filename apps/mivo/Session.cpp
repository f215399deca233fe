#include "Session.h"

#include <istream>
#include <optional>
#include <ostream>

#include "CollectedPlot.h"
#include "CommandTable.h"
#include "ExitStatus.h"
#include "HostCommands.h"
#include "OutputFiles.h"
#include "PlotModule.h"
#include "ProgressLine.h"
#include "Settings.h"
#include "base/Quoted.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "win32/shell.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/plot_ui_service.h"
#include "host/startup.h"
#include "host/status_bar.h"
#include "host/system.h"
#include "host/vxut.h"
#include "user/terminal_user.h"
#include "user/user.h"
#include "win32/crt.h"
#include "win32/paths.h"

namespace {

constexpr int kDialogOk = 1;

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

VxPlotUIService* UiService(MivoPlotHost& host) {
  return dynamic_cast<VxPlotUIService*>(host.getService(VxPlotUIService::kName));
}

// After a Plot dialog OK the host collects the record the dialog left and
// plots it, as the dialog does not plot itself.
void PlotLastSettings(MivoPlotHost& host) {
  VxPlotUIService* ui = UiService(host);
  if (!ui) return;
  PlotLayoutEx record;
  ui->GetLastPlotSettings(&record);
  PlotCollectedRecord(host, record);
}

// False when the command could not run; the reason is printed.
bool RunPlotCommand(MivoPlotHost& host, int number, const std::wstring& name) {
  VxPlotUIService* ui = UiService(host);
  if (!ui) {
    vxutPrintf(L"\nThe plot module is not running.\n");
    return false;
  }
  const int result = ui->Execute(number);
  if (result == -1) vxutPrintf(L"\n%s is not available.\n", name.c_str());
  if (number == 0 && result == kDialogOk) PlotLastSettings(host);
  return result != -1;
}

// The command loop; the module is started and the drawing open.
void RunCommands(vx::user::TerminalUser& user, HostContext& context) {
  for (;;) {
    // What the last command left for idle time (a job's balloon) comes first.
    if (CQnIdleQueue* idle = CQnSystem::instance()->idleQueue()) idle->runPending();
    vxutPrintf(L"\nCommand: ");
    const std::optional<vx::user::InputLine> line = user.readLine();
    if (!line) return;
    if (line->escape) {
      vx::host::PrintCancel();
      continue;
    }
    const std::wstring command = Trimmed(line->text);
    if (command.empty()) continue;
    const HostCommandResult hosted = RunHostCommand(command, context);
    if (hosted == HostCommandResult::Quit) return;
    if (hosted == HostCommandResult::Done) continue;
    const int number = PlotCommandNumber(command);
    if (number >= 0) {
      if (!RunPlotCommand(context.outputs, number, command)) context.fail(command + L" did not run.");
      continue;
    }
    const std::wstring message = L"Unknown command " + vx::QuotedText(command, 80) + L". HELP lists the commands.";
    vxutPrintf(L"\n%s\n", message.c_str());
    context.fail(message);
  }
}

// Loads and starts the module and reports the host's plot services to it.
bool StartModule(OutputFiles& host, PlotModule& module, const std::string& executable, std::string& error) {
  if (!host.Install()) {
    error = "the host has no plot object";
    return false;
  }
  if (!module.Load(executable, error)) return false;
  if (module.Init() != 1) {
    error = "the plot module did not start";
    return false;
  }
  if (VxPlotUIService* ui = UiService(host)) ui->OnServiceRegistered(L"ALL");
  return true;
}

// The drawing named on the command line, or a new one; false when the named
// one cannot be opened (the reason is printed).
bool OpenDrawing(const std::string& drawing) {
  if (drawing.empty()) {
    vxDocManagerPtr()->newDocument();
    return true;
  }
  return vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide(drawing))) == eOk;
}

// The failed lines of a script, as "script:line: message".
void ReportFailures(vx::user::TerminalUser& user, const std::string& script) {
  user.print(L"\nThe script failed:\n");
  for (const auto& failure : user.failures())
    user.print(L"  " + vx::Utf8ToWide(script) + L":" + std::to_wstring(failure.line) + L": " + failure.message + L"\n");
}

}  // namespace

int RunMivoSession(const MivoOptions& options, const std::string& executable, std::istream& in, std::ostream& out,
                   bool terminal, bool outputTerminal) {
  std::string error;
  if (!LoadMivoSettings(error)) {
    out << "mivo: " << error << "\n";
    return kExitCannotStart;
  }
  const bool script = !options.script.empty();
  vx::user::TerminalUser user(in, out, script, terminal);
  vx::user::SetCurrent(&user);
  vx::host::SetTranscriptEcho([&user](const std::wstring& text) { user.print(text); });
  vx::win32::SetShellOpenHandler([&user](const vx::win32::ShellCall& call) {
    const bool folder = PathIsDirectoryW(call.file.c_str()) != FALSE;
    user.print((folder ? L"open folder: " : L"open file: ") + call.file + L"\n");
  });

  vx::host::StartHost();
  OdSmartPtr<OutputFiles> host(new OutputFiles, kOdRxObjAttach);
  const auto fail = [&user](const std::wstring& why) { user.noteFailure(why); };
  host->SetFailureHook(fail);
  user.setFileWritten([&host](const std::wstring& path) { host->Add(path); });
  PlotModule module;
  ProgressLine progress(user, outputTerminal);
  int status = kExitOk;
  const bool started = StartModule(*host, module, executable, error);
  if (started) {
    if (OpenDrawing(options.drawing)) {
      HostContext context{*host, module, fail};
      RunCommands(user, context);
    } else {
      status = kExitDrawingUnreadable;
    }
    module.Exit();
    // The host takes its tray down before the modules whose items it holds go.
    vx::host::ResetStatusBar();
    if (!host->Files().empty()) {
      user.print(L"\nFiles written:\n");
      for (const std::wstring& file : host->Files()) user.print(L"  " + file + L"\n");
    }
    // Input that is no terminal is a script too (commands piped to mivo).
    if (status == kExitOk && (script || !terminal) && !user.failures().empty()) {
      ReportFailures(user, script ? options.script : "<stdin>");
      status = kExitCommandFailed;
    }
  } else {
    out << "mivo: " << error << "\n";
    status = kExitCannotStart;
  }
  module.Unload();
  vx::host::ResetDocuments();
  host->Uninstall();
  vx::host::StopHost();
  if (started) SaveMivoSettings();
  vx::user::SetCurrent(nullptr);
  vx::win32::SetShellOpenHandler(nullptr);
  vx::host::SetTranscriptEcho(nullptr);
  return status;
}
