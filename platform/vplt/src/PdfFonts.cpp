// Type 3 fonts from cairo's glyph outlines.
#include "PdfFonts.h"

#include <algorithm>

#include "base/Utf.h"

namespace vx::vplt {

namespace {

// Glyphs are drawn at this many units an em: the glyph space of the fonts.
constexpr double kUnitsPerEm = 1000;
// A Type 3 font's codes are single bytes; the last is the measure below.
constexpr size_t kCodesPerFont = 255;
// Readers that find text (poppler among them) cannot know a Type 3 font's
// size in text space and guess it from the width of its glyph named "m",
// taken to be this part of an em. Every font has an empty glyph of that
// name and width, drawn by no text, so that the guess is right.
constexpr double kMeasureWidth = 0.6;
// Entries a CMap takes in one bfchar block.
constexpr size_t kCmapBlock = 100;

// Turns text into runs of one-byte codes in Type 3 fonts whose glyph procedures are cairo
// outlines. layout() finds or builds a face, lets cairo split the text into glyphs and gives each
// new glyph a code in the face's newest font, handing its procedure to the PdfFile at once. The
// font dictionaries wait for write(), because their codes, widths and bounding box grow while text
// is laid out. write() therefore belongs after the last layout().
const char kHex[] = "0123456789abcdef";

// Writes exactly that many nibbles, highest first, padded with zeros; bits above them are dropped.
// Value 10 with 2 digits gives 0a.
void appendHex(std::string& out, unsigned value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void appendPoint(std::string& out, double x, double y) {
  appendPdfNumber(out, x, 2);
  out += ' ';
  appendPdfNumber(out, -y, 2);  // cairo's y runs down
  out += ' ';
}

}  // namespace

struct PdfFonts::Glyph {
  int font = 0;  // of the face's fonts
  int code = 0;
  int procedure = 0;  // object number
  char32_t unicode = 0;  // 0: none known
  double advance = 0;
  // Left, bottom, right and top in glyph space, y up; all zero for a glyph without ink.
  double box[4] = {0, 0, 0, 0};
};

struct PdfFonts::Font {
  int number = 0;
  // A glyph's index here is its code. The pointers lead into Face::glyphs, so entries there must
  // not be erased.
  std::vector<const Glyph*> codes;
};

struct PdfFonts::Face {
  cairo_scaled_font_t* font = nullptr;
  std::unordered_map<unsigned long, Glyph> glyphs;  // by glyph index; nodes stay put
  std::vector<Font> fonts;
  ~Face() {
    if (font) cairo_scaled_font_destroy(font);
  }
};

// The one-pixel surface is there only so that m_cr can collect glyph paths; nothing is painted on
// it. m_surface must stay declared before m_cr, since members are initialised in that order.
PdfFonts::PdfFonts(PdfFile& file)
    : m_file(file),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      m_cr(cairo_create(m_surface)) {}

PdfFonts::~PdfFonts() {
  m_faces.clear();
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

// A face cairo cannot make is stored as null, so later calls for the key return null without
// another try; callers must check for it.
PdfFonts::Face* PdfFonts::face(const PdfFaceKey& key) {
  auto it = m_faces.find(key);
  if (it != m_faces.end()) return it->second.get();
  cairo_font_face_t* fontFace =
      cairo_toy_font_face_create(key.family.c_str(), key.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                 key.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t size, ctm;
  cairo_matrix_init_scale(&size, kUnitsPerEm, kUnitsPerEm);
  cairo_matrix_init_identity(&ctm);
  // Outlines and advances as cairo's vector surfaces take them: unhinted.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  auto face = std::make_unique<Face>();
  face->font = cairo_scaled_font_create(fontFace, &size, &ctm, options);
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(fontFace);
  if (cairo_scaled_font_status(face->font) != CAIRO_STATUS_SUCCESS) face.reset();
  return m_faces.emplace(key, std::move(face)).first->second.get();
}

// Returns the content stream of one glyph: the d1 line with advance and box, then the outline,
// filled. The numbers come out in thousandths of an em because the scaled font was made at that
// size with an identity matrix.
std::string PdfFonts::glyphProcedure(Face& face, unsigned long index, Glyph& out) {
  cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(face.font, &glyph, 1, &extents);
  out.advance = extents.x_advance;
  if (extents.width > 0 && extents.height > 0) {
    out.box[0] = extents.x_bearing;
    // With cairo's y running down, bottom and top come from opposite ends of the extents:
    // y_bearing -700 and height 720 give a bottom of -20 and a top of 700.
    out.box[1] = -(extents.y_bearing + extents.height);
    out.box[2] = extents.x_bearing + extents.width;
    out.box[3] = -extents.y_bearing;
  }
  std::string text;
  appendPdfNumber(text, out.advance, 2);
  text += " 0 ";
  for (double v : out.box) appendPdfNumber(text, v, 2), text += ' ';
  text += "d1\n";
  cairo_set_scaled_font(m_cr, face.font);
  // m_cr is shared by all glyphs and cairo_glyph_path appends, so the path is emptied before and
  // after.
  cairo_new_path(m_cr);
  cairo_glyph_path(m_cr, &glyph, 1);
  cairo_path_t* path = cairo_copy_path(m_cr);
  cairo_new_path(m_cr);
  bool drawn = false;
  if (path->status == CAIRO_STATUS_SUCCESS) {
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
      const cairo_path_data_t* d = &path->data[i];
      switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
          appendPoint(text, d[1].point.x, d[1].point.y), text += "m\n";
          break;
        case CAIRO_PATH_LINE_TO:
          appendPoint(text, d[1].point.x, d[1].point.y), text += "l\n";
          drawn = true;
          break;
        case CAIRO_PATH_CURVE_TO:
          for (int k = 1; k <= 3; ++k) appendPoint(text, d[k].point.x, d[k].point.y);
          text += "c\n";
          drawn = true;
          break;
        case CAIRO_PATH_CLOSE_PATH:
          text += "h\n";
          break;
      }
    }
  }
  cairo_path_destroy(path);
  // A blank such as a space has no segments and keeps only its d1 line, so it advances without
  // painting.
  if (drawn) text += "f\n";
  return text;
}

const PdfFonts::Glyph* PdfFonts::glyph(Face& face, unsigned long index, char32_t unicode) {
  auto it = face.glyphs.find(index);
  if (it != face.glyphs.end()) {
    // A glyph first met without a known character gets one when a later text supplies it. A known
    // one is never replaced, so the first character wins when several share a glyph.
    if (!it->second.unicode) it->second.unicode = unicode;
    return &it->second;
  }
  // A full font is left as it is and a new one opened: the 256th glyph of a face gets code 0 in
  // its second font. The object number is reserved now because runs refer to it before write()
  // fills it in.
  if (face.fonts.empty() || face.fonts.back().codes.size() == kCodesPerFont)
    face.fonts.push_back(Font{m_file.reserve(), {}});
  Glyph& g = face.glyphs[index];
  g.unicode = unicode;
  g.font = static_cast<int>(face.fonts.size()) - 1;
  g.code = static_cast<int>(face.fonts.back().codes.size());
  face.fonts.back().codes.push_back(&g);
  std::string procedure = glyphProcedure(face, index, g);
  g.procedure = m_file.reserve();
  m_file.stream(g.procedure, "", procedure);
  return &g;
}

bool PdfFonts::layout(const PdfFaceKey& key, const OdString& text, std::vector<Run>& runs, double& advance) {
  runs.clear();
  advance = 0;
  Face* f = face(key);
  if (!f) return false;
  std::string utf8 = vx::WideToUtf8(text.c_str());
  // An empty m_glyphs offers cairo no room, so cairo allocates; otherwise it uses this buffer if
  // large enough and points glyphs elsewhere if not.
  cairo_glyph_t* glyphs = m_glyphs.data();
  int count = static_cast<int>(m_glyphs.size());
  if (cairo_scaled_font_text_to_glyphs(f->font, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                       nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
    return false;
  // One glyph a character, as cairo's toy text gives them: each glyph's
  // character is known.
  bool oneToOne = count == text.getLength();
  for (int i = 0; i < count; ++i) {
    char32_t unicode = oneToOne ? static_cast<char32_t>(text.getAt(i)) : 0;
    const Glyph* g = glyph(*f, glyphs[i].index, unicode);
    int number = f->fonts[g->font].number;
    // Codes mean nothing outside their font, so a new run starts whenever the font number changes.
    if (runs.empty() || runs.back().font != number) runs.push_back(Run{number, {}});
    appendHex(runs.back().codes, static_cast<unsigned>(g->code), 2);
    advance += g->advance;
  }
  if (glyphs != m_glyphs.data()) {
    m_glyphs.assign(glyphs, glyphs + count);  // cairo fills this buffer next time
    cairo_glyph_free(glyphs);
  }
  advance /= kUnitsPerEm;
  return true;
}

// A measure adds no glyphs to the fonts: the text may never be shown.
double PdfFonts::advance(const PdfFaceKey& key, const OdString& text) {
  Face* f = face(key);
  if (!f) return 0;
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(f->font, vx::WideToUtf8(text.c_str()).c_str(), &extents);
  return cairo_scaled_font_status(f->font) == CAIRO_STATUS_SUCCESS ? extents.x_advance / kUnitsPerEm : 0;
}

void PdfFonts::writeFont(const Face& face, const Font& font) {
  double box[4] = {0, 0, 0, 0};
  std::string procedures, names, widths, cmap;
  size_t mapped = 0;
  std::string entries;
  // Closes a bfchar block. The count has to precede the entries, so they are gathered first; 255
  // mapped glyphs give blocks of 100, 100 and 55.
  auto block = [&] {
    if (!mapped) return;
    cmap += std::to_string(mapped) + " beginbfchar\n" + entries + "endbfchar\n";
    entries.clear();
    mapped = 0;
  };
  for (size_t code = 0; code < font.codes.size(); ++code) {
    const Glyph& g = *font.codes[code];
    std::string name = "/g" + std::to_string(code);
    procedures += name + ' ' + std::to_string(g.procedure) + " 0 R ";
    names += name + ' ';
    appendPdfNumber(widths, g.advance, 2);
    widths += ' ';
    // Blank glyphs are left out. The font's box starts at zero, so the result always takes in the
    // origin.
    if (g.box[2] > g.box[0]) {
      box[0] = std::min(box[0], g.box[0]), box[1] = std::min(box[1], g.box[1]);
      box[2] = std::max(box[2], g.box[2]), box[3] = std::max(box[3], g.box[3]);
    }
    if (g.unicode) {
      entries += '<';
      appendHex(entries, static_cast<unsigned>(code), 2);
      entries += "> <";
      char32_t c = g.unicode;
      if (c >= 0x10000 && c <= 0x10FFFF) {
        // Characters beyond the 16-bit range become a surrogate pair: U+1F600 less 0x10000 is
        // 0xF600, whose upper bits 0x3D give d83d and lower bits 0x200 give de00.
        c -= 0x10000;
        appendHex(entries, 0xD800 + (c >> 10), 4);
        appendHex(entries, 0xDC00 + (c & 0x3FF), 4);
      } else {
        appendHex(entries, c <= 0xFFFF ? static_cast<unsigned>(c) : 0xFFFD, 4);
      }
      entries += ">\n";
      if (++mapped == kCmapBlock) block();
    }
  }
  block();
  // One procedure serves every font of the document, so it is written with the first font only.
  if (!m_measure) {
    m_measure = m_file.reserve();
    std::string procedure;
    appendPdfNumber(procedure, kMeasureWidth * kUnitsPerEm, 2);
    m_file.stream(m_measure, "", procedure + " 0 0 0 0 0 d1\n");
  }
  // Put last, so the measure's code equals codes.size(), which is also /LastChar: a full font has
  // glyphs at 0 to 254 and the measure at 255. Names and widths must keep the same order as the
  // codes.
  procedures += "/m " + std::to_string(m_measure) + " 0 R ";
  names += "/m ";
  appendPdfNumber(widths, kMeasureWidth * kUnitsPerEm, 2);
  int toUnicode = m_file.reserve();
  m_file.stream(toUnicode, "",
                "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                "1 begincodespacerange\n<00> <ff>\nendcodespacerange\n" +
                    cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
  std::string bbox = "[";
  for (double v : box) appendPdfNumber(bbox, v, 2), bbox += ' ';
  bbox += ']';
  // Readers take a line's height from the face's ascent and descent, which
  // only a descriptor gives them.
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(face.font, &extents);
  std::string descriptor = "<< /Type /FontDescriptor /FontName /F" + std::to_string(font.number) +
                           " /Flags 4 /FontBBox " + bbox + " /ItalicAngle 0 /Ascent ";
  appendPdfNumber(descriptor, extents.ascent, 2);
  descriptor += " /Descent ";
  appendPdfNumber(descriptor, -extents.descent, 2);
  descriptor += " /CapHeight ";
  appendPdfNumber(descriptor, extents.ascent, 2);
  descriptor += " /StemV 0 >>";
  int descriptorObject = m_file.reserve();
  m_file.object(descriptorObject, descriptor);
  std::string dict = "<< /Type /Font /Subtype /Type3 /FontBBox " + bbox + " /FontDescriptor " +
                     std::to_string(descriptorObject) + " 0 R";
  // The font matrix undoes kUnitsPerEm, so the two must change together.
  dict += " /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << " + procedures +
          ">> /Encoding << /Type /Encoding /Differences [0 " + names + "] >> /FirstChar 0 /LastChar " +
          std::to_string(font.codes.size()) + " /Widths [" + widths + "] /Resources << >> /ToUnicode " +
          std::to_string(toUnicode) + " 0 R >>";
  m_file.object(font.number, dict);
}

void PdfFonts::write() {
  for (auto& [key, face] : m_faces) {
    if (!face) continue;
    for (const Font& font : face->fonts) writeFont(*face, font);
  }
}

}  // namespace vx::vplt
