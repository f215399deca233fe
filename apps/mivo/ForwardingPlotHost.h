#pragma once
// Stands in front of the host's plot object "MivoPlotHost": every call goes
// on to the host's own object. Subclasses override the calls they watch.
// Install puts the object into the SDK's system registry in the host's place;
// Uninstall puts the host's object back.
#include "host/plot_host.h"

class ForwardingPlotHost : public MivoPlotHost {
 public:
  // False when there is no host object to stand in front of.
  bool Install();
  void Uninstall();

  bool addService(const OdString& name, OdRxObject* service) override;
  bool removeService(const OdString& name) override;
  OdRxObject* getService(const OdString& name) const override;
  OdRxDictionary* serviceDictionary() const override;
  OdResult preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) override;
  OdResult beginPlotJob() override;
  OdResult runPlotJob(VxPlPlotEngine* engine) override;
  OdResult endPlotJob() override;
  void setPlotEngine(VxPlPlotEngine* engine) override;
  OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) override;
  OdResult reloadPlotterConfig(const OdString& path) override;

 protected:
  // The host's own object, which the calls go on to (null before Install).
  MivoPlotHost* forwarded() const { return m_host.get(); }

 private:
  OdSmartPtr<MivoPlotHost> m_host;
};
