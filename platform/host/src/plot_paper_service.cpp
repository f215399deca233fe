#include "host/plot_paper_service.h"

#include <deque>
#include <map>

#include "base/WideFormat.h"
#include "host_services.h"
#include "vplt/PC3File.h"
#include "vplt/Papersize.h"

namespace {

class PaperService : public VxPlotPaperService {
 public:
  double getPaperUnitFactor(int units) override { return vxplMediaUnitFactor(units); }
  double getMediaUnitFactor(int units) override { return vxplMediaUnitFactor(units); }

  bool formatPaperSize(OdString& out, double width, double height, int units) override {
    const wchar_t* name = nullptr;
    double scale = 1.0;
    switch (units) {
      case kPaperInches: name = L"英寸"; scale = 1.0 / 25.4; break;
      case kPaperMillimeters: name = L"毫米"; break;
      case kPaperPixels: name = L"像素"; break;
    }
    out = OdString();
    if (!name || width < 0 || height < 0) return false;
    out = vx::FormatWide(L"%.2f x %.2f %s", width * scale, height * scale, name).c_str();
    return true;
  }

  bool findPaperByName(const OdString& name, Papersize& paper) override {
    std::vector<Papersize> papers = vxplStandardLengthPapers(0);
    for (const Papersize& pixels : vxplStockPapers(VxPlPaperFamily::kPixels, 0, 1)) papers.push_back(pixels);
    for (const Papersize& candidate : papers) {
      if (candidate.canonicalName.iCompare(name) == 0 || candidate.localName.iCompare(name) == 0) {
        paper = candidate;
        return true;
      }
    }
    return false;
  }

  bool selectPaper(PC3File& config, const OdString& configPath, OdArray<Papersize*>& papers, bool refresh) override {
    if (!config.isLoaded()) return false;
    if (refresh && !config.get_pmpfile().isEmpty()) config.importPMP(CompanionPath(config, configPath));
    return Publish(m_configPapers[&config], config.get_AllPapers(), papers);
  }

  bool selectDefaultPaper(OdArray<Papersize*>& papers) override {
    return Publish(m_defaultPapers, vxplStandardLengthPapers(0), papers);
  }

  bool setCurrentPaper(PC3File& config, const Papersize* paper) override {
    if (!paper || !config.isLoaded()) return false;
    if (config.findPaper(paper->canonicalName) >= 0) return config.setCur_Paper(paper->canonicalName);
    // The device's user-defined size, then the entry under the paper's own
    // names and margins so that callers find it again by name.
    config.set_paper_size(static_cast<int32_t>(kVxPlUserPaperNumber), paper->size.width, paper->size.height);
    Papersize entry = *paper;
    entry.kind = kPaperCustom;
    entry.size.paperIndex = kVxPlUserPaperNumber;
    config.customEntry() = entry;
    return config.setCur_Paper(entry.canonicalName);
  }

 private:
  // A relative companion path stands beside the configuration file.
  static OdString CompanionPath(const PC3File& config, const OdString& configPath) {
    std::wstring pmp = config.get_pmpfile().c_str();
    if (!pmp.empty() && pmp.front() == L'/') return OdString(pmp.c_str());
    std::wstring base = configPath.isEmpty() ? config.get_pc3_path().c_str() : configPath.c_str();
    size_t cut = base.find_last_of(L"/\\");
    return OdString((cut == std::wstring::npos ? pmp : base.substr(0, cut + 1) + pmp).c_str());
  }

  // Replaces the kept copies with the list and hands out pointers to them.
  static bool Publish(std::deque<Papersize>& kept, const std::vector<Papersize>& list, OdArray<Papersize*>& papers) {
    kept.assign(list.begin(), list.end());
    papers.clear();
    for (Papersize& paper : kept) papers.append(&paper);
    return true;
  }

  // Keyed by the configuration object, as callers hold one per device.
  std::map<const PC3File*, std::deque<Papersize>> m_configPapers;
  std::deque<Papersize> m_defaultPapers;
};

}  // namespace

namespace vx::host::detail {

OdRxObjectPtr CreatePaperService() { return OdRxObjectPtr(new PaperService, kOdRxObjAttach); }

}  // namespace vx::host::detail
