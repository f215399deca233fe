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

  // Test hooks: the next call answers error and changes nothing.
  void failNextCall(OdResult error) { m_nextFailure = error; }
  void reset() { m_nextFailure = eOk; }

 private:
  OdResult m_nextFailure = eOk;
};

using OdDbPlotSettingsValidatorPtr = OdSmartPtr<OdDbPlotSettingsValidator>;
