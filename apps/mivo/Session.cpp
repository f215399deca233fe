#include "Session.h"

#include <istream>
#include <ostream>

#include "CommandInput.h"
#include "CommandTable.h"
#include "HostCommands.h"
#include "OutputFiles.h"
#include "PlotModule.h"
#include "Settings.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "win32/shell.h"
#include "host/documents.h"
#include "host/plot_ui_service.h"
#include "host/startup.h"
#include "host/system.h"
#include "host/vxut.h"
#include "user/terminal_user.h"
#include "user/user.h"
#include "win32/crt.h"
#include "win32/paths.h"

namespace {

constexpr int kDialogOk = 1;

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
  host.plotPlotLayout(record, record.copies ? static_cast<int>(record.copies) : 1, record.plotToFile,
                      record.plotFileName);
}

void RunPlotCommand(MivoPlotHost& host, int number, const std::wstring& name) {
  VxPlotUIService* ui = UiService(host);
  if (!ui) {
    vxutPrintf(L"\nThe plot module is not running.\n");
    return;
  }
  const int result = ui->Execute(number);
  if (result == -1) vxutPrintf(L"\n%s is not available.\n", name.c_str());
  if (number == 0 && result == kDialogOk) PlotLastSettings(host);
}

class Console {
 public:
  Console(std::istream& in, std::ostream& out, bool script) : in(in), out(out), script(script) {}

  // The next command, or no value at the end of the input.
  bool ReadCommand(std::wstring& command) {
    vxutPrintf(L"\nCommand: ");
    if (!ReadCommandLine(in, command)) return false;
    if (script) Print(command + L"\n");
    return true;
  }
  void Print(const std::wstring& text) {
    out << vx::WideToUtf8(text);
    out.flush();
  }

 private:
  std::istream& in;
  std::ostream& out;
  bool script;
};

// The command loop; the module is started and the drawing open.
void RunCommands(Console& console, OutputFiles& host, PlotModule& module) {
  std::wstring command;
  while (console.ReadCommand(command)) {
    if (CQnIdleQueue* idle = CQnSystem::instance()->idleQueue()) idle->runPending();
    if (command.empty()) continue;
    const HostCommandResult hosted = RunHostCommand(command, host);
    if (hosted == HostCommandResult::Quit) return;
    if (hosted == HostCommandResult::Done) continue;
    if (_wcsicmp(command.c_str(), L"PAGESETUPDIALOG") == 0) {
      const int result = module.PageSetup();
      if (result < 0) vxutPrintf(L"\nThe Page Setup dialog cannot be shown.\n");
      continue;
    }
    const int number = PlotCommandNumber(command);
    if (number < 0) vxutPrintf(L"\nUnknown command \"%s\".\n", command.c_str());
    else RunPlotCommand(host, number, command);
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

void OpenDrawing(const std::string& drawing) {
  if (drawing.empty() || vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide(drawing))) != eOk)
    vxDocManagerPtr()->newDocument();
}

}  // namespace

int RunMivoSession(const MivoOptions& options, const std::string& executable, std::istream& in, std::ostream& out) {
  std::string error;
  if (!LoadMivoSettings(error)) {
    out << "mivo: " << error << "\n";
    return 1;
  }
  if (!options.script.empty()) SkipByteOrderMark(in);
  Console console(in, out, !options.script.empty());
  vx::host::SetTranscriptEcho([&console](const std::wstring& text) { console.Print(text); });
  vx::win32::SetShellOpenHandler([&console](const vx::win32::ShellCall& call) {
    const bool folder = PathIsDirectoryW(call.file.c_str()) != FALSE;
    console.Print((folder ? L"open folder: " : L"open file: ") + call.file + L"\n");
  });
  vx::user::TerminalUser user(in, out, !options.script.empty());
  vx::user::SetCurrent(&user);

  vx::host::StartHost();
  OdSmartPtr<OutputFiles> host(new OutputFiles, kOdRxObjAttach);
  PlotModule module;
  const bool started = StartModule(*host, module, executable, error);
  if (started) {
    OpenDrawing(options.drawing);
    RunCommands(console, *host, module);
    module.Exit();
    if (!host->Files().empty()) {
      console.Print(L"\nFiles written:\n");
      for (const std::wstring& file : host->Files()) console.Print(L"  " + file + L"\n");
    }
  } else {
    out << "mivo: " << error << "\n";
  }
  module.Unload();
  vx::host::ResetDocuments();
  host->Uninstall();
  vx::host::StopHost();
  if (started) SaveMivoSettings();
  vx::user::SetCurrent(nullptr);
  vx::win32::SetShellOpenHandler(nullptr);
  vx::host::SetTranscriptEcho(nullptr);
  return started ? 0 : 1;
}
