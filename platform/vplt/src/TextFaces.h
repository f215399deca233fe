#pragma once
// The faces plotted text is drawn in: a drawing's text styles mapped through
// fontconfig to installed faces (SHX fonts, unknown faces and text with
// Chinese, Japanese or Korean characters take the plot face, which has those
// glyphs), and the widths text takes in them.
#include <map>
#include <string>

#include "Canvas.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbEntityShape.h"

namespace vx::vplt {

class TextFaces : public vx::sdk::TextMetrics {
 public:
  explicit TextFaces(OdDbDatabase* db);
  ~TextFaces() override;
  TextFaces(const TextFaces&) = delete;
  TextFaces& operator=(const TextFaces&) = delete;

  // The fontconfig family text of that style is drawn in.
  const std::string& face(const OdString& style, const OdString& text) const;
  double width(const OdString& text, const OdString& style, double height) const override;

 private:
  const std::string& styleFace(const OdString& style) const;
  OdDbDatabase* m_db;
  mutable std::map<std::wstring, std::string> m_faces;
  struct Measure;
  Measure* m_measure;
};

// The family a named face draws text in: the plot face when this machine
// lacks the face, or the face lacks Chinese glyphs that the text needs.
std::string namedFaceFamily(const TextFace& face, const OdString& text);

// The installed family fontconfig gives for a face or font file name, or
// empty when it has none of that name.
std::string installedFamily(const std::string& name);

}  // namespace vx::vplt
