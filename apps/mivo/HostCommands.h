#pragma once
// mivo's own commands, beside the plotting commands of the module:
//   OPEN     open a drawing (it becomes current)
//   SAVE     save the current drawing (asks for a name when it has none)
//   SAVEAS   save the current drawing under a new name
//   LAYOUT   make a layout of the current drawing current ("Model" too)
//   SETVAR   set a system variable (Enter keeps its value)
//   QUIT     end the session
#include <string>

class OutputFiles;

enum class HostCommandResult { NotAHostCommand, Done, Quit };

// Runs the command of that name (without regard to case); its arguments are
// asked on the command line.
HostCommandResult RunHostCommand(const std::wstring& name, OutputFiles& outputs);
