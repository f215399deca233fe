#include "sdk/DbPlotSettingsValidator.h"

#include "sdk/DbPlotSettings.h"

OdResult OdDbPlotSettingsValidator::check(OdDbPlotSettings* settings) {
  if (m_nextFailure != eOk) {
    OdResult failure = m_nextFailure;
    m_nextFailure = eOk;
    return failure;
  }
  if (!settings) return eNullObjectPointer;
  if (!settings->isWriteEnabled()) return eNotOpenForWrite;
  return eOk;
}

OdResult OdDbPlotSettingsValidator::setCurrentStyleSheet(OdDbPlotSettings* settings, const OdString& name) {
  if (const OdResult status = check(settings); status != eOk) return status;
  settings->setCurrentStyleSheet(name);
  return eOk;
}

OdResult OdDbPlotSettingsValidator::setDefaultPlotConfig(OdDbPlotSettings* settings) {
  if (const OdResult status = check(settings); status != eOk) return status;
  settings->setPlotCfgName(m_defaultDevice);
  settings->setCanonicalMediaName(OdString());
  return eOk;
}

OdResult OdDbPlotSettingsValidator::setPlotType(OdDbPlotSettings* settings, int plotType) {
  if (plotType < OdDbPlotSettings::kDisplay || plotType > OdDbPlotSettings::kLayout) return eInvalidInput;
  if (const OdResult status = check(settings); status != eOk) return status;
  settings->setPlotType(static_cast<OdDbPlotSettings::PlotType>(plotType));
  return eOk;
}
