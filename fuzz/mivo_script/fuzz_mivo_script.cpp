// mivo's script lines: each line read as a command as the session reads it,
// then run when it is one of the host's drawing commands (LAYOUT, SETVAR,
// their answers read from the following lines) or looked up among the
// plotting commands. OPEN and the saves would touch files outside the
// fuzzer's folder and are only looked up.
#include <optional>
#include <sstream>

#include "CommandTable.h"
#include "HostCommands.h"
#include "OutputFiles.h"
#include "PlotModule.h"
#include "host/documents.h"
#include "host/startup.h"
#include "user/terminal_user.h"
#include "user/user.h"
#include "win32/crt.h"

namespace {

bool TouchesFiles(const std::wstring& command) {
  for (const wchar_t* name : {L"OPEN", L"SAVE", L"SAVEAS", L"QUIT"})
    if (_wcsicmp(command.c_str(), name) == 0) return true;
  return false;
}

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  vx::host::ResetHost();
  vx::user::TerminalUser user(in, out, true);
  vx::user::SetCurrent(&user);
  vxDocManagerPtr()->newDocument();
  OdSmartPtr<OutputFiles> host(new OutputFiles, kOdRxObjAttach);
  PlotModule module;  // not loaded: the Page Setup dialog is not shown
  HostContext context{*host, module, [](const std::wstring&) {}};
  while (const std::optional<vx::user::InputLine> line = user.readLine()) {
    if (line->escape) continue;
    const std::wstring command = Trimmed(line->text);
    if (command.empty() || TouchesFiles(command)) continue;
    if (RunHostCommand(command, context) == HostCommandResult::NotAHostCommand) PlotCommandNumber(command);
  }
  vx::host::ResetHost();
  vx::user::SetCurrent(nullptr);
  return 0;
}
