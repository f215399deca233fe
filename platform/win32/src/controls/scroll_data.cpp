// Scroll bar numbers, geometry and drawing.
#include "scroll_data.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "paint_util.h"
#include "win32/colors.h"
#include "win32/gdi.h"
#include "win32/window.h"

namespace vx::win32::controls {

int ScrollData::MaxPos() const {
  int span = page > 0 ? static_cast<int>(page) - 1 : 0;
  return std::max(min, max - span);
}

bool ScrollData::Scrollable() const {
  if (max <= min) return false;
  return page == 0 || static_cast<long long>(page) <= static_cast<long long>(max) - min;
}

int ScrollData::Apply(const SCROLLINFO& info) {
  set = true;
  if (info.fMask & SIF_RANGE) {
    min = info.nMin;
    max = info.nMax;
  }
  if (info.fMask & SIF_PAGE) page = info.nPage;
  // The page never spans more than the range.
  long long range = static_cast<long long>(max) - min + 1;
  page = static_cast<UINT>(std::clamp<long long>(page, 0, std::max<long long>(range, 0)));
  if (info.fMask & SIF_POS) pos = info.nPos;
  pos = std::clamp(pos, min, MaxPos());
  trackPos = std::clamp(trackPos, min, MaxPos());
  return pos;
}

void ScrollData::Fill(SCROLLINFO& info) const {
  if (info.fMask & SIF_RANGE) {
    info.nMin = min;
    info.nMax = max;
  }
  if (info.fMask & SIF_PAGE) info.nPage = page;
  if (info.fMask & SIF_POS) info.nPos = pos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = trackPos;
}

ScrollGeometry GeometryOf(const ScrollData& data, int length, int thickness) {
  ScrollGeometry g;
  g.length = length;
  g.arrow = std::min(thickness, length / 2);
  int track = std::max(0, length - 2 * g.arrow);
  long long range = static_cast<long long>(data.max) - data.min + 1;
  int thumb = thickness;
  if (data.page > 0 && range > 0) thumb = static_cast<int>(track * static_cast<long long>(data.page) / range);
  thumb = std::clamp(thumb, std::min(8, track), track);
  int travel = track - thumb;
  int positions = data.MaxPos() - data.min;
  int offset = positions > 0 ? static_cast<int>(static_cast<long long>(travel) * (data.pos - data.min) / positions) : 0;
  g.thumbStart = g.arrow + offset;
  g.thumbEnd = g.thumbStart + thumb;
  return g;
}

int HitCode(const ScrollGeometry& g, int offset) {
  if (offset < 0 || offset >= g.length) return -1;
  if (offset < g.arrow) return SB_LINEUP;
  if (offset >= g.length - g.arrow) return SB_LINEDOWN;
  if (offset < g.thumbStart) return SB_PAGEUP;
  if (offset < g.thumbEnd) return SB_THUMBTRACK;
  return SB_PAGEDOWN;
}

namespace {

void PaintArrow(HDC dc, RECT box, bool vertical, bool forward, bool enabled) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  RECT edge = box;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  Arrow way = vertical ? (forward ? Arrow::Down : Arrow::Up) : (forward ? Arrow::Right : Arrow::Left);
  DrawArrow(dc, box, way, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

}  // namespace

void PaintBar(HDC dc, const RECT& rect, const ScrollData& data, bool vertical, bool enabled) {
  int length = vertical ? rect.bottom - rect.top : rect.right - rect.left;
  int thickness = vertical ? rect.right - rect.left : rect.bottom - rect.top;
  ScrollGeometry g = GeometryOf(data, length, thickness);
  FillRect(dc, &rect, GetSysColorBrush(COLOR_SCROLLBAR));
  auto part = [&](int from, int to) {
    return vertical ? RECT{rect.left, rect.top + from, rect.right, rect.top + to}
                    : RECT{rect.left + from, rect.top, rect.left + to, rect.bottom};
  };
  PaintArrow(dc, part(0, g.arrow), vertical, false, enabled);
  PaintArrow(dc, part(length - g.arrow, length), vertical, true, enabled);
  if (enabled && data.Scrollable()) {
    RECT thumb = part(g.thumbStart, g.thumbEnd);
    FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
  }
}

namespace {

struct WindowBars {
  ScrollData bars[2];
};

struct Store {
  std::mutex mutex;
  std::map<HWND, WindowBars> windows;
  size_t pruneAt = 64;
};

Store& Bars() {
  static Store store;
  return store;
}

}  // namespace

ScrollData* WindowScrollData(HWND window, int bar) {
  if (!IsWindow(window) || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  Store& s = Bars();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.windows.size() >= s.pruneAt) {
    // Windows go away without telling us; handles are never reused.
    std::erase_if(s.windows, [](const auto& entry) { return !IsWindow(entry.first); });
    s.pruneAt = std::max<size_t>(64, s.windows.size() * 2);
  }
  // std::map keeps element addresses stable across insertions.
  return &s.windows[window].bars[bar];
}

}  // namespace vx::win32::controls
