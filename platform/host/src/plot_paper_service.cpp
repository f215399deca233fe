#include "host/plot_paper_service.h"

#include "base/WideFormat.h"
#include "host_services.h"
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
};

}  // namespace

namespace vx::host::detail {

OdRxObjectPtr CreatePaperService() { return OdRxObjectPtr(new PaperService, kOdRxObjAttach); }

}  // namespace vx::host::detail
