/*
 * Reads PSTYLEMODE, chooses the texts and the new value for the opposite mode, asks the user and
 * sets the variable. A step that fails ends the command without a message, and the closing text is
 * printed only once the variable has been set.
 */
#include "frame/ConvertPlotStylesCommand.h"

#include "frame/HostServices.h"
#include "frame/PlotUiString.h"
#include "host/message_box.h"
#include "host/sysvars.h"
#include "host/vxut.h"

namespace {

struct Conversion {
  uint32_t warningId;
  const wchar_t* warning;
  short newMode;
  uint32_t doneId;
  const wchar_t* done;
};

// PSTYLEMODE 0 is named plot styles, 1 colour-dependent ones.
constexpr Conversion kToColourDependent = {
    20688,
    L"此命令将命名打印样式图形转换为使用颜色相关打印样式。\n\n所有打印样式名都将从对象中删除。\n命名打印样式表也将从图形中拆离。",
    1, 20689, L"\n图形已从“命名打印样式”模式转换为“颜色相关”模式。"};
constexpr Conversion kToNamed = {
    20690,
    L"此命令将颜色相关打印样式图形转换为使用命名打印样式。\n\n在转换图形之前，应该用 CONVERTCTB "
    L"将颜色相关打印样式\n表 (.CTB 文件) 转换为命名打印样式表 (.STB 文件)",
    0, 20691, L"\n图形已从“颜色相关”模式转换为“命名打印样式”模式。"};

}  // namespace

VxPlotConvertPStylesCmd::~VxPlotConvertPStylesCmd() = default;

void RunConvertPlotStylesCommand() {
  VxPlotSystemService* system = GetPlotSystemService();
  int mode = 0;
  if (!system || system->getVarInt(L"PSTYLEMODE", mode) != VXRT_NORM) return;
  // Mode 0 leads to 1, and any other value leads to 0.
  const Conversion& conversion = mode == 0 ? kToColourDependent : kToNamed;

  PlotUiString warning(conversion.warningId, conversion.warning);
  // Any answer but OK, closing the box included, leaves the drawing as it is.
  if (VxUiMessageBox(LoadPlotUiString(warning), nullptr, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
  if (vxedSetVarEx(L"PSTYLEMODE", conversion.newMode) != VXRT_NORM) return;
  PlotUiString done(conversion.doneId, conversion.done);
  // Printing through %s keeps a percent sign in the text from being taken as a format.
  vxutPrintf(L"%s", LoadPlotUiString(done));
}
