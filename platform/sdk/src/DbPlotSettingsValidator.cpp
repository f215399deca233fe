#include "sdk/DbPlotSettingsValidator.h"

#include "sdk/DbPlotSettings.h"

OdResult OdDbPlotSettingsValidator::setCurrentStyleSheet(OdDbPlotSettings* settings, const OdString& name) {
  if (m_nextFailure != eOk) {
    OdResult failure = m_nextFailure;
    m_nextFailure = eOk;
    return failure;
  }
  if (!settings) return eNullObjectPointer;
  if (!settings->isWriteEnabled()) return eNotOpenForWrite;
  settings->setCurrentStyleSheet(name);
  return eOk;
}
