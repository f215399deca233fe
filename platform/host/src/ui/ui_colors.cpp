#include "host/ui/ui_colors.h"

#include <atomic>

#include "host/ui/dpi.h"
#include "host/ui/tool_tip.h"
#include "win32/colors.h"

namespace {

std::atomic<bool> g_present{true};

CQnUiColorService& Service() {
  static CQnUiColorService service;
  return service;
}

constexpr COLORREF kThumb = RGB(166, 166, 166);
constexpr COLORREF kHeaderTop = RGB(232, 236, 244);
constexpr COLORREF kHeaderBottom = RGB(200, 208, 222);

}  // namespace

COLORREF CQnUiColorService::getColor(int number) const {
  switch (number) {
    case kThumbColor: return kThumb;
    case kThemeBackground: return m_theme ? RGB(45, 45, 48) : CLR_INVALID;
    case kThemeText: return m_theme ? RGB(241, 241, 241) : CLR_INVALID;
    default: return CLR_INVALID;
  }
}

void CQnUiColorService::drawCategoryHeader(CDC* dc, const RECT& rect) const {
  if (!dc) return;
  CRect band(rect);
  CRect upper = band;
  upper.bottom = band.top + band.Height() / 2;
  CRect lower = band;
  lower.top = upper.bottom;
  dc->FillSolidRect(&upper, kHeaderTop);
  dc->FillSolidRect(&lower, kHeaderBottom);
  CRect line = band;
  line.top = line.bottom - 1;
  dc->FillSolidRect(&line, ::GetSysColor(COLOR_BTNSHADOW));
}

COLORREF CQnUiColorService::categoryCaptionColor() const { return ::GetSysColor(COLOR_WINDOWTEXT); }

CQnUiColorService* vxUiColorService() { return g_present ? &Service() : nullptr; }

namespace vx::host {

void SetUiColorServicePresent(bool present) { g_present = present; }

void ResetUi() {
  SetControlDpi(96);
  FailToolTipCreation(false);
  SetUiColorServicePresent(true);
  Service().setTheme(false);
}

}  // namespace vx::host
