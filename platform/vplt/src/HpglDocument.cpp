// HPGL and HPGL/2 plot files: pen moves in plotter units (0.025 mm) from the
// paper's lower-left corner, labels as LB text, pages separated by PG.
#include <cmath>
#include <string>

#include "PlotDocument.h"
#include "TextFile.h"
#include "base/Utf.h"

namespace vx::vplt {

namespace {

constexpr double kUnitsPerMm = 40.0;

// Appends commands to the string its document owns and holds it by reference, so the canvas must
// not outlive the document.
class HpglCanvas : public Canvas {
 public:
  // m_f turns page lengths into plotter units: 40 for millimetre pages, about 10.58 for pixels at
  // 96 dpi (25.4 / 96 * 40).
  HpglCanvas(std::string& out, bool hpgl2, double mmPerPageLength)
      : m_out(out), m_hpgl2(hpgl2), m_f(mmPerPageLength * kUnitsPerMm) {}

  void setClip(const PageRect& r) override {
    m_out += "IW" + xy(r.x0, r.y0) + "," + xy(r.x1, r.y1) + ";\n";
  }

  // The colour is dropped, as everything is drawn with pen 1. PW takes millimetres, so the width
  // is scaled by m_f and divided by the units again; plain HPGL gets no width.
  void setPen(const Rgb& colour, double width) override {
    if (m_hpgl2) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "PW%.3f;\n", width * m_f / kUnitsPerMm);
      m_out += buf;
    }
  }

  // A closed ring repeats its first point at the end. A single open point gives an empty PD, which
  // sets the pen down on the spot.
  void polyline(const std::vector<PagePoint>& points, bool closed) override {
    if (points.empty()) return;
    m_out += "PU" + xy(points[0].x, points[0].y) + ";PD";
    for (size_t i = 1; i < points.size(); ++i) m_out += (i > 1 ? "," : "") + xy(points[i].x, points[i].y);
    if (closed) m_out += std::string(points.size() > 1 ? "," : "") + xy(points[0].x, points[0].y);
    m_out += ";PU;\n";
  }

  // A plotter draws areas as their outlines.
  void fill(const std::vector<std::vector<PagePoint>>& rings) override {
    for (const auto& ring : rings) polyline(ring, true);
  }

  void text(const PagePoint& p, double height, double angle, const OdString& text) override {
    // Written as a negation so that a NaN height is refused too.
    if (text.isEmpty() || !(height > 0)) return;
    char buf[128];
    // SI wants centimetres: a height of 2.5 mm gives 0.25, written as "SI0.200,0.250".
    double cm = height * m_f / kUnitsPerMm / 10.0;
    std::snprintf(buf, sizeof buf, "DI%.4f,%.4f;SI%.3f,%.3f;", std::cos(angle), std::sin(angle), cm * 0.8, cm);
    std::string label = vx::WideToUtf8(text.c_str());
    // The character 3 ends an LB label, so one inside the text would cut it short and have the
    // rest read as commands.
    for (char& c : label)
      if (c == '\x03') c = ' ';
    m_out += buf + std::string("PU") + xy(p.x, p.y) + ";LB" + label + "\x03\n";
  }

 private:
  // Absolute positions are rounded one by one, so rounding errors don't add up along a line.
  std::string xy(double x, double y) const {
    return std::to_string(std::lround(x * m_f)) + "," + std::to_string(std::lround(y * m_f));
  }

  std::string& m_out;
  bool m_hpgl2;
  double m_f;
};

class HpglDocument : public PlotDocument {
 public:
  HpglDocument(bool hpgl2, const DocumentOptions& options)
      : m_hpgl2(hpgl2), m_options(options), m_file(options.fileName) {}

  bool open(OdString& error) {
    if (!m_file.open()) {
      error = m_file.error();
      return false;
    }
    m_out = m_hpgl2 ? "\x1B%-1BBP;IN;\n" : "IN;\n";
    return true;
  }

  Canvas* beginPage(const SheetLayout& sheet) override {
    // PG goes before every page but the first; finish ejects the last one.
    if (m_pages++ > 0) m_out += "PG;\n";
    m_out += "SP1;\n";
    double mm = sheet.pixelPaper ? 25.4 / (m_options.dpi > 0 ? m_options.dpi : 96.0) : 1.0;
    m_canvas = std::make_unique<HpglCanvas>(m_out, m_hpgl2, mm);
    return m_canvas.get();
  }

  // The canvas pointer handed out by beginPage is invalid from here on.
  bool endPage() override {
    m_canvas.reset();
    return true;
  }

  // The whole plot is held in memory until now and written in one go; the file name is listed only
  // once the commit has succeeded.
  bool finish() override {
    m_out += "PU;SP0;PG;\n";
    if (m_hpgl2) m_out += "\x1B%0A";
    if (!m_file.write(m_out) || !m_file.commit()) {
      m_error = m_file.error();
      return false;
    }
    m_files.push_back(m_options.fileName);
    return true;
  }

 private:
  bool m_hpgl2;
  DocumentOptions m_options;
  AtomicFile m_file;
  std::string m_out;
  int m_pages = 0;
  std::unique_ptr<HpglCanvas> m_canvas;
};

}  // namespace

// The file is opened before the document is returned, so a caller never gets one that can't take
// pages.
std::unique_ptr<PlotDocument> createHpglDocument(bool hpgl2, const DocumentOptions& options, OdString& error) {
  auto doc = std::make_unique<HpglDocument>(hpgl2, options);
  if (!doc->open(error)) return nullptr;
  return doc;
}

}  // namespace vx::vplt
