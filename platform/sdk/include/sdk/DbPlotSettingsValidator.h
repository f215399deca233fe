#pragma once
// OdDbPlotSettingsValidator: changes plot settings the way the plot engine
// allows them. Reached through oddbHostApplicationServices()->
// plotSettingsValidator().
#include "sdk/OdResult.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class OdDbPlotSettings;

class OdDbPlotSettingsValidator : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbPlotSettingsValidator)

 public:
  // Makes name the settings' plot style table; an empty name clears it. Any
  // name is taken (no style folder is checked here). eNullObjectPointer for
  // null settings, eNotOpenForWrite for settings opened for read.
  virtual OdResult setCurrentStyleSheet(OdDbPlotSettings* settings, const OdString& name);

  // The plotter the host names as its default output device
  // (setDefaultPlotDevice; "None" unless set) with its paper left to the
  // device. Same errors as above.
  virtual OdResult setDefaultPlotConfig(OdDbPlotSettings* settings);
  // What the settings plot (OdDbPlotSettings::PlotType), without checks of a
  // window or view.
  virtual OdResult setPlotType(OdDbPlotSettings* settings, int plotType);
  void setDefaultPlotDevice(const OdString& name) { m_defaultDevice = name; }
  const OdString& defaultPlotDevice() const { return m_defaultDevice; }

  // Test hooks: the next call answers error and changes nothing.
  void failNextCall(OdResult error) { m_nextFailure = error; }
  void reset() {
    m_nextFailure = eOk;
    m_defaultDevice = L"None";
  }

 private:
  OdResult check(OdDbPlotSettings* settings);
  OdResult m_nextFailure = eOk;
  OdString m_defaultDevice = L"None";
};

using OdDbPlotSettingsValidatorPtr = OdSmartPtr<OdDbPlotSettingsValidator>;
