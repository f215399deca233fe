#pragma once
// The host's plotting commands and the numbers the module's UI service runs
// them by.
#include <string>

// The command number for a command name (without regard to case), or -1.
int PlotCommandNumber(const std::wstring& name);
