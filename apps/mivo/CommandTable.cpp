#include "CommandTable.h"

#include "win32/crt.h"

namespace {

struct PlotCommand {
  const wchar_t* name;
  int number;
};

constexpr PlotCommand kPlotCommands[] = {
    {L"PLOT", 0},           {L"PAGESETUP", 1},       {L"PLOTSTAMP", 2},  {L"PLOTSTYLE", 3},
    {L"-PLOTSTAMP", 4},     {L"-PLOTSTYLE", 5},      {L"CONVERTPSTYLES", 6}, {L"STYLESMANAGER", 7},
    {L"PUBLISH", 8},        {L"AUTOPUBLISH", 9},     {L"ADDPLOTTER", 10}, {L"+PUBLISH", 12},
    {L"-PUBLISH", 13},      {L"-PLOT", 14},          {L"PSETUPIN", 15},  {L"-PSETUPIN", 16},
    {L"PREVIEW", 17},       {L"PLOTTERMANAGER", 18}, {L"EXPORT", 19},
};

}  // namespace

int PlotCommandNumber(const std::wstring& name) {
  for (const PlotCommand& command : kPlotCommands)
    if (_wcsicmp(name.c_str(), command.name) == 0) return command.number;
  return -1;
}
