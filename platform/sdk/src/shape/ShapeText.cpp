// Placing text lines: the alignments of single-line text, and the
// paragraphs, formatting codes and wrapping of multi-line text.
#include "shape/ShapeText.h"

#include <algorithm>
#include <cmath>

#include "shape/Curves.h"

namespace vx::sdk {

namespace {

// The baseline lies this part of the height above the lowest descender.
constexpr double kDescentPerHeight = 0.3;
// Lines of multi-line text are this many heights apart at spacing 1.
constexpr double kLinePitch = 5.0 / 3.0;
// Deeper brace groups than this are read as text.
constexpr size_t kMaxGroupDepth = 64;

// NaN and infinite coordinates both fail here, so one bad value in a drawing yields no text rather
// than spreading through the placement arithmetic.
bool isFinite(const OdGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// An estimate that counts characters and ignores the style: "AB" at height 10 gives (0.8 + 0.8) *
// 10 = 16. The width factor is not included, so callers multiply it in themselves.
double TextMetrics::width(const OdString& text, const OdString&, double height) const {
  double em = 0;
  for (wchar_t ch : text.view()) em += ch >= 0x2E80 ? 1.39 : 0.8;  // CJK glyphs take a full em
  return em * height;
}

// The corners run counterclockwise from the baseline start, before any oblique slant, which is not
// counted. The box is built unrotated and then turned about the text's position.
void textCorners(const ShapeText& text, const TextMetrics& metrics, OdGePoint2d corners[4]) {
  double w = metrics.width(text.text, text.style, text.height) * text.widthFactor, h = text.height;
  double c = std::cos(text.angle), s = std::sin(text.angle);
  const double local[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int i = 0; i < 4; ++i)
    corners[i] = OdGePoint2d(text.position.x + local[i][0] * c - local[i][1] * s,
                             text.position.y + local[i][0] * s + local[i][1] * c);
}

// Appends at most one text to the shape, and nothing for an empty string, a height that is not
// positive and finite, or a bad position. A width factor of zero or less counts as 1.
void textShape(const OdDbText& text, const OdString& string, const TextMetrics& metrics, EntityShape& shape) {
  double h = text.height(), wf = text.widthFactor() > 0 ? text.widthFactor() : 1;
  if (string.isEmpty() || !(h > 0) || !std::isfinite(h) || !isFinite(text.position())) return;
  PlanePlan plane(text.normal());
  int horizontal = text.horizontalMode(), vertical = text.verticalMode();
  OdGePoint3d start = text.position(), align = text.alignmentPoint();
  double angle = text.rotation();
  double width = metrics.width(string, text.textStyleName(), h) * wf;
  // Offsets from the anchor to the start of the baseline, measured along and across the text
  // direction; they are rotated only once the final angle is known.
  double along = 0, up = 0;
  OdGePoint3d anchor = start;
  // The alignment point counts only when some alignment is set; plain left, baseline text hangs on
  // its position.
  if (horizontal != 0 || vertical != 0) anchor = align;
  if ((horizontal == 3 || horizontal == 5) && isFinite(align)) {
    // Aligned and fit text runs from the first point to the second: aligned
    // keeps its proportions, fit keeps its height.
    double dx = align.x - start.x, dy = align.y - start.y, length = std::hypot(dx, dy);
    // Coincident points or text without width would divide by zero or give no direction, so
    // height, factor and rotation then stay as stored.
    if (length > 0 && width > 0) {
      angle = std::atan2(dy, dx);
      // With a natural width of 20 and points 30 apart, aligned text of height 2 grows to 3, while
      // fit text keeps 2 and its width factor 1 becomes 1.5.
      if (horizontal == 3) h *= length / width;
      else wf *= length / width;
      width = length;
    }
    anchor = start;
    // Such text sits with its baseline on the two points, so a stored vertical mode must not shift
    // it below.
    vertical = 0;
  } else if (horizontal == 1 || horizontal == 4) {
    along = -width / 2;
  } else if (horizontal == 2) {
    along = -width;
  }
  // Horizontal mode 4 centres the height whatever the vertical mode. For height 10 the shifts are
  // 3 for vertical mode 1, -5 for 2 and -10 for 3.
  if (horizontal == 4) up = -h / 2;
  else if (vertical == 1) up = h * kDescentPerHeight;
  else if (vertical == 2) up = -h / 2;
  else if (vertical == 3) up = -h;
  double c = std::cos(angle), s = std::sin(angle);
  OdGePoint2d local(anchor.x + along * c - up * s, anchor.y + along * s + up * c);
  ShapeText out;
  out.position = plane.map(local.x, local.y);
  out.height = h;
  out.angle = plane.angle(angle);
  out.widthFactor = wf;
  out.oblique = text.oblique();
  out.text = string;
  out.style = text.textStyleName();
  shape.texts.push_back(std::move(out));
}

namespace {

struct Format {
  double height = 1;
  double widthFactor = 1;
  double oblique = 0;
  int colorIndex = -1;  // \C: 0 by block, 256 by layer, as the entity's own
  bool operator==(const Format&) const = default;
};

// A run of characters sharing one format; after wrapping, a piece is a single word or a single
// space.
struct Piece {
  std::wstring text;
  Format format;
};

using Paragraph = std::vector<Piece>;

// The value of a code that runs to its ';' (or the end).
std::wstring_view codeValue(std::wstring_view s, size_t& i) {
  size_t end = s.find(L';', i);
  if (end == std::wstring_view::npos) end = s.size();
  std::wstring_view value = s.substr(i, end - i);
  // Steps past the ';' but never beyond the end. For "\H2.5;abc" the value is "2.5" and reading
  // resumes at the 'a'.
  i = std::min(end + 1, s.size());
  return value;
}

// Reads the leading number and ignores what follows, so "2x" gives 2. The copy is needed because
// wcstod wants a terminated string, which a view does not promise.
double number(std::wstring_view text, double fallback) {
  std::wstring copy(text);
  wchar_t* end = nullptr;
  double v = std::wcstod(copy.c_str(), &end);
  return end != copy.c_str() && std::isfinite(v) ? v : fallback;
}

// The result holds at least one paragraph, even for empty contents. Format codes change the top of
// the stack, so they last until the enclosing brace closes.
std::vector<Paragraph> parseMText(std::wstring_view s, double baseHeight) {
  std::vector<Paragraph> paragraphs(1);
  std::vector<Format> stack{{baseHeight, 1, 0, -1}};
  auto add = [&](std::wstring_view text) {
    Paragraph& p = paragraphs.back();
    const Format& f = stack.back();
    if (!p.empty() && p.back().format == f)
      p.back().text += text;
    else
      p.push_back({std::wstring(text), f});
  };
  for (size_t i = 0; i < s.size();) {
    wchar_t ch = s[i++];
    if (ch == L'{') {
      if (stack.size() < kMaxGroupDepth) stack.push_back(stack.back());
      continue;
    }
    if (ch == L'}') {
      if (stack.size() > 1) stack.pop_back();  // an unbalanced brace is dropped
      continue;
    }
    // A backslash that ends the contents has no code after it and is kept as text.
    if (ch != L'\\' || i >= s.size()) {
      add(std::wstring_view(&ch, 1));
      continue;
    }
    wchar_t code = s[i++];
    switch (code) {
      case L'P': paragraphs.emplace_back(); break;
      // The wrapping splits only at the ordinary space, so this one holds its neighbours together
      // on a line.
      case L'~': add(L"\u00A0"); break;
      case L'\\': case L'{': case L'}': add(std::wstring_view(&code, 1)); break;
      case L'H': {
        std::wstring_view v = codeValue(s, i);
        double value = number(v, 1);
        bool relative = !v.empty() && (v.back() == L'x' || v.back() == L'X');
        // A trailing x scales the height in force: "\H2x;" turns 2.5 into 5, while "\H2;" sets 2.
        double h = relative ? stack.back().height * value : value;
        if (h > 0) stack.back().height = h;
        break;
      }
      case L'W': {
        double w = number(codeValue(s, i), 1);
        if (w > 0) stack.back().widthFactor = w;
        break;
      }
      case L'Q': stack.back().oblique = number(codeValue(s, i), 0) * kTwoPi / 360; break;
      case L'C': {
        int index = static_cast<int>(number(codeValue(s, i), -1));
        // Anything outside 1 to 255, including 0 and 256, clears the colour set by an earlier
        // code.
        stack.back().colorIndex = index >= 1 && index <= 255 ? index : -1;
        break;
      }
      case L'S': {
        // A stacked fraction a^b, a/b or a#b is drawn plainly as a/b.
        std::wstring_view v = codeValue(s, i);
        std::wstring plain;
        for (wchar_t c : v) plain += (c == L'^' || c == L'#') ? L'/' : c;
        add(plain);
        break;
      }
      // These codes have no effect here, but their values must be consumed or a font name would
      // appear as text.
      case L'f': case L'F': case L'c': case L'A': case L'T': case L'p': case L'X':
        codeValue(s, i);
        break;
      case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': case L'N': break;
      default: add(std::wstring_view(&code, 1)); break;
    }
  }
  return paragraphs;
}

struct Line {
  std::vector<Piece> pieces;
  double width = 0;
  double height = 0;
};

double pieceWidth(const Piece& p, const OdString& style, const TextMetrics& metrics) {
  return metrics.width(OdString(p.text), style, p.format.height) * p.format.widthFactor;
}

// Breaks a paragraph into lines no wider than width (0: no limit) at spaces.
void wrap(const Paragraph& paragraph, double width, double baseHeight, const OdString& style,
          const TextMetrics& metrics, std::vector<Line>& lines) {
  Line line;
  line.height = baseHeight;
  auto flush = [&] {
    // Trailing spaces are taken off so that centred and right-aligned lines are measured by their
    // visible words.
    while (!line.pieces.empty() && line.pieces.back().text == L" ") {
      line.width -= pieceWidth(line.pieces.back(), style, metrics);
      line.pieces.pop_back();
    }
    lines.push_back(std::move(line));
    line = Line();
    line.height = baseHeight;
  };
  for (const Piece& piece : paragraph) {
    size_t i = 0;
    while (i < piece.text.size()) {
      size_t space = piece.text.find(L' ', i);
      // Each space becomes a piece of its own: "a b" gives "a", " " and "b".
      size_t end = space == std::wstring::npos ? piece.text.size() : (space == i ? i + 1 : space);
      Piece word{piece.text.substr(i, end - i), piece.format};
      i = end;
      double w = pieceWidth(word, style, metrics);
      // With width 5 and height 1, "aaa bbb" reaches 2.4 + 0.8 + 2.4 = 5.6, so "bbb" starts a new
      // line. A word wider than the limit is not split, since an empty line never breaks.
      if (width > 0 && !line.pieces.empty() && line.width + w > width && word.text != L" ") flush();
      if (line.pieces.empty() && word.text == L" ") continue;
      line.width += w;
      line.height = std::max(line.height, word.format.height);
      line.pieces.push_back(std::move(word));
    }
  }
  // Runs even without pieces, so an empty paragraph still takes up one line.
  flush();
}

}  // namespace

// The height passed is arbitrary, as formats are discarded. Empty paragraphs before the first text
// add no line.
OdString mtextPlainText(const OdString& contents) {
  std::wstring out;
  for (const Paragraph& p : parseMText(contents.view(), 1)) {
    if (!out.empty()) out += L'\n';
    for (const Piece& piece : p) out += piece.text;
  }
  return OdString(out);
}

void mtextShape(const OdDbMText& mtext, const TextMetrics& metrics, EntityShape& shape) {
  double base = mtext.textHeight();
  if (!(base > 0) || !std::isfinite(base) || !isFinite(mtext.location())) return;
  double width = mtext.width() > 0 && std::isfinite(mtext.width()) ? mtext.width() : 0;
  std::vector<Line> lines;
  for (const Paragraph& p : parseMText(mtext.contents().view(), base))
    wrap(p, width, base, mtext.textStyleName(), metrics, lines);
  double spacing = mtext.lineSpacingFactor() > 0 ? mtext.lineSpacingFactor() : 1;
  double pitch = kLinePitch * base * spacing;
  // Runs from the top of the first line to the last baseline: three lines of height 3 at spacing 1
  // give 3 + 5 * 2 = 13.
  double total = lines.empty() ? 0 : lines.front().height + pitch * double(lines.size() - 1);
  int attach = std::clamp(mtext.attachment(), 1, 9);
  // Attachments 1 to 9 go row by row from top left, so 6 gives column 2 (right) and row 1
  // (middle).
  int column = (attach - 1) % 3, row = (attach - 1) / 3;
  double top = row == 0 ? 0 : row == 1 ? total / 2 : total;
  PlanePlan plane(mtext.normal());
  double c = std::cos(mtext.rotation()), s = std::sin(mtext.rotation());
  OdGePoint3d at = mtext.location();
  // For the bottom row and that total of 13 the baselines fall at 10, 5 and 0, the last one on the
  // insertion point.
  double baseline = top - (lines.empty() ? 0 : lines.front().height);
  for (const Line& line : lines) {
    double x = column == 0 ? 0 : column == 1 ? -line.width / 2 : -line.width;
    for (const Piece& piece : line.pieces) {
      double w = pieceWidth(piece, mtext.textStyleName(), metrics);
      // Spaces produce no text of their own but still move x on to the next word.
      if (piece.text != L" ") {
        ShapeText out;
        OdGePoint2d local(at.x + x * c - baseline * s, at.y + x * s + baseline * c);
        out.position = plane.map(local.x, local.y);
        out.height = piece.format.height;
        out.angle = plane.angle(mtext.rotation());
        out.widthFactor = piece.format.widthFactor;
        out.oblique = piece.format.oblique;
        out.colorIndex = piece.format.colorIndex;
        out.text = OdString(piece.text);
        out.style = mtext.textStyleName();
        shape.texts.push_back(std::move(out));
      }
      x += w;
    }
    baseline -= pitch;
  }
}

}  // namespace vx::sdk
