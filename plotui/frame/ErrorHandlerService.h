#pragma once
// "VxPlotErrorHandlerService": registered for the host's plot engine. It keeps
// no state and gives fixed answers: every problem is left to the host to
// decide (2), and a message box asked for through it is taken as answered
// with 0.
#include "host/plot_error_handler_service.h"

class VxPlotErrorHandlerServiceImpl : public VxPlotErrorHandlerService {
 public:
  void infoMessage(const OdString& message) override;
  int messageBox(const OdString& caption, const OdString& text, unsigned flags, int defaultAnswer) override;
  void warning(int code, const OdString& message) override;
  int severeError(int code, const OdString& message) override;
  void terminalError(int code, const OdString& message) override;
  int continuableError(int code, const OdString& message) override;
  int nonContinuableError(int code, const OdString& message) override;
  void setQuietMode(bool quiet) override;
  void logMessage(const OdString& message) override;
};
