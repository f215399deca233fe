#pragma once
// The commands the UI service's Execute runs by number. A number whose
// command the module does not have yet runs nothing and gives -1, as any
// unknown number does.
class VxPlotUIServiceImp;

constexpr int kPlotUiCommandCount = 20;
constexpr int kUnknownPlotUiCommand = -1;

using PlotUiCommand = int (*)(VxPlotUIServiceImp& service);

// The command of that number, or null.
PlotUiCommand FindPlotUiCommand(int number);
