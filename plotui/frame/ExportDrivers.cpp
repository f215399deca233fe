#include "frame/ExportDrivers.h"

#include "win32/crt.h"

namespace {

struct ExportDriver {
  const wchar_t* keyword;
  const wchar_t* driver;
};

// The driver names are the plot engine's own, spelling and letter case
// included ("PDF 1.0" for Enter and "pdf 1.0" for the keyword both reach it).
constexpr ExportDriver kDrivers[] = {
    {L"", L"PDF 1.0"},
    {L"Eps", L"eps 1.1"},
    {L"PDF", L"pdf 1.0"},
    {L"BMP", L"Mivo Raster BMP.1.0"},
    {L"PNG", L"Mivo Raster PNG.1.0"},
    {L"JPG", L"Mivo Raster JEPG.1.0"},
    {L"WMF", L"Mivo Raster WMF.1.0"},
    {L"EMF", L"Mivo Raster EMF.1.0"},
    {L"DWF", L"dwf 6.0"},
    {L"DWFx", L"dwfx 6.0"},
    {L"Hpgl", L"HPGL 1.0"},
    {L"hPGl2", L"HPGL-2 1.0"},
};

}  // namespace

OdString ExportDriverForKeyword(const wchar_t* keyword) {
  const wchar_t* answer = keyword ? keyword : L"";
  for (const ExportDriver& entry : kDrivers)
    if (_wcsicmp(answer, entry.keyword) == 0) return OdString(entry.driver);
  return OdString();
}
