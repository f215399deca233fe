#pragma once
// CPaperPreviewControl: the small picture of the Page Setup dialog that shows,
// to scale, the paper of the dialog's working record, its printable area,
// the part of the paper the plot covers, red marks on the sides where the
// plot runs past the printable area, and the paper's width and height as two
// dimension lines. It reads the record and never writes it.
//
// The dialog subclasses its static (control 622) with it and points it at
// the PlotLayout part of its working record before the first Refresh.
#include "frame/PlotLayout.h"
#include "mfc/controls_basic.h"
#include "mfc/cstring.h"
#include "mfc/dc.h"

class CPaperPreviewControl : public CStatic {
  DECLARE_DYNAMIC(CPaperPreviewControl)

 public:
  // Where the picture's parts lie for a record and a client size, in client
  // pixels. valid is false (and nothing but the background is drawn) for a
  // paper without a positive width and height.
  struct Geometry {
    bool valid = false;
    CRect paper;
    CRect printable;
    // False when there is no plot area to show: the scale has a zero
    // denominator or the plot size is not a finite number.
    bool hasPlot = false;
    CRect plot;
    // The plot in millimetres from the top-left corner of the printable area.
    double left = 0, right = 0, top = 0, bottom = 0;
    double printableWidth = 0, printableHeight = 0;
    bool markLeft = false, markRight = false, markTop = false, markBottom = false;
  };

  static constexpr COLORREF kMarkColor = RGB(255, 0, 0);
  static constexpr int kMargin = 30;   // client pixels kept for the dimension lines
  static constexpr int kOffset = 5;    // the paper's distance from the top-left corner

  CPaperPreviewControl() = default;
  ~CPaperPreviewControl() override = default;
  CPaperPreviewControl(const CPaperPreviewControl&) = delete;
  CPaperPreviewControl& operator=(const CPaperPreviewControl&) = delete;

  // Not owned; null until the dialog sets it.
  void SetPlotLayout(const PlotLayout* record) { m_pPlotLayout = record; }
  const PlotLayout* GetPlotLayout() const { return m_pPlotLayout; }
  void SetColors(COLORREF background, COLORREF line) {
    m_clrBackground = background;
    m_clrLine = line;
  }

  // Takes the record's paper unit for the labels and repaints with erasing.
  void Refresh();
  // "Paper size ... Valid area ..." with the explanation; empty without a
  // record.
  CString GetToolTipText() const;

  static Geometry Compute(const PlotLayout& record, int clientWidth, int clientHeight);
  // The dimension label of a length in millimetres for a paper unit.
  static CString FormatLength(double millimetres, int paperUnit);

  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnPaint();
  void DrawPaper(CDC& dc);

  const PlotLayout* m_pPlotLayout = nullptr;
  COLORREF m_clrBackground = RGB(0, 0, 0);
  COLORREF m_clrLine = RGB(255, 255, 255);
  int m_nPaperUnit = 0;

  DECLARE_MESSAGE_MAP()
};
