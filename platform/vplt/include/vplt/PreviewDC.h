#pragma once
// The preview engine's device contexts. The preview context draws the
// previewed page, upright (turned back by the page's rotation, so that the
// drawing stands as drawn), into a device context its caller binds; the
// caller turns the image for the screen. The print-dc holder is the print
// view's side of the preview: it says whether there is a page to draw.
//
// Device units of the preview context are the pixels of the page at the
// preview's resolution; getDeviceCaps answers HORZRES/VERTRES (8/10, the
// printable size), LOGPIXELSX/Y (88/90), PHYSICALWIDTH/HEIGHT (110/111, the
// paper) and PHYSICALOFFSETX/Y (112/113, the printable area's upper-left
// corner), all of the upright page; 0 without a page or for other indexes.
//
// escape(0, 16, request, 16, request) takes a 16-byte request: an i32
// code, 4 bytes of padding, then 8 bytes of data:
//   5  the target device context (an HDC) the drawing goes to
//   8  a RECT*: the drawing rectangle, in the target's logical units, where
//      logical (0, 0) is the printable area's corner and a logical unit is
//      a device unit of this context
//   1  a PreviewDrawRequest*: draws the page's part within the rectangle
//      through the target's mapping, over the paper the caller drew (the
//      page's white is not drawn). The abort callback is asked before each
//      band of rows: 1 stops (what is drawn stays), 2 goes on. Quality 2
//      draws quickly (every other row and column of the page).
// Results: 1 done, 2 a draw stopped by the callback, 0 an unknown code, -1
// a bad request or nothing to draw.
#include <cstdint>

#include "win32/geometry.h"
#include "win32/handles.h"

class CDC;
class VxPlPlotEngine;

namespace vx::vplt {
constexpr int32_t kEscapeDraw = 1;
constexpr int32_t kEscapeSetTarget = 5;
constexpr int32_t kEscapeSetRect = 8;
}  // namespace vx::vplt

struct PreviewEscapeRequest {
  int32_t code = 0;
  int32_t padding = 0;
  void* data = nullptr;
};
static_assert(sizeof(PreviewEscapeRequest) == 16);

struct PreviewDrawRequest {
  int (*abort)(void* context) = nullptr;
  void* context = nullptr;
  int64_t quality = 1;  // 1 full, 2 quick
  int64_t reserved = 0;
};
static_assert(sizeof(PreviewDrawRequest) == 32);

class PreviewDC_Interface {
 public:
  explicit PreviewDC_Interface(const VxPlPlotEngine& engine) : m_engine(engine) {}

  // Starts a preview of the engine's page: no target, the printable area as
  // drawing rectangle.
  void beginPreview();
  // The context the capabilities are asked of and the drawing goes to when
  // no target was set.
  void bindDC(HDC dc, bool ownsMapping);
  void applyDC();
  int getDeviceCaps(int index) const;
  int escape(int reserved, int inSize, void* in, int outSize, void* out);

  HDC boundDC() const { return m_bound; }
  // The calls made (tests read them): escapes by code, and the quality of
  // the last draw (0 before any).
  int escapeCount(int32_t code) const;
  int64_t lastDrawQuality() const { return m_lastQuality; }

 private:
  int draw(const PreviewDrawRequest& request);

  const VxPlPlotEngine& m_engine;
  HDC m_bound = nullptr;
  HDC m_target = nullptr;
  RECT m_rect{0, 0, 0, 0};
  bool m_hasRect = false;
  int m_escapes[16] = {};
  int64_t m_lastQuality = 0;
};

class MivoDC_Interface {
 public:
  explicit MivoDC_Interface(const VxPlPlotEngine& engine) : m_engine(engine) {}

  void setPreview(bool preview) { m_preview = preview; }
  bool isPreview() const { return m_preview; }
  // 0 when there is nothing to draw: no page, or not in preview.
  int prepareDraw(CDC* dc, const RECT* rect);
  // LOGPIXELSX/Y of the preview; 0 for other indexes.
  int getDeviceCaps(int index) const;

 private:
  const VxPlPlotEngine& m_engine;
  bool m_preview = false;
};
