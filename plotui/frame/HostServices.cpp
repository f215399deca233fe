/*
 * Looks the plot host up in the SDK's system registry and keeps references to six of its services
 * in one function-local cache. CacheHostServices fills the slots, the getters hand out borrowed
 * pointers from them without asking the host again, and ReleaseHostServices empties them. A getter
 * therefore gives null before the first fetch and after the release.
 */
#include "frame/HostServices.h"

#include <cwchar>

#include "sdk/RxDictionary.h"

namespace {

// The module keeps its own reference to each cached service, so that a
// service the host drops later stays valid until the next fetch.
struct CachedServices {
  OdSmartPtr<VxPlotSystemService> system;
  OdSmartPtr<VxPlotMivoService> mivo;
  OdSmartPtr<VxPlotPaperService> paper;
  OdSmartPtr<MivoPlotScaleService> scale;
  OdSmartPtr<VxPlotPlotstyleService> plotstyle;
  OdSmartPtr<MivoPlotDriverService> driver;
};

CachedServices& Cache() {
  static CachedServices cache;
  return cache;
}

template <class Service>
void Fetch(MivoPlotHost* host, OdSmartPtr<Service>& slot) {
  // Without a host the slot is emptied, which drops the old reference.
  slot = host ? OdSmartPtr<Service>(host->getService(Service::kName)) : OdSmartPtr<Service>();
}

template <class Service>
bool FetchIfNamed(const wchar_t* name, MivoPlotHost* host, OdSmartPtr<Service>& slot) {
  if (std::wcscmp(name, Service::kName) != 0) return false;
  Fetch(host, slot);
  return true;
}

}  // namespace

MivoPlotHost* FindPlotHost() {
  OdRxDictionaryPtr registry = odrxSysRegistry();
  if (registry.isNull()) return nullptr;
  OdSmartPtr<MivoPlotHost> host(registry->getAt(MivoPlotHost::kName).get());
  // The local smart pointer gives up its reference on return, so the result is valid only while
  // the registry still holds the host.
  return host.get();
}

void CacheHostServices(const wchar_t* name) {
  if (!name) return;
  MivoPlotHost* host = FindPlotHost();
  CachedServices& cache = Cache();
  if (std::wcscmp(name, L"ALL") == 0) {
    Fetch(host, cache.system);
    Fetch(host, cache.mivo);
    Fetch(host, cache.paper);
    Fetch(host, cache.scale);
    Fetch(host, cache.plotstyle);
    Fetch(host, cache.driver);
    return;
  }
  // FetchIfNamed reports a name match, not a successful fetch, so the chain stops at the matching
  // slot even when the host gave null.
  FetchIfNamed(name, host, cache.system) || FetchIfNamed(name, host, cache.mivo) ||
      FetchIfNamed(name, host, cache.paper) || FetchIfNamed(name, host, cache.scale) ||
      FetchIfNamed(name, host, cache.plotstyle) || FetchIfNamed(name, host, cache.driver);
}

void ReleaseHostServices() { Cache() = CachedServices(); }

VxPlotSystemService* GetPlotSystemService() { return Cache().system.get(); }
VxPlotMivoService* GetPlotMivoService() { return Cache().mivo.get(); }
VxPlotPaperService* GetPlotPaperService() { return Cache().paper.get(); }
MivoPlotScaleService* GetPlotScaleService() { return Cache().scale.get(); }
VxPlotPlotstyleService* GetPlotPlotstyleService() { return Cache().plotstyle.get(); }
MivoPlotDriverService* GetPlotDriverService() { return Cache().driver.get(); }
