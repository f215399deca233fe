#pragma once
// The print preview view: the preview engine's page drawn into an
// off-screen bitmap at the current zoom and pan, with the tools a user pans,
// zooms and zooms to a window with, fit, plot and close. Close and Plot end
// the preview's modal loop with 58112 and 58116.
#include "mfc/sync.h"
#include "mfc/wnd.h"

class VxPlPlotEngine;

namespace previewview {
constexpr UINT kViewId = 59648;
constexpr int kPan = 59434;
constexpr int kZoom = 59435;
constexpr int kZoomFit = 59436;
constexpr int kZoomWindow = 59437;
constexpr int kClose = 59438;
constexpr int kCloseCode = 58112;
constexpr int kPlot = 937;
constexpr int kPlotCode = 58116;
constexpr UINT_PTR kQualityTimer = 1;
constexpr UINT kQualityDelayMs = 300;
// Quality states: draw at full quality, draw quickly, the cache is current.
constexpr int kFull = 0;
constexpr int kQuick = 1;
constexpr int kCached = 2;
}  // namespace previewview

// The window that holds the view: it runs the modal loop and shows the
// command states.
class PreviewViewOwner {
 public:
  virtual ~PreviewViewOwner() = default;
  virtual void EndPreviewLoop(int code) = 0;
  virtual void RefreshCommandStates() = 0;
};

class CMivoPreviewView : public CWnd {
 public:
  explicit CMivoPreviewView(PreviewViewOwner& owner);
  ~CMivoPreviewView() override;

  BOOL Create(CWnd* parent, const RECT& rect);
  // The engine whose page is shown; FALSE without a page.
  BOOL AttachPrintView(VxPlPlotEngine* engine);
  // Sizes and zoom limits from the page and the client (again on every size).
  void SetupForEngine(VxPlPlotEngine* engine);
  // Enabled and checked states of the commands, for the preview's bar.
  bool IsToolChecked(int id) const { return m_nTool == id; }
  bool IsPlotAllowed() const;

  const VxPlPlotEngine* Engine() const { return m_pEngine; }
  double Zoom() const { return m_dZoom; }
  double OffsetX() const { return m_dOffsetX; }
  double OffsetY() const { return m_dOffsetY; }
  int Tool() const { return m_nTool; }
  int Quality() const { return m_nQuality; }
  double MinZoom() const { return m_dMinZoom; }
  double MaxZoom() const { return m_dMaxZoom; }

  // The abort callback the engine asks while drawing: 1 stop, 2 go on.
  static int AbortDrawing(void* view);

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMButtonDown(UINT flags, CPoint point);
  afx_msg void OnMButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint screen);
  afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode() { return DLGC_WANTCHARS; }

  void SelectTool(int tool);
  void ZoomToRect(int left, int top, int right, int bottom);
  void OnZoomFit();
  void OnPreviewClose();
  void OnPreviewPlot();
  void Repaint(int quality);
  void DrawPage(HDC target, int width, int height, bool quick);
  void DropCache();

  PreviewViewOwner& m_owner;
  VxPlPlotEngine* m_pEngine = nullptr;
  int m_nTool = previewview::kZoom;
  int m_nSavedTool = previewview::kZoom;
  POINT m_ptDown{0, 0};
  POINT m_ptLast{0, 0};
  bool m_bButtonDown = false;
  int m_nRealtime = 1;
  double m_dMinZoom = 0.0;
  double m_dMaxZoom = 0.0;
  SIZE m_szPaper{0, 0};
  SIZE m_szViewport{0, 0};
  // The abort callback, the quality timer and the close path; recursive, as
  // a repaint inside the timer asks the abort callback again.
  CCriticalSection m_lock;
  int m_nQuality = previewview::kQuick;
  bool m_bCacheStale = false;
  HBITMAP m_hCache = nullptr;
  double m_dZoom = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;

  DECLARE_MESSAGE_MAP()
};
