// The installed faces from fontconfig, and EnumFontFamiliesExW over them.
#include "win32/font_families.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>

#include "base/Utf.h"
#include "win32/crt.h"
#include "win32/gdi.h"

namespace vx::win32 {

namespace {

// Scalable TrueType and CFF faces pass; other formats, and a null format, are dropped.
bool IsOutlineFormat(const char* format) {
  return format && (std::strcmp(format, "TrueType") == 0 || std::strcmp(format, "CFF") == 0);
}

// Reduces the faces fontconfig lists to one entry per family. Strings and language sets obtained
// from a pattern belong to it, so they are converted or tested before the font set is destroyed at
// the end.
std::vector<FontFamily> ReadFamilies() {
  std::vector<FontFamily> families;
  FcPattern* pattern = FcPatternCreate();
  // The listed patterns carry only the properties named here, so a new property read in the loop
  // must be added to this list too.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SPACING, FC_LANG, FC_WEIGHT, FC_SLANT, nullptr);
  FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  // Ignoring case in the ordering merges families that differ only in capitals, and makes the
  // result come out sorted by name.
  std::map<std::wstring, FontFamily, bool (*)(const std::wstring&, const std::wstring&)> byName(
      [](const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; });
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcChar8* family = nullptr;
    FcChar8* format = nullptr;
    // Index 0 takes the first family name; further names of the same face are not listed.
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) continue;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
        !IsOutlineFormat(reinterpret_cast<const char*>(format)))
      continue;
    FontFamily face;
    face.name = vx::Utf8ToWide(reinterpret_cast<const char*>(family));
    // A failed FcPatternGetInteger leaves its output alone, so these defaults stand for a property
    // the font lacks.
    int spacing = FC_PROPORTIONAL, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    face.fixedPitch = spacing == FC_MONO;
    // Converts fontconfig's weight scale to the one Windows uses: regular goes from 80 to 400,
    // bold from 200 to 700.
    face.weight = static_cast<int>(FcWeightToOpenType(weight));
    face.italic = slant != FC_SLANT_ROMAN;
    FcLangSet* langs = nullptr;
    // Needs an exact zh-cn match; a face covering Chinese for another territory only gives a
    // different result and does not count.
    face.chinese = FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
                   FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual;
    auto found = byName.find(face.name);
    // A family is described by its upright regular face when it has one.
    const auto regularity = [](const FontFamily& f) { return std::abs(f.weight - FW_NORMAL) + (f.italic ? 1000 : 0); };
    // Lower scores win: upright 400 scores 0, upright 700 scores 300, italic 400 scores 1000, so
    // an upright bold beats a regular italic. On a tie the face read first stays.
    if (found == byName.end()) byName.emplace(face.name, face);
    else if (regularity(face) < regularity(found->second)) found->second = face;
  }
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  for (auto& [name, face] : byName) families.push_back(face);
  return families;
}

}  // namespace

const std::vector<FontFamily>& InstalledFontFamilies() {
  static std::once_flag once;
  static std::vector<FontFamily> families;
  // Read once, on first use, even with several threads arriving together. Fonts installed later
  // don't appear, and since the vector doesn't change afterwards, the pointers from FindFontFamily
  // stay valid.
  std::call_once(once, [] { families = ReadFamilies(); });
  return families;
}

const FontFamily* FindFontFamily(const std::wstring& name) {
  for (const FontFamily& face : InstalledFontFamilies())
    if (_wcsicmp(face.name.c_str(), name.c_str()) == 0) return &face;
  return nullptr;
}

}  // namespace vx::win32

namespace {

void Describe(const vx::win32::FontFamily& face, BYTE charset, ENUMLOGFONTEXW& logical, NEWTEXTMETRICEXW& metrics) {
  logical = ENUMLOGFONTEXW{};
  LOGFONTW& lf = logical.elfLogFont;
  // A negative height asks for the em height rather than the cell height.
  lf.lfHeight = -static_cast<LONG>(face.sizeEm);
  lf.lfWeight = face.weight;
  lf.lfItalic = face.italic ? 1 : 0;
  lf.lfCharSet = charset;
  lf.lfPitchAndFamily = static_cast<BYTE>(face.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH);
  // _TRUNCATE shortens a long name to 31 characters plus the terminator instead of failing.
  wcsncpy_s(lf.lfFaceName, LF_FACESIZE, face.name.c_str(), _TRUNCATE);
  wcsncpy_s(logical.elfFullName, 64, face.name.c_str(), _TRUNCATE);
  wcsncpy_s(logical.elfStyle, 32, face.italic ? L"Italic" : L"Regular", _TRUNCATE);
  wcsncpy_s(logical.elfScript, 32, charset == GB2312_CHARSET ? L"CHINESE_GB2312" : L"Western", _TRUNCATE);

  metrics = NEWTEXTMETRICEXW{};
  NEWTEXTMETRICW& tm = metrics.ntmTm;
  // Metrics of the em-sized font, as gdi_text.h describes them.
  const LONG height = static_cast<LONG>(face.sizeEm);
  tm.tmHeight = height;
  tm.tmDescent = height / 5;
  tm.tmAscent = height - tm.tmDescent;
  tm.tmAveCharWidth = (height + 1) / 2;
  tm.tmMaxCharWidth = height;
  tm.tmWeight = face.weight;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = L'?';
  tm.tmBreakChar = L' ';
  tm.tmItalic = lf.lfItalic;
  // Despite its name, TMPF_FIXED_PITCH marks a variable-pitch font in Win32, hence the inverted
  // choice.
  tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR | (face.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm.tmCharSet = charset;
  tm.ntmSizeEM = face.sizeEm;
  tm.ntmCellHeight = static_cast<UINT>(height);
  tm.ntmAvgWidth = static_cast<UINT>(tm.tmAveCharWidth);
}

}  // namespace

int EnumFontFamiliesExW(HDC, LOGFONTW* font, FONTENUMPROCW procedure, LPARAM lParam, DWORD) {
  if (font == nullptr || procedure == nullptr) return 0;
  // The search is bounded by the array, so a name filling it without a terminator is still read
  // correctly. An empty name selects every family.
  const std::wstring wanted(font->lfFaceName, std::find(font->lfFaceName, font->lfFaceName + LF_FACESIZE, L'\0'));
  // Stays 1 if no family matches, so zero means bad arguments or a callback that stopped the
  // listing.
  int answer = 1;
  for (const vx::win32::FontFamily& face : vx::win32::InstalledFontFamilies()) {
    if (!wanted.empty() && _wcsicmp(face.name.c_str(), wanted.c_str()) != 0) continue;
    // The default charset lets the face decide; another charset is handed back as asked and does
    // not filter faces.
    const BYTE charset = font->lfCharSet == DEFAULT_CHARSET ? (face.chinese ? GB2312_CHARSET : ANSI_CHARSET)
                                                            : font->lfCharSet;
    ENUMLOGFONTEXW logical;
    NEWTEXTMETRICEXW metrics;
    Describe(face, charset, logical, metrics);
    // The casts rely on the text metrics being the first member of the larger structure; the
    // callback may cast back to reach the rest.
    answer = procedure(&logical.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics), TRUETYPE_FONTTYPE, lParam);
    if (answer == 0) break;
  }
  return answer;
}
