/*
 * Maps plotting command names to their numbers and offers the same names with their summaries as a
 * list. Both views come from one constant table, so a row added there is found by
 * PlotCommandNumber and shown by PlotCommandSummaries with no further edit.
 */
#include "CommandTable.h"

#include <array>

#include "win32/crt.h"

namespace {

struct PlotCommand {
  CommandSummary command;
  int number;
};

// The numbers are written out because they are not the row positions: 11 is not used, so +PUBLISH
// at index 11 has number 12.
constexpr PlotCommand kPlotCommands[] = {
    {{L"PLOT", L"the Plot dialog; its OK plots"}, 0},
    {{L"PAGESETUP", L"the Page Setup Manager"}, 1},
    {{L"PLOTSTAMP", L"the plot stamp settings"}, 2},
    {{L"PLOTSTYLE", L"the plot style of new objects"}, 3},
    {{L"-PLOTSTAMP", L"the plot stamp on the command line"}, 4},
    {{L"-PLOTSTYLE", L"the current plot style on the command line"}, 5},
    {{L"CONVERTPSTYLES", L"switch between colour-dependent and named plot styles"}, 6},
    {{L"STYLESMANAGER", L"open the plot styles folder"}, 7},
    {{L"PUBLISH", L"publish sheets"}, 8},
    {{L"AUTOPUBLISH", L"publish the drawing by its publish options"}, 9},
    {{L"ADDPLOTTER", L"the Add-Plotter wizard"}, 10},
    {{L"+PUBLISH", L"publish a sheet list"}, 12},
    {{L"-PUBLISH", L"publish on the command line"}, 13},
    {{L"-PLOT", L"plot on the command line"}, 14},
    {{L"PSETUPIN", L"import page setups from a drawing"}, 15},
    {{L"-PSETUPIN", L"import page setups on the command line"}, 16},
    {{L"PREVIEW", L"the plot preview"}, 17},
    {{L"PLOTTERMANAGER", L"open the plotters folder"}, 18},
    {{L"EXPORT", L"write the current layout to a PDF, PNG, EPS, BMP or HPGL file"}, 19},
};

// Built at compile time with static storage, so the span handed out stays valid for the whole run.
constexpr auto kSummaries = [] {
  std::array<CommandSummary, std::size(kPlotCommands)> summaries{};
  for (size_t i = 0; i < summaries.size(); ++i) summaries[i] = kPlotCommands[i].command;
  return summaries;
}();

}  // namespace

int PlotCommandNumber(const std::wstring& name) {
  for (const PlotCommand& command : kPlotCommands)
    if (_wcsicmp(name.c_str(), command.command.name) == 0) return command.number;
  // 0 cannot stand for "not found", as it is PLOT's number.
  return -1;
}

std::span<const CommandSummary> PlotCommandSummaries() { return kSummaries; }
