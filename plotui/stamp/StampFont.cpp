// Choosing and measuring the stamp font.
#include "stamp/StampFont.h"

#include "host/system.h"
#include "stamp/StampFontFace.h"
#include "win32/colors.h"
#include "win32/crt.h"
#include "win32/dc.h"
#include "win32/font_families.h"

namespace {

bool HostListsTrueType(const std::wstring& face) {
  CQnSystemServices* services = CQnSystem::instance()->systemServices();
  CQnFontList* fonts = services ? services->fontList() : nullptr;
  for (int i = 0; fonts && i < fonts->count(); ++i) {
    const CQnFontEntry* entry = fonts->getAt(i);
    if (entry && entry->isTrueType() && _wcsicmp(entry->name().c_str(), face.c_str()) == 0) return true;
  }
  return false;
}

struct EnumContext {
  StampFontMeasure measure;
  HDC dc;
};

// Stops at the first face whose capital A can be measured.
int CALLBACK EnumStampFontProc(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD, LPARAM lParam) {
  auto& [measure, dc] = *reinterpret_cast<EnumContext*>(lParam);
  const auto* enumerated = reinterpret_cast<const NEWTEXTMETRICEXW*>(metrics);
  const UINT em = enumerated->ntmTm.ntmSizeEM;
  LOGFONTW sized = *font;
  sized.lfHeight = -static_cast<LONG>(em);
  HFONT created = CreateFontIndirectW(&sized);
  if (!created) return 1;
  HGDIOBJ old = SelectObject(dc, created);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  UINT letter = 65;
  if (letter < static_cast<UINT>(tm.tmFirstChar) || letter > static_cast<UINT>(tm.tmLastChar))
    letter = static_cast<UINT>(tm.tmDefaultChar);
  GLYPHMETRICS glyph{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  const DWORD result = GetGlyphOutlineW(dc, letter, GGO_METRICS, &glyph, 0, nullptr, &identity);
  SelectObject(dc, old);
  DeleteObject(created);
  // A glyph whose top is not above the baseline says nothing about capitals.
  if (result == 0 || result == GDI_ERROR || glyph.gmptGlyphOrigin.y <= 0) return 1;
  measure.emPerCapital = static_cast<double>(em) / glyph.gmptGlyphOrigin.y;
  measure.cellHeight = enumerated->ntmTm.tmHeight;
  return 0;
}

}  // namespace

LOGFONTW StampFontFor(const LOGFONTW& font) {
  if (HostListsTrueType(vx::stamp::FaceName(font))) return font;
  LOGFONTW icon{};
  if (!SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0)) return font;
  return icon;
}

StampFontMeasure MeasureStampFont(HDC dc, const LOGFONTW& font) {
  EnumContext context{{}, dc};
  LOGFONTW wanted{};
  vx::stamp::SetFaceName(wanted, vx::stamp::FaceName(font));
  wanted.lfCharSet = font.lfCharSet;
  EnumFontFamiliesExW(dc, &wanted, EnumStampFontProc, reinterpret_cast<LPARAM>(&context), 0);
  return context.measure;
}
