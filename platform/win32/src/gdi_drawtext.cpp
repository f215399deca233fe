// DrawTextW: prefixes, line breaking, ellipsis and alignment.
#include <cwchar>

#include "gdi_internal.h"
#include "win32/error.h"
#include "win32/gdi.h"

using namespace vx::win32::detail;

namespace {

// Lays out text inside a rectangle and draws or measures it. The text is first stripped of its
// prefixes, then split into Line entries, cut with dots if an ellipsis flag is set, and finally
// either measured for DT_CALCRECT or drawn line by line. The underlined character is carried along
// as an index into the stripped text, and each step that drops or splits characters turns it into
// an index within one line. The GDI lock is held for the whole call.
struct Line {
  std::wstring text;
  int underline = -1;
};

// Removes the '&' prefixes; returns the position of the underlined
// character, or -1.
int StripPrefixes(std::wstring& text, UINT format) {
  if (format & DT_NOPREFIX) return -1;
  std::wstring out;
  int underline = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'&') {
      out += text[i];
      continue;
    }
    // A doubled prefix becomes one literal '&', so "a&&b" gives "a&b" with no underline.
    if (i + 1 < text.size() && text[i + 1] == L'&') {
      out += L'&';
      ++i;
      continue;
    }
    // The index is taken from out, not text, so it holds after removal: "Save &As" becomes "Save
    // As" with underline 5. The first prefix wins, and a trailing '&' vanishes without marking
    // anything.
    if (i + 1 < text.size() && underline < 0 && !(format & DT_HIDEPREFIX)) underline = static_cast<int>(out.size());
  }
  text = out;
  return underline;
}

int Width(const LOGFONTW& font, const std::wstring& text) {
  return TextWidth(font, text.c_str(), static_cast<int>(text.size()), 0);
}

// Tells whether a line may end after character i. Unless the format forbids it, a break is allowed
// on either side of a wide character, which is why the next character is looked at too.
bool BreakAfter(const std::wstring& text, size_t i, UINT format) {
  if (text[i] == L' ' || text[i] == L'\t') return true;
  if (format & DT_NOFULLWIDTHCHARBREAK) return false;
  return vx::win32::IsWideChar(text[i]) || (i + 1 < text.size() && vx::win32::IsWideChar(text[i + 1]));
}

// Breaks one paragraph into lines no wider than width where it can.
void Wrap(const LOGFONTW& font, const std::wstring& para, size_t start, int width, UINT format,
          std::vector<std::pair<std::wstring, size_t>>& out) {
  size_t begin = 0;
  while (begin <= para.size()) {
    if (begin == para.size()) {
      // An empty paragraph still yields one piece, so blank lines keep their height.
      if (begin == 0) out.emplace_back(L"", start);
      break;
    }
    size_t lastBreak = std::wstring::npos;
    int w = 0;
    size_t i = begin;
    for (; i < para.size(); ++i) {
      int advance = TextWidth(font, &para[i], 1, 0);
      // Spaces may hang over the edge, since they are trimmed below. The i > begin test puts at
      // least one character on a line, so the loop advances even when width is zero or negative.
      if (w + advance > width && i > begin && para[i] != L' ') {
        // Goes back to the last allowed break. With 10-pixel characters and width 40, "ab cd"
        // overflows at 'd', returns to index 3 and gives "ab" and "cd".
        if (lastBreak != std::wstring::npos) i = lastBreak + 1;
        else {
          // A word wider than the line: keep it whole up to its end.
          while (i < para.size() && !BreakAfter(para, i - 1, format)) ++i;
        }
        break;
      }
      w += advance;
      if (BreakAfter(para, i, format)) lastBreak = i;
    }
    std::wstring line = para.substr(begin, i - begin);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    // The piece keeps its position in the whole stripped text, which the caller needs to find the
    // underline.
    out.emplace_back(line, start + begin);
    begin = i;
    while (begin < para.size() && para[begin] == L' ') ++begin;
    if (begin >= para.size()) break;
  }
}

// Drops characters from the end until the rest fits together with the dots. If not even the dots
// fit, the line is still "..." and stays wider than width.
void Ellipsize(const LOGFONTW& font, std::wstring& line, int width) {
  if (Width(font, line) <= width) return;
  std::wstring dots = L"...";
  while (!line.empty() && Width(font, line + dots) > width) line.pop_back();
  line += dots;
}

}  // namespace

int DrawTextW(HDC handle, LPCWSTR text, int count, LPRECT rect, UINT format) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  if (dc == nullptr || text == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring all = count < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(count));
  // The log gets the text as passed in, prefixes included; measuring leaves no record.
  if (!(format & DT_CALCRECT))
    Record(*dc, "DrawTextW", {rect->left, rect->top, rect->right, rect->bottom, format}, all);
  const LOGFONTW& font = SelectedFont(*dc);
  int lineHeight = MetricsOf(font).height;
  int underline = StripPrefixes(all, format);
  int width = rect->right - rect->left;

  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    std::wstring flat;
    int mapped = -1;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == L'\r' || all[i] == L'\n') continue;
      // Skipped line breaks shift later characters: in "a\nb" an underline at 2 maps to 1.
      if (static_cast<int>(i) == underline) mapped = static_cast<int>(flat.size());
      flat += all[i];
    }
    lines.push_back(Line{flat, mapped});
  } else {
    size_t start = 0;
    while (start <= all.size()) {
      size_t end = all.find(L'\n', start);
      if (end == std::wstring::npos) end = all.size();
      std::wstring para = all.substr(start, end - start);
      if (!para.empty() && para.back() == L'\r') para.pop_back();
      std::vector<std::pair<std::wstring, size_t>> pieces;
      if (format & DT_WORDBREAK)
        Wrap(font, para, start, width, format, pieces);
      else
        pieces.emplace_back(para, start);
      for (auto& [piece, offset] : pieces) {
        Line line{piece, -1};
        // For "ab cd" with underline 4, the piece "cd" at offset 3 gets underline 1. An underline
        // of -1 matches no piece, as offsets start at 0.
        if (underline >= static_cast<int>(offset) && underline < static_cast<int>(offset + piece.size()))
          line.underline = underline - static_cast<int>(offset);
        lines.push_back(line);
      }
      if (end == all.size()) break;
      start = end + 1;
    }
  }
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
    for (Line& line : lines) {
      size_t before = line.text.size();
      Ellipsize(font, line.text, width);
      if (line.underline >= static_cast<int>(line.text.size()) - 3 && line.text.size() != before) line.underline = -1;
    }

  int maxWidth = 0;
  for (const Line& line : lines) maxWidth = std::max(maxWidth, Width(font, line.text));
  int height = static_cast<int>(lines.size()) * lineHeight;
  if (format & DT_CALCRECT) {
    // With DT_WORDBREAK the caller's width stands unless a line is wider than it; otherwise the
    // right edge moves to fit the widest line, inward or outward.
    if (!(format & DT_WORDBREAK) || maxWidth > width) rect->right = rect->left + maxWidth;
    rect->bottom = rect->top + height;
    return height;
  }
  int y = rect->top;
  // Vertical alignment applies to single-line text, and DT_VCENTER wins over DT_BOTTOM. In a
  // rectangle 40 high, a line of 16 starts 12 below the top.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      y = rect->bottom - lineHeight;
  }
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
  int top = y;
  for (const Line& line : lines) {
    int w = Width(font, line.text);
    int x = rect->left;
    if (format & DT_CENTER)
      x = rect->left + (width - w) / 2;
    else if (format & DT_RIGHT)
      x = rect->right - w;
    DrawTextLine(*dc, x, y, line.text, line.underline, clip);
    y += lineHeight;
  }
  // For these alignments the result runs from the rectangle's top to the bottom of the text: 12 +
  // 16 = 28 in the centred case above.
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) return top + lineHeight - rect->top;
  return height;
}
