/*
 * Puts an object into the system registry in place of the host's plot object and passes calls on
 * to the one it replaced. Install keeps the host's object in m_host, and the forwarding methods go
 * through that pointer, so they need a successful Install first. Uninstall reverses the swap and
 * clears the pointer.
 */
#include "ForwardingPlotHost.h"

#include "sdk/RxDictionary.h"

bool ForwardingPlotHost::Install() {
  // Without this, a second Install would fetch this very object from the registry and forward its
  // calls to itself without end.
  Uninstall();
  m_host = OdSmartPtr<MivoPlotHost>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
  if (m_host.isNull()) return false;
  odrxSysRegistry()->putAt(MivoPlotHost::kName, this);
  return true;
}

void ForwardingPlotHost::Uninstall() {
  if (m_host.isNull()) return;
  // The host's object goes back only while this one is still registered, so an entry put there
  // later by someone else is not overwritten.
  if (odrxSysRegistry()->getAt(MivoPlotHost::kName).get() == this)
    odrxSysRegistry()->putAt(MivoPlotHost::kName, m_host.get());
  m_host = nullptr;
}

bool ForwardingPlotHost::addService(const OdString& name, OdRxObject* service) {
  return m_host->addService(name, service);
}
bool ForwardingPlotHost::removeService(const OdString& name) { return m_host->removeService(name); }
OdRxObject* ForwardingPlotHost::getService(const OdString& name) const { return m_host->getService(name); }
OdRxDictionary* ForwardingPlotHost::serviceDictionary() const { return m_host->serviceDictionary(); }
OdResult ForwardingPlotHost::preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) {
  return m_host->preparePlotInfo(info, record);
}
OdResult ForwardingPlotHost::beginPlotJob() { return m_host->beginPlotJob(); }
OdResult ForwardingPlotHost::runPlotJob(VxPlPlotEngine* engine) { return m_host->runPlotJob(engine); }
OdResult ForwardingPlotHost::endPlotJob() { return m_host->endPlotJob(); }
void ForwardingPlotHost::setPlotEngine(VxPlPlotEngine* engine) { m_host->setPlotEngine(engine); }
OdResult ForwardingPlotHost::plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile,
                                            const OdString& fileName) {
  return m_host->plotPlotLayout(record, copies, toFile, fileName);
}
OdResult ForwardingPlotHost::reloadPlotterConfig(const OdString& path) { return m_host->reloadPlotterConfig(path); }
