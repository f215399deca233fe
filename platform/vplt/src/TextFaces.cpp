/*
 * Chooses an installed font family for plotted text and measures text in it. TextFaces::width asks
 * face() for the family; face() resolves the style through styleFace(), which reads the style
 * record once, checks its names with installedFamily() and keeps the answer in m_faces, then swaps
 * in the plot face for CJK text. The measuring runs on one cairo context held in Measure. Both the
 * map and the context change inside const methods without a lock, so calls on one TextFaces must
 * not overlap.
 */
#include "TextFaces.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstring>
#include <mutex>

#include "base/Utf.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbTextStyleTableRecord.h"
#include "win32/font_families.h"

namespace vx::vplt {

namespace {

bool hasCjk(const OdString& text) {
  for (wchar_t ch : text.view())
    if (ch >= 0x2E80) return true;
  return false;
}

std::string stem(std::string file) {
  // The folder goes first, so a dot in a folder name cannot cut the file name: fonts.d/simsun.ttf
  // gives simsun.
  size_t slash = file.find_last_of("/\\");
  if (slash != std::string::npos) file.erase(0, slash + 1);
  size_t dot = file.rfind('.');
  if (dot != std::string::npos) file.erase(dot);
  return file;
}

bool endsWithNoCase(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

}  // namespace

std::string namedFaceFamily(const TextFace& face, const OdString& text) {
  bool wide = false;
  for (wchar_t ch : text.view()) wide = wide || vx::win32::IsWideChar(ch);
  const vx::win32::FontFamily* family = vx::win32::FindFontFamily(face.family.c_str());
  return family && (family->chinese || !wide) ? vx::WideToUtf8(family->name) : std::string(kPlotFontFace);
}

std::string installedFamily(const std::string& name) {
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  if (name.empty() || !FcInit()) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // Both substitutions have to run before FcFontMatch, which expects a pattern already filled in
  // with the configuration's rules and defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string family;
  if (match) {
    FcChar8* found = nullptr;
    // fontconfig answers every request with some face; only a face of the
    // name asked for counts.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i)
      if (strcasecmp(reinterpret_cast<const char*>(found), name.c_str()) == 0) family = reinterpret_cast<const char*>(found);
    // found points into the match pattern, so the name is copied to family before the pattern is
    // released.
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return family;
}

struct TextFaces::Measure {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  std::string face;
  // Unrounded advances, as the canvas draws them.
  Measure() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
  }
  ~Measure() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

TextFaces::TextFaces(OdDbDatabase* db) : m_db(db), m_measure(new Measure) {}

TextFaces::~TextFaces() { delete m_measure; }

const std::string& TextFaces::styleFace(const OdString& style) const {
  auto it = m_faces.find(style.c_str());
  if (it != m_faces.end()) return it->second;
  std::string face;
  if (m_db) {
    OdSmartPtr<OdDbSymbolTable> styles = OdDbSymbolTable::cast(m_db->getTextStyleTableId().openObject().get());
    OdSmartPtr<OdDbTextStyleTableRecord> record =
        styles.isNull() ? OdSmartPtr<OdDbTextStyleTableRecord>()
                        : OdDbTextStyleTableRecord::cast(styles->getAt(style).openObject().get());
    if (!record.isNull()) {
      std::string typeface = vx::WideToUtf8(record->typeface().c_str());
      std::string file = vx::WideToUtf8(record->fileName().c_str());
      if (!typeface.empty()) face = installedFamily(typeface);
      // SHX fonts are shapes of their own: the plot face stands in.
      if (face.empty() && !file.empty() && !endsWithNoCase(file, ".shx")) face = installedFamily(stem(file));
    }
  }
  // The fallback is cached as well, so a style is looked up once per object and a later edit to it
  // is not seen. Map references stay valid as entries are added, which lets face() return them.
  if (face.empty()) face = kPlotFontFace;
  return m_faces.emplace(style.c_str(), face).first->second;
}

const std::string& TextFaces::face(const OdString& style, const OdString& text) const {
  static const std::string plot = kPlotFontFace;
  const std::string& own = styleFace(style);
  return hasCjk(text) ? plot : own;
}

double TextFaces::width(const OdString& text, const OdString& style, double height) const {
  // Written as a negation so that a NaN height gives 0 too.
  if (text.isEmpty() || !(height > 0)) return 0;
  const std::string& f = face(style, text);
  if (f != m_measure->face) {
    cairo_select_font_face(m_measure->cr, f.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_measure->cr, 100);
    m_measure->face = f;
  }
  cairo_text_extents_t extents;
  cairo_text_extents(m_measure->cr, vx::WideToUtf8(text.c_str()).c_str(), &extents);
  // The advance at size 100, divided by 100, is in ems; height is the height of capitals, so
  // dividing by kCapHeightPerEm turns it into the em size. An advance of 250 with height 3 gives
  // 7.5 / kCapHeightPerEm.
  return extents.x_advance / 100 * height / kCapHeightPerEm;
}

}  // namespace vx::vplt
