// The built-in drivers and the "$:" device names that reach them.
#include "vplt/PlotDrivers.h"

#include <iterator>
#include <string_view>

namespace {

// Holds the fixed table of output drivers and finds rows in it by name, by kind or by device name.
// A device name such as "$:PDF 1.0" loses its prefix in vxplDriverOfDeviceName() and goes on to
// vxplFindDriver(), which compares the rest with each row's name and alternatives. Results point
// into the table, so callers own nothing and must not free them.
const VxPlDriverInfo kDrivers[] = {
    {VxPlDriverKind::kPdf, L"PDF 1.0", L"", L"PDF", L"pdf", L"Mivo PDF driver", true, false, true, true},
    {VxPlDriverKind::kPng, L"Mivo Raster PNG.1.0", L"", L"PNG", L"png", L"Mivo raster driver (PNG)", true, true,
     false, true},
    {VxPlDriverKind::kJpg, L"Mivo Raster JEPG.1.0", L"Mivo Raster JPEG.1.0;Mivo Raster JPG.1.0", L"JPEG", L"jpg",
     L"Mivo raster driver (JPEG)", true, true, false, true},
    {VxPlDriverKind::kBmp, L"Mivo Raster BMP.1.0", L"", L"BMP", L"bmp", L"Mivo raster driver (BMP)", true, true,
     false, true},
    {VxPlDriverKind::kWmf, L"Mivo Raster WMF.1.0", L"", L"WMF", L"wmf", L"Mivo raster driver (WMF)", false, false,
     false, true},
    {VxPlDriverKind::kEmf, L"Mivo Raster EMF.1.0", L"", L"EMF", L"emf", L"Mivo raster driver (EMF)", false, false,
     false, true},
    {VxPlDriverKind::kEps, L"eps 1.1", L"", L"EPS", L"eps", L"Mivo PostScript driver (EPS)", true, false, false,
     true},
    {VxPlDriverKind::kHpgl, L"HPGL 1.0", L"", L"HPGL", L"plt", L"Mivo HPGL driver", true, false, false, true},
    {VxPlDriverKind::kHpgl2, L"HPGL-2 1.0", L"", L"HPGL/2", L"plt", L"Mivo HPGL/2 driver", true, false, false,
     true},
    {VxPlDriverKind::kDwf, L"dwf 6.0", L"", L"DWF", L"dwf", L"Mivo DWF6 ePlot driver", false, false, true, true},
    {VxPlDriverKind::kDwfx, L"dwfx 6.0", L"", L"DWFx", L"dwfx", L"Mivo DWFx ePlot driver", false, false, true,
     true},
};

bool matches(const wchar_t* candidate, const OdString& name) { return name.iCompare(candidate) == 0; }

// The list holds names parted by semicolons; an empty list matches nothing. With two names, the
// first pass compares the part before the semicolon and removes it, and the second finds no
// semicolon, compares the rest and ends.
bool matchesAlt(const wchar_t* list, const OdString& name) {
  std::wstring_view rest(list);
  while (!rest.empty()) {
    size_t cut = rest.find(L';');
    // A piece of the view has no terminator of its own, so it is copied to get a C string.
    std::wstring one(rest.substr(0, cut));
    if (matches(one.c_str(), name)) return true;
    if (cut == std::wstring_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return false;
}

}  // namespace

const VxPlDriverInfo* vxplFindDriver(const OdString& name) {
  OdString trimmed = name;
  trimmed.trimLeft().trimRight();
  for (const auto& d : kDrivers)
    if (matches(d.name, trimmed) || matchesAlt(d.altNames, trimmed)) return &d;
  return nullptr;
}

// A kind without a row falls back to the first one, PDF, so the order of the table matters here.
const VxPlDriverInfo& vxplDriverInfo(VxPlDriverKind kind) {
  for (const auto& d : kDrivers)
    if (d.kind == kind) return d;
  return kDrivers[0];
}

bool vxplIsDriverDeviceName(const OdString& deviceName) {
  return deviceName.getLength() >= 2 && deviceName.getAt(0) == L'$' && deviceName.getAt(1) == L':';
}

// Null both for a name without the prefix and for an unknown driver after it.
const VxPlDriverInfo* vxplDriverOfDeviceName(const OdString& deviceName) {
  if (!vxplIsDriverDeviceName(deviceName)) return nullptr;
  return vxplFindDriver(deviceName.mid(2));
}

OdString vxplUnsupportedFormatMessage(const VxPlDriverInfo& driver) {
  OdString text;
  text.format(L"Cannot write %s files: this plot engine has no %s writer.", driver.formatName, driver.formatName);
  return text;
}
