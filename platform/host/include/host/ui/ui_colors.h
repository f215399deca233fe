#pragma once
// The UI colour service of the host system object: the colours of the
// host's theme that controls ask for by number, and the band of a top-level
// category header. Numbers: kThumbColor (a scroll bar's thumb), and, when
// the host runs a theme, kThemeBackground and kThemeText (a themed value
// field). Other numbers give CLR_INVALID.
#include "mfc/dc.h"

class CQnUiColorService {
 public:
  static constexpr int kThumbColor = 20;
  static constexpr int kThemeBackground = 60;
  static constexpr int kThemeText = 61;

  COLORREF getColor(int number) const;
  // Whether the host runs a theme (off unless a test turns it on).
  bool hasTheme() const { return m_theme; }
  void setTheme(bool theme) { m_theme = theme; }
  // Paints the band of a top-level category header into the rectangle.
  void drawCategoryHeader(CDC* dc, const RECT& rect) const;
  COLORREF categoryCaptionColor() const;

 private:
  bool m_theme = false;
};

// The service of CQnSystem::instance(); null while a test takes it away.
CQnUiColorService* vxUiColorService();

namespace vx::host {

void SetUiColorServicePresent(bool present);
// The dialog library as the host starts: 96 dpi, tooltips that can be made,
// the colour service present without a theme.
void ResetUi();

}  // namespace vx::host
