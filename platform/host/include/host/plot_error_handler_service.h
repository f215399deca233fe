#pragma once
// "VxPlotErrorHandlerService": how the plot engine reports problems to the
// module while it plots. The operations returning int answer how the engine
// goes on: 0 carry on, 2 let the host decide.
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class VxPlotErrorHandlerService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotErrorHandlerService";

  virtual void infoMessage(const OdString& message) = 0;
  virtual int messageBox(const OdString& caption, const OdString& text, unsigned flags, int defaultAnswer) = 0;
  virtual void warning(int code, const OdString& message) = 0;
  virtual int severeError(int code, const OdString& message) = 0;
  virtual void terminalError(int code, const OdString& message) = 0;
  virtual int continuableError(int code, const OdString& message) = 0;
  virtual int nonContinuableError(int code, const OdString& message) = 0;
  virtual void setQuietMode(bool quiet) = 0;
  virtual void logMessage(const OdString& message) = 0;
};
