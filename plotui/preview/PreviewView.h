#pragma once
// The print preview view: the preview engine's page drawn through the
// engine's preview device context into an off-screen bitmap at the current
// zoom and pan, shown turned as the page is turned, with the tools a user
// pans, zooms and zooms to a window with, fit, plot and close. It lives in
// the host's main frame while the preview's modal loop runs; Close and Plot
// end that loop with 58112 and 58116. Commands come from the host's ribbon
// in print-preview mode, the context menu and the keyboard.
#include "mfc/print_preview.h"
#include "mfc/sync.h"
#include "sdk/GeMatrix2d.h"

class MivoDC_Interface;
class PreviewDC_Interface;
class VxPlPlotEngine;
namespace vx::host {
class VxRibbonBar;
}

namespace previewview {
constexpr UINT kViewId = 59648;
constexpr UINT kBarId = 59394;
constexpr UINT kBarTemplate = 30723;
constexpr UINT kRibbonId = 59398;
constexpr UINT kContextMenu = 1964;
constexpr int kPan = 59434;
constexpr int kZoom = 59435;
constexpr int kZoomFit = 59436;
constexpr int kZoomWindow = 59437;
constexpr int kClose = 59438;
constexpr int kCloseCode = 58112;
constexpr int kPlot = 937;
constexpr int kPlotCode = 58116;
// Cursors of the tools.
constexpr int kZoomCursor = 934;
constexpr int kZoomWindowCursor = 935;
constexpr int kPanCursor = 936;
// The print view hears of the preview: (0, print view) at the start, (1,
// engine) when it is left.
constexpr UINT kPrintViewNotice = WM_USER + 1;
constexpr UINT_PTR kQualityTimer = 1;
constexpr UINT kQualityDelayMs = 300;
// Quality states: draw at full quality, draw quickly, the cache is current.
constexpr int kFull = 0;
constexpr int kQuick = 1;
constexpr int kCached = 2;
constexpr COLORREF kBackground = 0x606060;
}  // namespace previewview

class CMivoPreviewView : public CPreviewView {
  DECLARE_DYNAMIC(CMivoPreviewView)

 public:
  CMivoPreviewView();
  ~CMivoPreviewView() override;

  // The framework's print-view set-up with the engine's contexts; FALSE when
  // there is no page to show.
  BOOL AttachPrintView(CView* printView, MivoDC_Interface* printDC, VxPlPlotEngine* engine);
  // Sizes, turn and zoom limits from the page and the client (again on
  // every size change).
  void SetupForEngine(VxPlPlotEngine* engine);
  // The hidden bar the context menu's commands go through.
  void SetToolBar(CDialogBar* bar) { m_pToolBar = bar; }

  bool IsPlotAllowed() const;
  const VxPlPlotEngine* Engine() const { return m_pEngine; }
  double Zoom() const { return m_dZoom; }
  double OffsetX() const { return m_dOffsetX; }
  double OffsetY() const { return m_dOffsetY; }
  int Tool() const { return m_nTool; }
  int Quality() const { return m_nQuality; }
  double MinZoom() const { return m_dMinZoom; }
  double MaxZoom() const { return m_dMaxZoom; }
  // The window parallelogram the upright image is copied into.
  const POINT* BltPoints() const { return m_ptBlt; }
  // The printable area's offsets on the paper, in page device units.
  SIZE PrintableOffset() const { return m_szOffset; }

  // The abort callback the engine asks while drawing: 1 stop, 2 go on.
  static int AbortDrawing(void* view);

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDraw(CDC* dc) override;
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
  void PostNcDestroy() override { delete this; }

  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMButtonDown(UINT flags, CPoint point);
  afx_msg void OnMButtonUp(UINT flags, CPoint point);
  afx_msg void OnRButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint screen);
  afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTCHARS; }

  afx_msg void OnPan() { SelectTool(previewview::kPan); }
  afx_msg void OnZoom() { SelectTool(previewview::kZoom); }
  afx_msg void OnZoomWindow() { SelectTool(previewview::kZoomWindow); }
  afx_msg void OnZoomFit();
  afx_msg void OnPreviewClose();
  afx_msg void OnPreviewPlot();
  afx_msg void OnUpdatePan(CCmdUI* ui) { UpdateTool(ui, previewview::kPan); }
  afx_msg void OnUpdateZoom(CCmdUI* ui) { UpdateTool(ui, previewview::kZoom); }
  afx_msg void OnUpdateZoomWindow(CCmdUI* ui) { UpdateTool(ui, previewview::kZoomWindow); }
  afx_msg void OnUpdatePlot(CCmdUI* ui);

  void SelectTool(int tool);
  void UpdateTool(CCmdUI* ui, int tool);
  void RefreshRibbon();
  // The whole paper in the client; `FitPage` computes, OnZoomFit also
  // repaints.
  void FitPage();
  void ZoomToRect(int left, int top, int right, int bottom);
  CPoint WindowToPage(CPoint point) const;
  // The client size as the upright page sees it (swapped for 90 and 270).
  CSize TurnedClient() const;
  void Repaint(int quality);
  void DropCache();
  // Leaves the frame's preview mode; the view is destroyed on the way.
  void LeavePreview();
  void EndPreview(int code);

  int m_nTool = previewview::kZoom;
  int m_nToolCursorId = previewview::kZoomCursor;
  HCURSOR m_hToolCursor = nullptr;
  int m_nSavedTool = previewview::kZoom;
  POINT m_ptDown{0, 0};
  POINT m_ptLast{0, 0};
  vx::host::VxRibbonBar* m_pRibbon = nullptr;
  VxPlPlotEngine* m_pEngine = nullptr;
  HBITMAP m_hCacheBitmap = nullptr;
  int m_nRealtime = 1;
  double m_dMinZoom = 0.0;
  double m_dMaxZoom = 0.0;
  PreviewDC_Interface* m_previewDC = nullptr;
  MivoDC_Interface* m_printDC = nullptr;
  int m_bPrintViewAttached = 0;
  POINT m_ptOrigin{0, 0};
  SIZE m_szPrintable{0, 0};
  SIZE m_szViewport{0, 0};
  SIZE m_szPaper{0, 0};
  // The abort callback, the quality timer and the stop before leaving;
  // recursive, as a repaint inside the timer asks the abort callback again.
  CCriticalSection m_lock;
  int m_nQuality = previewview::kQuick;
  int m_bCacheStale = 0;
  OdGeMatrix2d m_mxView;
  POINT m_ptBlt[4]{};
  double m_dZoom = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
  SIZE m_szOffset{0, 0};
  SIZE m_szMarginRB{0, 0};
  CDialogBar* m_pToolBar = nullptr;

  DECLARE_MESSAGE_MAP()
};
