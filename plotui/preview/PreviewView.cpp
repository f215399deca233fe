#include "preview/PreviewView.h"

#include <algorithm>
#include <cmath>

#include "host/command_line.h"
#include "host/resbuf.h"
#include "host/sysvars.h"
#include "mfc/dc.h"
#include "vplt/PlotEngine.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"
#include "win32/input.h"
#include "win32/timers.h"

using namespace previewview;

BEGIN_MESSAGE_MAP(CMivoPreviewView, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MBUTTONDOWN()
  ON_WM_MBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_CHAR()
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBackground = 0x606060;
constexpr COLORREF kShadow = 0x000000;
constexpr COLORREF kPaper = 0xFFFFFF;
// The paper's shadow, in page units.
constexpr int kShadowOffset = 30;

// True while a button is down in the view (pan and zoom drags draw quickly).
bool g_bButtonUp = true;

int ReadRealtimeDisplay() {
  resbuf value;
  if (vxedGetVar(L"RTDISPLAY", &value) != 5100) return 1;
  return value.resval.rint;
}

void FillRect(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  HBRUSH brush = ::CreateSolidBrush(color);
  const RECT rect{left, top, right, bottom};
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

}  // namespace

CMivoPreviewView::CMivoPreviewView(PreviewViewOwner& owner) : m_owner(owner) {}

CMivoPreviewView::~CMivoPreviewView() {
  DropCache();
  if (m_hWnd) DestroyWindow();
}

BOOL CMivoPreviewView::Create(CWnd* parent, const RECT& rect) {
  return CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, kViewId, nullptr);
}

BOOL CMivoPreviewView::AttachPrintView(VxPlPlotEngine* engine) {
  m_pEngine = engine;
  return engine && engine->previewImage().width > 0 && engine->previewImage().height > 0;
}

bool CMivoPreviewView::IsPlotAllowed() const { return m_pEngine && (m_pEngine->flags & 1u); }

void CMivoPreviewView::SetupForEngine(VxPlPlotEngine* engine) {
  m_pEngine = engine;
  CRect client;
  GetClientRect(&client);
  m_szPaper = SIZE{engine ? engine->previewImage().width : 0, engine ? engine->previewImage().height : 0};
  m_nRealtime = ReadRealtimeDisplay();
  const double width = m_szPaper.cx > 0 ? m_szPaper.cx : client.Width();
  const double height = m_szPaper.cy > 0 ? m_szPaper.cy : client.Height();
  const double ratio = std::min(client.Width() / std::max(width, 1.0), client.Height() / std::max(height, 1.0));
  m_dMaxZoom = ratio * 10.0;
  m_dMinZoom = ratio * 0.7;
}

void CMivoPreviewView::ZoomToRect(int left, int top, int right, int bottom) {
  CRect client;
  GetClientRect(&client);
  if (left == 0 && top == 0 && right == 0 && bottom == 0) {
    right = client.Width();
    bottom = client.Height();
  }
  const int width = std::max(right - left, 1);
  const int height = std::max(bottom - top, 1);
  m_dZoom = std::clamp(std::min(double(client.Width()) / width, double(client.Height()) / height), m_dMinZoom,
                       std::max(m_dMinZoom, m_dMaxZoom));
  m_dOffsetX = client.Width() / 2 - ((right + left) / 2) * m_dZoom;
  m_dOffsetY = client.Height() / 2 - ((bottom + top) / 2) * m_dZoom;
  m_szViewport = SIZE{static_cast<LONG>(m_szPaper.cx * m_dZoom), static_cast<LONG>(m_szPaper.cy * m_dZoom)};
}

void CMivoPreviewView::OnZoomFit() {
  CRect client;
  GetClientRect(&client);
  if (client.Width() < 5 || client.Height() < 5) return;
  if (m_pEngine) m_szPaper = SIZE{m_pEngine->previewImage().width, m_pEngine->previewImage().height};
  ZoomToRect(0, 0, m_szPaper.cx, m_szPaper.cy);
  m_bCacheStale = true;
  Repaint(kFull);
}

void CMivoPreviewView::Repaint(int quality) {
  m_nQuality = quality;
  Invalidate(FALSE);
  UpdateWindow();
}

void CMivoPreviewView::SelectTool(int tool) {
  m_nTool = tool;
  m_owner.RefreshCommandStates();
}

BOOL CMivoPreviewView::OnCommand(WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case kPan:
    case kZoom:
    case kZoomWindow: SelectTool(LOWORD(wParam)); return TRUE;
    case kZoomFit: OnZoomFit(); return TRUE;
    case kPlot: OnPreviewPlot(); return TRUE;
    case kClose:
    case kCloseCode: OnPreviewClose(); return TRUE;
    default: return FALSE;
  }
}

void CMivoPreviewView::OnPreviewClose() {
  // No abort callback is running when the view goes.
  m_lock.Lock();
  m_lock.Unlock();
  KillTimer(kQualityTimer);
  m_owner.EndPreviewLoop(kCloseCode);
}

void CMivoPreviewView::OnPreviewPlot() {
  if (!IsPlotAllowed()) return;
  m_lock.Lock();
  m_lock.Unlock();
  KillTimer(kQualityTimer);
  m_owner.EndPreviewLoop(kPlotCode);
}

int CMivoPreviewView::AbortDrawing(void* view) {
  if (!view) return 2;
  auto* self = static_cast<CMivoPreviewView*>(view);
  CSingleLock lock(&self->m_lock, TRUE);
  return vxedUsrBrk() ? 1 : 2;
}

void CMivoPreviewView::DropCache() {
  if (m_hCache) ::DeleteObject(m_hCache);
  m_hCache = nullptr;
}

void CMivoPreviewView::DrawPage(HDC target, int width, int height, bool quick) {
  FillRect(target, 0, 0, width, height, kBackground);
  const int left = static_cast<int>(m_dOffsetX + 0.5);
  const int top = static_cast<int>(m_dOffsetY + 0.5);
  const int right = left + static_cast<int>(m_szPaper.cx * m_dZoom);
  const int bottom = top + static_cast<int>(m_szPaper.cy * m_dZoom);
  const int shadow = std::max(1, static_cast<int>(kShadowOffset * m_dZoom));
  FillRect(target, left + shadow, top + shadow, right + shadow, bottom + shadow, kShadow);
  FillRect(target, left, top, right, bottom, kPaper);
  if (m_pEngine) m_pEngine->drawPreview(target, RECT{left, top, right, bottom}, &AbortDrawing, this, quick ? 2 : 1);
}

void CMivoPreviewView::OnPaint() {
  CPaintDC dc(this);
  if (m_bCacheStale) {
    m_bCacheStale = false;
    if (m_nQuality == kCached) m_nQuality = kFull;
  }
  CRect client;
  GetClientRect(&client);
  if (!m_pEngine || client.Width() < 5 || client.Height() < 5) return;
  HDC memory = ::CreateCompatibleDC(dc.m_hDC);
  if (m_nQuality == kCached && m_hCache) {
    HGDIOBJ previous = ::SelectObject(memory, m_hCache);
    ::BitBlt(dc.m_hDC, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    return;
  }
  const bool quick = m_nQuality == kQuick || (!g_bButtonUp && m_nRealtime == 1);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc.m_hDC, client.Width(), client.Height());
  HGDIOBJ previous = ::SelectObject(memory, bitmap);
  const bool first = m_szViewport.cx == 0 || m_szViewport.cy == 0;
  if (first) {
    if (m_pEngine) m_szPaper = SIZE{m_pEngine->previewImage().width, m_pEngine->previewImage().height};
    ZoomToRect(0, 0, m_szPaper.cx, m_szPaper.cy);
  }
  m_nQuality = kCached;
  DrawPage(memory, client.Width(), client.Height(), quick);
  ::BitBlt(dc.m_hDC, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  // A quick drawing is followed by the full one.
  DropCache();
  m_hCache = bitmap;
  if (first && quick) {
    // The first page is drawn quickly, and the full drawing follows at once.
    m_nQuality = kFull;
    Invalidate(FALSE);
  } else if (quick && g_bButtonUp && m_nRealtime == 1) {
    SetTimer(kQualityTimer, kQualityDelayMs, nullptr);
  }
}

void CMivoPreviewView::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (!m_pEngine) return;
  SetupForEngine(m_pEngine);
  DropCache();
  m_bCacheStale = true;
}

void CMivoPreviewView::OnTimer(UINT_PTR id) {
  if (id != kQualityTimer) return;
  CSingleLock lock(&m_lock, TRUE);
  KillTimer(kQualityTimer);
  // The repaint asks the abort callback, which takes the lock again.
  Repaint(kFull);
}

void CMivoPreviewView::OnLButtonDown(UINT, CPoint point) {
  g_bButtonUp = false;
  m_bButtonDown = true;
  SetCapture();
  m_ptDown = m_ptLast = point;
}

void CMivoPreviewView::OnMButtonDown(UINT, CPoint point) {
  m_nSavedTool = m_nTool;
  g_bButtonUp = false;
  m_bButtonDown = true;
  m_nTool = kPan;
  SetCapture();
  m_ptDown = m_ptLast = point;
}

void CMivoPreviewView::OnMButtonUp(UINT, CPoint point) {
  g_bButtonUp = true;
  m_bButtonDown = false;
  ReleaseCapture();
  SelectTool(m_nSavedTool);
  m_ptLast = point;
  if (m_nRealtime == 1) Repaint(kFull);
}

void CMivoPreviewView::OnMouseMove(UINT, CPoint point) {
  if (m_bButtonDown) {
    if (m_nTool == kPan) {
      m_dOffsetX += point.x - m_ptDown.x;
      m_dOffsetY += point.y - m_ptDown.y;
      m_ptDown = point;
      m_bCacheStale = true;
      Repaint(kFull);
    } else if (m_nTool == kZoom) {
      const int dy = m_ptLast.y - m_ptDown.y;
      if (dy < -2 || dy > 2) {
        const double old = m_dZoom;
        const double zoom = std::clamp(dy > 0 ? old * 0.9 : old * 1.1, m_dMinZoom, m_dMaxZoom);
        CRect client;
        GetClientRect(&client);
        // The page point under the client centre stays where it is.
        const double cx = client.Width() / 2.0, cy = client.Height() / 2.0;
        m_dOffsetX = (cx * (old - zoom) + zoom * m_dOffsetX) / old;
        m_dOffsetY = (cy * (old - zoom) + zoom * m_dOffsetY) / old;
        m_dZoom = zoom;
        m_ptDown = m_ptLast;
        m_bCacheStale = true;
        Repaint(kFull);
      }
    }
  }
  m_ptLast = point;
}

void CMivoPreviewView::OnLButtonUp(UINT, CPoint point) {
  g_bButtonUp = true;
  m_bButtonDown = false;
  ReleaseCapture();
  if (m_nTool == kZoomWindow) {
    if (point == m_ptDown) {
      m_ptLast = point;
      return;
    }
    // The window's corners in page units.
    auto page = [this](double x, double offset) { return static_cast<int>((x - offset) / m_dZoom + 0.5); };
    const int left = page(std::min(point.x, m_ptDown.x), m_dOffsetX);
    const int right = page(std::max(point.x, m_ptDown.x), m_dOffsetX);
    const int top = page(std::min(point.y, m_ptDown.y), m_dOffsetY);
    const int bottom = page(std::max(point.y, m_ptDown.y), m_dOffsetY);
    ZoomToRect(left, top, right, bottom);
    m_bCacheStale = true;
    Repaint(kFull);
    SelectTool(kZoom);
  } else if (m_nRealtime == 1) {
    Repaint(kFull);
  }
  m_ptLast = point;
}

BOOL CMivoPreviewView::OnMouseWheel(UINT, short delta, CPoint screen) {
  if (m_nTool == kPan && m_bButtonDown) return TRUE;
  CPoint point = screen;
  ScreenToClient(&point);
  const double old = m_dZoom;
  const double zoom = std::clamp(delta <= 0 ? old * 0.7 : old * 1.3, m_dMinZoom, m_dMaxZoom);
  // The page point under the cursor stays where it is.
  m_dOffsetX = (point.x * (old - zoom) + zoom * m_dOffsetX) / old;
  m_dOffsetY = (point.y * (old - zoom) + zoom * m_dOffsetY) / old;
  m_dZoom = zoom;
  m_bCacheStale = true;
  g_bButtonUp = true;
  Repaint(m_nRealtime == 1 ? kQuick : kFull);
  return TRUE;
}

void CMivoPreviewView::OnChar(UINT character, UINT, UINT) {
  if (character == 13 || character == 27 || character == 32) OnPreviewClose();
}
