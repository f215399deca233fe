#pragma once
// mivo's own commands, beside the plotting commands of the module:
//   OPEN             open a drawing in place of the current one
//   SAVE             save the current drawing (asks for a name when it has none)
//   SAVEAS           save the current drawing under a new name
//   LAYOUT           make a layout of the current drawing current ("Model"
//                    too); "?" lists them
//   SETVAR           show or set a system variable (Enter keeps its value)
//   PAGESETUPDIALOG  the Page Setup dialog on the current layout
//   TRAYCLICK, TRAYMENU, BALLOON  clicks on the status-bar tray (TrayCommands.h)
//   HELP (or ?)      list the commands
//   QUIT             end the session
// OPEN and QUIT ask "Save changes to <drawing>?" first when the drawing has
// changes; Cancel there ends the command.
#include <functional>
#include <string>

#include "CommandTable.h"

class OutputFiles;
class PlotModule;

enum class HostCommandResult { NotAHostCommand, Done, Quit };

struct HostContext {
  OutputFiles& outputs;
  PlotModule& module;
  // Notes that the command failed, once its message is printed.
  std::function<void(const std::wstring& why)> fail;
};

// Runs the command of that name (without regard to case); its arguments are
// asked on the command line.
HostCommandResult RunHostCommand(const std::wstring& name, HostContext& context);
// Every command with its summary, one a line, for HELP and --help.
std::wstring CommandListing();
