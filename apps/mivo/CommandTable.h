#pragma once
// The host's plotting commands, the numbers the module's UI service runs
// them by, and what each is for.
#include <span>
#include <string>

struct CommandSummary {
  const wchar_t* name;
  const wchar_t* summary;  // one line
};

// The command number for a command name (without regard to case), or -1.
int PlotCommandNumber(const std::wstring& name);
std::span<const CommandSummary> PlotCommandSummaries();
