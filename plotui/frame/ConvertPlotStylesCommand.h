#pragma once
// Switches the current drawing between named and colour-dependent plot
// styles (the system variable PSTYLEMODE) after the user confirms; the host
// carries out the conversion when the variable changes. Nothing happens
// without the host's system service or when the variable cannot be read.
void RunConvertPlotStylesCommand();

// The command object of the switch: it lives on the stack for the time of
// the command and does nothing of its own.
class VxPlotConvertPStylesCmd {
 public:
  VxPlotConvertPStylesCmd() = default;
  VxPlotConvertPStylesCmd(const VxPlotConvertPStylesCmd&) = delete;
  VxPlotConvertPStylesCmd& operator=(const VxPlotConvertPStylesCmd&) = delete;
  virtual ~VxPlotConvertPStylesCmd();
};
