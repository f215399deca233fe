#pragma once
// The plot stamp settings dialog as a command: the settings are loaded, shown
// in the dialog, and a confirmed settings file becomes the host's current one.
class VxPlotStampMark;

class VxPlotStampCmd {
 public:
  virtual ~VxPlotStampCmd() = default;
  // -5002 after OK as after Cancel (callers rely on it: only "PSSFilename"
  // tells them apart); the load's result when it is not 5100; the
  // environment's failure code; -5001 without memory for the record.
  int Execute(bool quiet, bool create);
};

// Execute's sequence on the caller's record.
int RunPlotStampSettings(VxPlotStampMark& mark, bool quiet, bool create);
