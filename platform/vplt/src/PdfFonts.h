#pragma once
// The fonts of a PDF document: each face text is shown in becomes Type 3
// fonts whose glyphs are the face's outlines, only the glyphs used, with a
// map to Unicode so that readers find the text. Faces, glyphs and advances
// are cairo's, so text takes the same place as on cairo's surfaces.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "PdfFile.h"
#include "sdk/OdString.h"

namespace vx::vplt {

// A face as cairo's toy font interface selects it.
struct PdfFaceKey {
  std::string family;
  bool bold = false;
  bool italic = false;
  bool operator<(const PdfFaceKey& o) const {
    return std::tie(family, bold, italic) < std::tie(o.family, o.bold, o.italic);
  }
};

class PdfFonts {
 public:
  explicit PdfFonts(PdfFile& file);
  ~PdfFonts();
  PdfFonts(const PdfFonts&) = delete;
  PdfFonts& operator=(const PdfFonts&) = delete;

  // A piece of text in one font: the font's object number and the codes of
  // its glyphs as a PDF hex string.
  struct Run {
    int font = 0;
    std::string codes;
  };
  // The text in that face as runs of glyph codes, and how far it advances
  // in ems. False for text cairo cannot show (nothing to draw).
  bool layout(const PdfFaceKey& face, const OdString& text, std::vector<Run>& runs, double& advance);
  // The advance alone, in ems.
  double advance(const PdfFaceKey& face, const OdString& text);
  // Writes every font used; once, at the document's end.
  void write();

 private:
  struct Glyph;
  struct Font;
  struct Face;
  Face* face(const PdfFaceKey& key);
  const Glyph* glyph(Face& face, unsigned long index, char32_t unicode);
  std::string glyphProcedure(Face& face, unsigned long index, Glyph& out);
  void writeFont(const Face& face, const Font& font);

  PdfFile& m_file;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;  // for glyph outlines
  std::map<PdfFaceKey, std::unique_ptr<Face>> m_faces;
  std::vector<cairo_glyph_t> m_glyphs;
  int m_measure = 0;  // the procedure of the glyph "m" of every font
};

}  // namespace vx::vplt
