/*
 * Answers the plot engine's error callbacks without showing, logging or storing anything: the
 * notifications have empty bodies, the three error queries return 2 whatever the code or message,
 * and the message box ignores defaultAnswer.
 */
#include "frame/ErrorHandlerService.h"

void VxPlotErrorHandlerServiceImpl::infoMessage(const OdString&) {}

int VxPlotErrorHandlerServiceImpl::messageBox(const OdString&, const OdString&, unsigned, int) { return 0; }

void VxPlotErrorHandlerServiceImpl::warning(int, const OdString&) {}

int VxPlotErrorHandlerServiceImpl::severeError(int, const OdString&) { return 2; }

void VxPlotErrorHandlerServiceImpl::terminalError(int, const OdString&) {}

int VxPlotErrorHandlerServiceImpl::continuableError(int, const OdString&) { return 2; }

int VxPlotErrorHandlerServiceImpl::nonContinuableError(int, const OdString&) { return 2; }

void VxPlotErrorHandlerServiceImpl::setQuietMode(bool) {}

void VxPlotErrorHandlerServiceImpl::logMessage(const OdString&) {}
