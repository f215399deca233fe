// The "Edit" class: layout, scrolling and painting.
#include <algorithm>

#include "edit.h"
#include "paint_util.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {

// Maps between character indexes and client pixels, and uses that mapping to scroll and draw.
// FormatRect gives the area for text, PositionOf turns an index into a point within it, and
// IndexAt goes the other way for the mouse. All of them depend on scrollX and topLine, which
// ScrollCaretIntoView adjusts, so a caret change must be followed by that call before painting if
// the caret is to be visible. Widths are taken from Shown, so password characters are measured as
// drawn. The line height is at least 1 because other methods divide by it.
int Edit::LineHeight() const { return std::max(1, FontHeight(Font())); }

int Edit::TextWidth(const std::wstring& value) const { return value.empty() ? 0 : TextSize(Font(), value).cx; }

RECT Edit::FormatRect() const {
  // A rectangle that was set is used as it is, without margins or centring.
  if (hasRect) return formatRect;
  RECT r = ClientRect(Window());
  r.left += leftMargin;
  // Margins wider than the client give an empty rectangle, not one with a negative width.
  r.right = std::max(r.left, r.right - rightMargin);
  if (!MultiLine()) {
    // One line, centred in the height.
    int height = LineHeight();
    // A client 24 high with a line height of 16 puts the line at 4 to 20. A line taller than the
    // client starts at the top.
    int top = std::max(0, (static_cast<int>(r.bottom - r.top) - height) / 2);
    r.top += top;
    r.bottom = r.top + height;
  }
  return r;
}

POINT Edit::PositionOf(size_t index) const {
  RECT fr = FormatRect();
  index = std::min(index, text.Size());
  size_t line = text.LineOf(index);
  size_t start = text.LineStart(line);
  int x = fr.left + TextWidth(Shown(text.Text().substr(start, index - start))) - scrollX;
  // Both line numbers are cast before subtracting, since a line above topLine needs a negative
  // offset that size_t cannot hold.
  int y = fr.top + (static_cast<int>(line) - static_cast<int>(topLine)) * LineHeight();
  DWORD align = Style() & (ES_CENTER | ES_RIGHT);
  if (align != 0 && !MultiLine()) {
    int whole = TextWidth(Shown(text.Text()));
    int room = fr.right - fr.left - whole;
    // Alignment only shares out spare room. In a rectangle 100 wide, text of 40 leaves 60, so it
    // moves 30 when centred and 60 when right-aligned. Text that is too wide starts at the left
    // and relies on scrollX.
    if (room > 0) x += (align & ES_RIGHT) ? room : room / 2;
  }
  return POINT{x, y};
}

size_t Edit::IndexAt(POINT client) const {
  RECT fr = FormatRect();
  size_t line = 0;
  if (MultiLine()) {
    int row = (client.y - fr.top) / LineHeight();
    // Integer division rounds toward zero, so a point just above the rectangle would count as row
    // 0. Using -1 lets a drag above the top reach the line before topLine, and the view then
    // scrolls up.
    if (client.y < fr.top) row = -1;
    long long wanted = static_cast<long long>(topLine) + row;
    line = static_cast<size_t>(std::clamp<long long>(wanted, 0, static_cast<long long>(text.LineCount()) - 1));
  }
  size_t start = text.LineStart(line);
  std::wstring shown = Shown(text.Line(line));
  int origin = PositionOf(start).x;
  std::vector<int> widths = PrefixWidths(Font(), shown);
  // The nearest boundary between characters.
  size_t best = 0;
  for (size_t i = 1; i < widths.size(); ++i) {
    // A character's midpoint decides which side of it is meant. With widths 0, 8, 18 and origin 2
    // the midpoints are 6 and 15, so x = 10 gives index 1 on the line.
    int mid = origin + (widths[i - 1] + widths[i]) / 2;
    if (client.x >= mid) best = i;
  }
  return start + best;
}

void Edit::ScrollCaretIntoView() {
  RECT fr = FormatRect();
  if (MultiLine()) {
    size_t line = text.LineOf(text.Caret());
    size_t rows = static_cast<size_t>(std::max(1, static_cast<int>(fr.bottom - fr.top) / LineHeight()));
    if (line < topLine) topLine = line;
    if (line >= topLine + rows) topLine = line - rows + 1;
  }
  int x = PositionOf(text.Caret()).x;
  if (x < fr.left) scrollX = std::max(0, scrollX - (fr.left - x));
  // The extra pixel leaves room for the caret bar inside the rectangle. With right = 100 and x =
  // 120, scrollX grows by 21 and the caret lands at 99.
  if (x >= fr.right) scrollX += x - fr.right + 1;
  UpdateScrollBar();
}

void Edit::UpdateScrollBar() {
  if (!m_hasScrollBar) return;
  RECT fr = FormatRect();
  UINT rows = static_cast<UINT>(std::max(1, static_cast<int>(fr.bottom - fr.top) / LineHeight()));
  // The range is in lines and the page in rows. For 30 lines and ten rows the range is 0 to 29 and
  // the thumb stops at 20, where the last line is the bottom row.
  SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                0,          static_cast<int>(text.LineCount()) - 1,
                rows,       static_cast<int>(topLine),
                0};
  SetScrollInfo(Window(), SB_VERT, &si, TRUE);
}

void Edit::Paint(HDC dc) {
  HWND self = Window();
  RECT client = ClientRect(self);
  bool enabled = IsWindowEnabled(self);
  bool grey = ReadOnly() || !enabled;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  HBRUSH brush = ControlColor(self, NotifyWindow(), grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc,
                              GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  // Read back after ControlColor, so a text colour set on the DC in the meantime is used. A
  // disabled edit ignores it and draws grey.
  COLORREF textColor = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  FillRect(dc, &client, brush);

  RECT fr = FormatRect();
  // A single-line rectangle is just one line high, so it is clipped vertically to the whole client
  // instead.
  IntersectClipRect(dc, fr.left, MultiLine() ? fr.top : client.top, fr.right, MultiLine() ? fr.bottom : client.bottom);
  HGDIOBJ oldFont = SelectObject(dc, Font());
  SetBkMode(dc, TRANSPARENT);
  bool showSelection = text.HasSelection() && (focused || (Style() & ES_NOHIDESEL));
  int height = LineHeight();
  for (size_t line = topLine; line < text.LineCount(); ++line) {
    size_t start = text.LineStart(line);
    std::wstring shown = Shown(text.Line(line));
    POINT origin = PositionOf(start);
    if (origin.y >= fr.bottom && MultiLine()) break;
    SetTextColor(dc, textColor);
    TextOutW(dc, origin.x, origin.y, shown.c_str(), static_cast<int>(shown.size()));
    if (!showSelection) continue;
    // The selection is cut to this line's characters, without its line break. For a line of four
    // characters starting at 5 and a selection from 3 to 7, this gives 5 to 7, so `part` is the
    // first two characters.
    size_t from = std::max(text.SelStart(), start), to = std::min(text.SelEnd(), start + shown.size());
    if (from >= to) continue;
    POINT a = PositionOf(from), b = PositionOf(to);
    RECT band{a.x, a.y, b.x, a.y + height};
    // The selected part is drawn a second time over the normal text, so the band must be filled
    // before its text goes on top.
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    std::wstring part = shown.substr(from - start, to - from);
    TextOutW(dc, a.x, a.y, part.c_str(), static_cast<int>(part.size()));
  }
  if (focused && !text.HasSelection()) {
    POINT caret = PositionOf(text.Caret());
    RECT bar{caret.x, caret.y, caret.x + 1, caret.y + height};
    FillSolid(dc, bar, GetSysColor(COLOR_WINDOWTEXT));
  }
  SelectObject(dc, oldFont);
}

}  // namespace vx::win32::controls
