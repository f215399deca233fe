/*
 * Draws a plot page into an off-screen bitmap and copies it, turned, into the window.
 * AttachPrintView takes the engine's contexts and SetupForEngine derives the turn, paper sizes and
 * zoom limits. The mouse handlers then change the zoom and offsets, mark the cache stale and call
 * Repaint, upon which OnDraw has the engine draw again; a plain repaint reuses the bitmap. A page
 * unit u lies at u * m_dZoom + offset in the upright image, and m_mxView takes window points to
 * that image. Close and Plot both end in EndPreview, which destroys the view and then stops the
 * frame's modal loop.
 */
#include "preview/PreviewView.h"

#include <algorithm>
#include <cmath>

#include "frame/PlotUiResource.h"
#include "host/colors.h"
#include "host/command_line.h"
#include "host/main_frame.h"
#include "host/resbuf.h"
#include "host/result_codes.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "vplt/PlotEngine.h"
#include "win32/cursors.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"
#include "win32/input.h"
#include "win32/timers.h"

using namespace previewview;

// The map accepts 58112 as a command besides 59438: showPreviewWindow sends the exit code itself
// when the loop ends while the view is still there.
IMPLEMENT_DYNAMIC(CMivoPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CMivoPreviewView, CPreviewView)
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MBUTTONDOWN()
  ON_WM_MBUTTONUP()
  ON_WM_RBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_CHAR()
  ON_WM_GETDLGCODE()
  ON_COMMAND(kPan, &CMivoPreviewView::OnPan)
  ON_COMMAND(kZoom, &CMivoPreviewView::OnZoom)
  ON_COMMAND(kZoomWindow, &CMivoPreviewView::OnZoomWindow)
  ON_COMMAND(kZoomFit, &CMivoPreviewView::OnZoomFit)
  ON_COMMAND(kClose, &CMivoPreviewView::OnPreviewClose)
  ON_COMMAND(kCloseCode, &CMivoPreviewView::OnPreviewClose)
  ON_COMMAND(kPlot, &CMivoPreviewView::OnPreviewPlot)
  ON_UPDATE_COMMAND_UI(kPan, &CMivoPreviewView::OnUpdatePan)
  ON_UPDATE_COMMAND_UI(kZoom, &CMivoPreviewView::OnUpdateZoom)
  ON_UPDATE_COMMAND_UI(kZoomWindow, &CMivoPreviewView::OnUpdateZoomWindow)
  ON_UPDATE_COMMAND_UI(kPlot, &CMivoPreviewView::OnUpdatePlot)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kShadow = 0x000000;
constexpr COLORREF kDefaultPaper = 0xFFFFFF;
// The paper's shadow, in page device units.
constexpr int kShadowOffset = 30;
// Capability indexes of the engine's contexts.
constexpr int kHorzRes = 8, kVertRes = 10, kLogPixelsX = 88, kLogPixelsY = 90;
// These equal the PHYSICALWIDTH group of the Windows GetDeviceCaps indexes: the full paper size
// and the printable area's distance from the paper's corner.
constexpr int kPhysicalWidth = 110, kPhysicalHeight = 111, kPhysicalOffsetX = 112, kPhysicalOffsetY = 113;

// False between a button press in the view and its release.
bool g_bButtonUp = true;
// The ribbon's command states were refreshed after the view was made.
bool g_bRibbonRefreshed = false;
// Refreshing the ribbon asks the command states, which refresh it again.
bool g_bRefreshing = false;

CQnUiServices* UiServices() {
  CQnSystemServices* services = CQnSystem::instance()->systemServices();
  return services ? services->uiServices() : nullptr;
}

int ReadRealtimeDisplay() {
  resbuf value;
  // An unreadable variable counts as 1, the value that turns on quick drawing during drags and
  // wheel steps.
  if (vxedGetVar(L"RTDISPLAY", &value) != VXRT_NORM) return 1;
  return value.resval.rint;
}

COLORREF PaperColor() {
  VxColorSettings colors;
  if (vxedGetCurrentColors(&colors) != VXRT_NORM) return kDefaultPaper;
  // The mask clears the top byte, which in a COLORREF would make GDI read the value as a palette
  // reference and not as plain RGB.
  return colors.values[kVxPaperColorIndex] & 0xFFFFFF;
}

// Coordinates are logical units of dc, so the same call fills pixels before OnDraw sets its
// mapping and page units after it.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  HBRUSH brush = ::CreateSolidBrush(color);
  const RECT rect{left, top, right, bottom};
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

// The code travels inside the request, which serves as both the input and the output buffer of the
// call.
int Escape(PreviewDC_Interface* dc, int32_t code, void* data) {
  PreviewEscapeRequest request;
  request.code = code;
  request.data = data;
  return dc->escape(0, sizeof request, &request, sizeof request, &request);
}

int ToolCursor(int tool) {
  return tool == kPan ? kPanCursor : tool == kZoomWindow ? kZoomWindowCursor : kZoomCursor;
}

}  // namespace

// Paired with the destructor, so a view deleted because its window or bar could not be made also
// switches the preview state off again.
CMivoPreviewView::CMivoPreviewView() {
  if (CQnUiServices* ui = UiServices()) ui->setPreviewActive(1);
}

CMivoPreviewView::~CMivoPreviewView() {
  KillTimer(kQualityTimer);
  if (m_pRibbon && ::IsWindow(m_pRibbon->m_hWnd)) m_pRibbon->SetPrintPreviewMode(false);
  DropCache();
  if (m_hToolCursor) ::DestroyCursor(m_hToolCursor);
  if (CQnUiServices* ui = UiServices()) ui->setPreviewActive(0);
}

BOOL CMivoPreviewView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CPreviewView::PreCreateWindow(cs)) return FALSE;
  cs.style |= 0x1080;
  return TRUE;
}

int CMivoPreviewView::OnCreate(LPCREATESTRUCT) {
  SetFocus();
  if (CFrameWnd* frame = GetParentFrame())
    m_pRibbon = dynamic_cast<vx::host::VxRibbonBar*>(CWnd::FromHandlePermanent(::GetDlgItem(frame->m_hWnd, kRibbonId)));
  if (m_pRibbon) {
    m_pRibbon->SetPrintPreviewMode(true);
    // The flag is shared by all views and outlives them; without this reset a second preview would
    // not refresh the ribbon on its first activation.
    g_bRibbonRefreshed = false;
  }
  return static_cast<int>(Default());
}

// Activation and deactivation are treated alike, and the base class is not called.
void CMivoPreviewView::OnActivateView(BOOL, CView*, CView*) {
  if (g_bRibbonRefreshed) return;
  g_bRibbonRefreshed = true;
  RefreshRibbon();
}

BOOL CMivoPreviewView::AttachPrintView(CView* printView, MivoDC_Interface* printDC, VxPlPlotEngine* engine) {
  m_pPrintView = printView;
  m_bPrintViewAttached = 1;
  m_pEngine = engine;
  delete m_pPreviewInfo;
  m_pPreviewInfo = new CPrintInfo;
  m_pPreviewInfo->m_pPD->m_nIDHelp = 0x7009;
  m_pPreviewInfo->m_pPD->m_pd.Flags = (m_pPreviewInfo->m_pPD->m_pd.Flags | PD_PRINTSETUP) & ~PD_RETURNDC;
  m_pPreviewInfo->m_bPreview = TRUE;
  m_printDC = printDC;
  m_previewDC = engine ? &engine->previewDC : nullptr;
  // The members above are set even when this fails, because the caller then closes the view and
  // LeavePreview works from them, checking each context for null.
  if (!m_printDC || !m_previewDC) return FALSE;
  m_previewDC->beginPreview();
  m_printDC->setPreview(true);
  if (CDC* window = GetDC()) {
    m_previewDC->bindDC(window->m_hDC, true);
    m_previewDC->applyDC();
    ReleaseDC(window);
  }
  m_sizePrinterPPI = SIZE{m_printDC->getDeviceCaps(kLogPixelsX), m_printDC->getDeviceCaps(kLogPixelsY)};
  m_nPages = 1;
  m_nZoomOutPages = 1;
  SetScrollSizes(MM_TEXT, SIZE{1, 1});
  // A new CPrintInfo runs from page 1 to 0xFFFF, so the range is 0xFFFF, the test against 0x8000
  // fails, and the view gets no vertical scrolling and a scroll maximum of 0.
  const UINT range = m_pPreviewInfo->GetMaxPage() - m_pPreviewInfo->GetMinPage() + 1;
  m_bVerticalScroll = m_pPreviewInfo->GetMaxPage() < 0x8000 && range < 0x8000;
  m_nScrollMax = m_bVerticalScroll ? static_cast<int>(range) : 0;
  m_nCurrentPage = m_pPreviewInfo->m_nCurPage;
  // A page the engine could not draw leaves nothing to show.
  return m_previewDC->getDeviceCaps(kPhysicalWidth) > 0 && m_previewDC->getDeviceCaps(kPhysicalHeight) > 0;
}

// Bit 0 of the engine's flags decides. With no engine attached, Plot stays disabled.
bool CMivoPreviewView::IsPlotAllowed() const { return m_pEngine && (m_pEngine->flags & 1u); }

CSize CMivoPreviewView::TurnedClient() const {
  CRect client;
  GetClientRect(&client);
  const int rotation = m_pEngine ? m_pEngine->pageRotation : 0;
  // A client of 800 x 600 with the page turned by 90 counts as 600 x 800.
  return rotation == 90 || rotation == 270 ? CSize(client.Height(), client.Width())
                                           : CSize(client.Width(), client.Height());
}

void CMivoPreviewView::SetupForEngine(VxPlPlotEngine* engine) {
  m_pEngine = engine;
  const CSize size = TurnedClient();
  const double W = size.cx, H = size.cy;
  // The window turned for the page: m_mxView takes window points to the
  // upright image.
  OdGeMatrix2d system;
  // Each system maps the upright image to the window. For 90 and an 800 x 600 client, W is 600 and
  // image point (u, v) lands at (v, 600 - u), so the image's origin is at the window's lower left.
  // The inverse takes window point (100, 200) to (400, 100). Any other angle keeps the identity.
  switch (engine ? engine->pageRotation : 0) {
    case 90: system.setCoordSystem(OdGePoint2d(0, W), OdGeVector2d(0, -1), OdGeVector2d(1, 0)); break;
    case 180: system.setCoordSystem(OdGePoint2d(W, H), OdGeVector2d(-1, 0), OdGeVector2d(0, -1)); break;
    case 270: system.setCoordSystem(OdGePoint2d(H, 0), OdGeVector2d(0, 1), OdGeVector2d(-1, 0)); break;
    default: break;
  }
  m_mxView = system.inverse();
  if (m_previewDC) {
    m_szPaper = SIZE{m_previewDC->getDeviceCaps(kPhysicalWidth), m_previewDC->getDeviceCaps(kPhysicalHeight)};
    m_szPrintable = SIZE{m_previewDC->getDeviceCaps(kHorzRes), m_previewDC->getDeviceCaps(kVertRes)};
    m_szOffset = SIZE{m_previewDC->getDeviceCaps(kPhysicalOffsetX), m_previewDC->getDeviceCaps(kPhysicalOffsetY)};
    m_szMarginRB = SIZE{m_szPaper.cx - m_szPrintable.cx - m_szOffset.cx, m_szPaper.cy - m_szPrintable.cy - m_szOffset.cy};
  }
  m_nRealtime = ReadRealtimeDisplay();
  // The upright image's corners in the window.
  const OdGeMatrix2d toWindow = m_mxView.inverse();
  // PlgBlt takes upper left, upper right and lower left, in that order, and works out the fourth
  // corner itself, so the first three entries must not be reordered.
  const OdGePoint2d corners[4] = {{0, 0}, {W, 0}, {0, H}, {W, H}};
  for (int i = 0; i < 4; ++i) {
    const OdGePoint2d p = toWindow * corners[i];
    m_ptBlt[i] = POINT{static_cast<LONG>(std::floor(p.x + 0.5)), static_cast<LONG>(std::floor(p.y + 0.5))};
  }
  const double width = m_szPaper.cx > 0 ? m_szPaper.cx : W;
  const double height = m_szPaper.cy > 0 ? m_szPaper.cy : H;
  // At this ratio the whole paper just fits. Paper of 1100 x 850 in a client of 880 x 765 gives
  // min(0.8, 0.9) = 0.8, hence limits of 0.56 and 8. Without a paper size the client stands in for
  // it and the ratio is 1.
  const double ratio = std::min(W / std::max(width, 1.0), H / std::max(height, 1.0));
  m_dMaxZoom = ratio * 10.0;
  m_dMinZoom = ratio * 0.7;
}

// The rectangle is in page device units, whose origin is the printable
// area's corner.
void CMivoPreviewView::ZoomToRect(int left, int top, int right, int bottom) {
  const CSize size = TurnedClient();
  // Four zeros stand for the client itself; FitPage passes them while no paper size is known.
  if (left == 0 && top == 0 && right == 0 && bottom == 0) {
    right = size.cx;
    bottom = size.cy;
  }
  const int width = std::max(right - left, 1);
  const int height = std::max(bottom - top, 1);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  m_dZoom = std::clamp(std::min(double(size.cx) / width, double(size.cy) / height), m_dMinZoom,
                       std::max(m_dMinZoom, m_dMaxZoom));
  // Puts the rectangle's centre on the client's centre. For 100..500 across a client 800 wide at
  // zoom 2, the offset is 400 - 300 * 2 = -200, so unit 100 lands at 0 and unit 500 at 800.
  m_dOffsetX = size.cx / 2 - ((right + left) / 2) * m_dZoom;
  m_dOffsetY = size.cy / 2 - ((bottom + top) / 2) * m_dZoom;
  // OnDraw reads a zero viewport as a page that has not been fitted yet.
  m_szViewport = SIZE{static_cast<LONG>(m_szPrintable.cx * m_dZoom), static_cast<LONG>(m_szPrintable.cy * m_dZoom)};
}

void CMivoPreviewView::FitPage() {
  if (m_previewDC)
    m_szPaper = SIZE{m_previewDC->getDeviceCaps(kPhysicalWidth), m_previewDC->getDeviceCaps(kPhysicalHeight)};
  // The whole paper, whose corner lies before the printable area's.
  ZoomToRect(-m_szOffset.cx, -m_szOffset.cy, m_szPaper.cx - m_szOffset.cx, m_szPaper.cy - m_szOffset.cy);
}

void CMivoPreviewView::OnZoomFit() {
  const CSize size = TurnedClient();
  // OnDraw refuses clients below the same limit, so there would be nothing to fit for.
  if (size.cx < 5 || size.cy < 5) return;
  FitPage();
  m_bCacheStale = 1;
  Repaint(kFull);
}

CPoint CMivoPreviewView::WindowToPage(CPoint point) const {
  // The result is in pixels of the upright image. Zoom and offset are not taken out here; a caller
  // that needs page units does that itself, as OnLButtonUp does.
  const OdGePoint2d p = m_mxView * OdGePoint2d(point.x, point.y);
  return CPoint(static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5)));
}

void CMivoPreviewView::Repaint(int quality) {
  m_nQuality = quality;
  Invalidate(FALSE);
  // Paints before returning, so OnDraw runs with the quality just set and not with that of a later
  // call.
  UpdateWindow();
}

void CMivoPreviewView::RefreshRibbon() {
  if (g_bRefreshing || !m_pRibbon || !::IsWindow(m_pRibbon->m_hWnd)) return;
  g_bRefreshing = true;
  m_pRibbon->RefreshCommandStates();
  g_bRefreshing = false;
}

void CMivoPreviewView::SelectTool(int tool) {
  if (m_hToolCursor) ::DestroyCursor(m_hToolCursor);
  // A null handle makes the next OnSetCursor load the cursor for the new id.
  m_hToolCursor = nullptr;
  m_nTool = tool;
  m_nToolCursorId = ToolCursor(tool);
  RefreshRibbon();
}

void CMivoPreviewView::UpdateTool(CCmdUI* ui, int tool) {
  ui->SetCheck(m_nTool == tool ? 1 : 0);
  RefreshRibbon();
}

void CMivoPreviewView::OnUpdatePlot(CCmdUI* ui) {
  ui->Enable(IsPlotAllowed());
  RefreshRibbon();
}

void CMivoPreviewView::LeavePreview() {
  // DestroyWindow deletes this object through PostNcDestroy, so what is needed afterwards is
  // copied to locals first; no member may be used below that call.
  CFrameWnd* frame = GetParentFrame();
  CView* printView = m_pPrintView;
  VxPlPlotEngine* engine = m_pEngine;
  if (frame) {
    frame->OnSetPreviewMode(FALSE, m_pPreviewState);
    // The former view becomes active before this one is destroyed, so the frame does not keep a
    // deleted view as its active one.
    frame->SetActiveView(m_pPreviewState ? m_pPreviewState->pViewActiveOld : nullptr);
  }
  if (m_printDC) m_printDC->setPreview(false);
  if (printView && ::IsWindow(printView->m_hWnd))
    printView->SendMessage(kPrintViewNotice, 1, reinterpret_cast<LPARAM>(engine));
  // The window goes, and this object with it.
  DestroyWindow();
  if (frame) {
    frame->RecalcLayout();
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    frame->UpdateWindow();
  }
}

void CMivoPreviewView::EndPreview(int code) {
  // No abort callback is running when the view goes.
  m_lock.Lock();
  m_lock.Unlock();
  KillTimer(kQualityTimer);
  if (m_pToolBar && ::IsWindow(m_pToolBar->m_hWnd)) m_pToolBar->DestroyWindow();
  m_pToolBar = nullptr;
  // Fetched while the view still has a parent. The loop is ended last, so showPreviewWindow
  // resumes with the view already gone.
  CFrameWnd* frame = GetParentFrame();
  LeavePreview();
  if (frame) frame->EndModalLoop(code);
}

void CMivoPreviewView::OnPreviewClose() { EndPreview(kCloseCode); }

void CMivoPreviewView::OnPreviewPlot() {
  // Asked again here because the command can arrive by a way other than the disabled button or
  // menu entry.
  if (IsPlotAllowed()) EndPreview(kPlotCode);
}

int CMivoPreviewView::AbortDrawing(void* view) {
  if (!view) return 2;
  // The engine is given a plain function pointer, so the view comes back through the request's
  // context.
  auto* self = static_cast<CMivoPreviewView*>(view);
  CSingleLock lock(&self->m_lock, TRUE);
  return vxedUsrBrk() ? 1 : 2;
}

void CMivoPreviewView::DropCache() {
  if (m_hCacheBitmap) ::DeleteObject(m_hCacheBitmap);
  m_hCacheBitmap = nullptr;
}

void CMivoPreviewView::OnDraw(CDC* dc) {
  // A stale cache turns kCached into a full drawing but leaves kQuick alone, so a wheel step still
  // gets its quick one.
  if (m_bCacheStale) {
    m_bCacheStale = 0;
    if (m_nQuality == kCached) m_nQuality = kFull;
  }
  // Taken now because m_nQuality becomes kCached further down, before the engine draws.
  const int64_t quality = m_nQuality == kQuick ? 2 : 1;
  if (!m_pPrintView || !m_previewDC) return;
  if (m_bPrintViewAttached && m_printDC && m_printDC->prepareDraw(dc, nullptr) == 0) return;
  CRect update;
  dc->GetClipBox(&update);
  const CSize size = TurnedClient();
  // m_nQuality is not changed on this way out, so a drawing still owed is made by the next paint
  // that is large enough.
  if (update.Width() <= 1 || update.Height() <= 1 || size.cx < 5 || size.cy < 5) return;
  HDC memory = ::CreateCompatibleDC(dc->m_hDC);
  HBITMAP fresh = nullptr;
  HGDIOBJ previous = nullptr;
  const bool first = m_szViewport.cx == 0 || m_szViewport.cy == 0;
  bool quick = quality == 2;
  if (m_nQuality == kCached && m_hCacheBitmap) {
    previous = ::SelectObject(memory, m_hCacheBitmap);
    m_previewDC->bindDC(memory, true);
    m_previewDC->applyDC();
  } else {
    // Made compatible with the window's context: a new memory context holds a monochrome bitmap
    // and would yield another one.
    fresh = ::CreateCompatibleBitmap(dc->m_hDC, size.cx, size.cy);
    previous = ::SelectObject(memory, fresh);
    m_nQuality = kCached;
    if (first) FitPage();
    Fill(memory, 0, 0, size.cx, size.cy, kBackground);
    ::IntersectClipRect(memory, 0, 0, size.cx, size.cy);
    ::SetMapMode(memory, MM_ANISOTROPIC);
    // The mapping set here turns page units into pixels. With zoom 0.5 and offset 20, unit 200
    // falls on pixel 120.
    m_ptOrigin = POINT{static_cast<LONG>(m_dOffsetX + 0.5), static_cast<LONG>(m_dOffsetY + 0.5)};
    ::SetViewportOrgEx(memory, m_ptOrigin.x, m_ptOrigin.y, nullptr);
    ::SetViewportExtEx(memory, static_cast<int>(m_szPrintable.cx * m_dZoom), static_cast<int>(m_szPrintable.cy * m_dZoom),
                       nullptr);
    ::SetWindowOrgEx(memory, 0, 0, nullptr);
    ::SetWindowExtEx(memory, std::max<LONG>(m_szPrintable.cx, 1), std::max<LONG>(m_szPrintable.cy, 1), nullptr);
    // The shadow goes first and the paper covers most of it, leaving a strip of 30 units at the
    // right and bottom. Paper 1100 wide with a printable offset of 40 spans -40..1060, its shadow
    // -10..1090.
    Fill(memory, kShadowOffset - m_szOffset.cx, kShadowOffset - m_szOffset.cy,
         kShadowOffset - m_szOffset.cx + m_szPaper.cx, kShadowOffset - m_szOffset.cy + m_szPaper.cy, kShadow);
    Fill(memory, -m_szOffset.cx, -m_szOffset.cy, m_szPaper.cx - m_szOffset.cx, m_szPaper.cy - m_szOffset.cy,
         PaperColor());
    Escape(m_previewDC, vx::vplt::kEscapeSetTarget, memory);
    RECT clip{};
    ::GetClipBox(memory, &clip);
    // The clip box is in page units by now, so the engine is given just the visible part of the
    // printable area. At zoom 2 and offset -200, a client 800 wide shows units 100..500.
    RECT area{std::max<LONG>(0, clip.left), std::max<LONG>(0, clip.top), std::min<LONG>(m_szPrintable.cx, clip.right),
              std::min<LONG>(m_szPrintable.cy, clip.bottom)};
    Escape(m_previewDC, vx::vplt::kEscapeSetRect, &area);
    // A pan or zoom drag in progress draws quickly too.
    quick = quick || (!g_bButtonUp && m_nRealtime == 1);
    PreviewDrawRequest request;
    request.abort = &AbortDrawing;
    request.context = this;
    request.quality = quick ? 2 : 1;
    Escape(m_previewDC, vx::vplt::kEscapeDraw, &request);
    // The copy below reads the bitmap's own pixels.
    ::SetMapMode(memory, MM_TEXT);
    ::SetViewportOrgEx(memory, 0, 0, nullptr);
    ::SetWindowOrgEx(memory, 0, 0, nullptr);
  }
  ::PlgBlt(dc->m_hDC, m_ptBlt, memory, 0, 0, size.cx, size.cy, nullptr, 0, 0);
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
  // The cached bitmap was merely copied, so it stays in place.
  if (!fresh) return;
  DropCache();
  m_hCacheBitmap = fresh;
  if (first && quick) {
    // The first page is drawn quickly, and the full drawing follows at once.
    m_nQuality = kFull;
    Invalidate(FALSE);
  }
}

void CMivoPreviewView::OnSize(UINT type, int cx, int cy) {
  CPreviewView::OnSize(type, cx, cy);
  // The first size message comes while the window is being created, before AttachPrintView has set
  // the engine.
  if (!m_pEngine) return;
  SetupForEngine(m_pEngine);
  DropCache();
  const CSize size = TurnedClient();
  if (size.cx > 0 && size.cy > 0) {
    CClientDC dc(this);
    m_hCacheBitmap = ::CreateCompatibleBitmap(dc.m_hDC, size.cx, size.cy);
  }
  // The new bitmap has no page in it yet; the mark makes OnDraw replace it and not show it as
  // current.
  m_bCacheStale = 1;
}

void CMivoPreviewView::OnTimer(UINT_PTR id) {
  if (id != kQualityTimer) return;
  CSingleLock lock(&m_lock, TRUE);
  if (m_nQuality == kQuick) m_nQuality = kFull;
  // A window timer repeats until it is killed, and one full drawing is enough.
  KillTimer(kQualityTimer);
  // The repaint asks the abort callback, which takes the lock again.
  Repaint(kFull);
}

BOOL CMivoPreviewView::OnSetCursor(CWnd*, UINT hitTest, UINT) {
  if (hitTest != HTCLIENT) return static_cast<BOOL>(Default());
  if (!m_hToolCursor)
    m_hToolCursor = ::LoadCursorW(GetPlotUiResourceModule(), MAKEINTRESOURCEW(m_nToolCursorId));
  if (!m_hToolCursor) return static_cast<BOOL>(Default());
  ::SetCursor(m_hToolCursor);
  return TRUE;
}

void CMivoPreviewView::OnLButtonDown(UINT, CPoint point) {
  g_bButtonUp = false;
  // With the mouse captured, a release outside the window still reaches OnLButtonUp, which sets
  // g_bButtonUp again.
  SetCapture();
  m_ptDown = m_ptLast = point;
}

void CMivoPreviewView::OnMButtonDown(UINT, CPoint point) {
  m_nSavedTool = m_nTool;
  g_bButtonUp = false;
  SelectTool(kPan);
  // Windows sends no WM_SETCURSOR while the mouse is captured, so the pan cursor is set by hand
  // before SetCapture.
  OnSetCursor(this, HTCLIENT, WM_MBUTTONDOWN);
  SetCapture();
  m_ptDown = m_ptLast = point;
}

void CMivoPreviewView::OnMButtonUp(UINT, CPoint point) {
  g_bButtonUp = true;
  ReleaseCapture();
  // Tool numbers are command ids, so this restores the saved tool through its handler. It is
  // posted, not sent: m_nTool is still kPan for the test below.
  PostMessage(WM_COMMAND, static_cast<WPARAM>(m_nSavedTool), 0);
  m_ptLast = point;
  if (m_nTool == kPan && m_nRealtime == 1) Repaint(kFull);
}

void CMivoPreviewView::OnMouseMove(UINT flags, CPoint point) {
  SetFocus();
  const bool left = (flags & MK_LBUTTON) != 0, middle = (flags & MK_MBUTTON) != 0;
  if (m_nTool == kPan && (left || middle) && !g_bButtonUp) {
    // Both points are turned before they are subtracted, so the page follows the mouse at any
    // rotation.
    const CPoint now = WindowToPage(point), before = WindowToPage(m_ptDown);
    m_dOffsetX += now.x - before.x;
    m_dOffsetY += now.y - before.y;
    // The start point moves along, so each message adds just its own step.
    m_ptDown = point;
    m_bCacheStale = 1;
    Repaint(kFull);
  } else if (m_nTool == kZoom && left && !g_bButtonUp) {
    // m_ptLast is still the point of the previous message. Downward movement of more than 2 pixels
    // shrinks by 0.9, upward movement enlarges by 1.1.
    const int dy = m_ptLast.y - m_ptDown.y;
    if (dy < -2 || dy > 2) {
      const double old = m_dZoom;
      const double zoom = std::clamp(dy > 0 ? old * 0.9 : old * 1.1, m_dMinZoom, m_dMaxZoom);
      // The page point under the client centre stays where it is.
      const CSize size = TurnedClient();
      const double cx = size.cx / 2.0, cy = size.cy / 2.0;
      // With centre 400, offset 100 and zoom going from 1 to 1.1, the new offset is 400 * -0.1 +
      // 110 = 70; page unit 300 was at 400 and still is.
      m_dOffsetX = (cx * (old - zoom) + zoom * m_dOffsetX) / old;
      m_dOffsetY = (cy * (old - zoom) + zoom * m_dOffsetY) / old;
      m_dZoom = zoom;
      m_ptDown = m_ptLast;
      m_bCacheStale = 1;
      Repaint(kFull);
    }
  } else if (m_nTool == kZoomWindow && left && !g_bButtonUp) {
    CClientDC dc(this);
    auto band = [this](POINT corner) {
      return CRect(std::min(m_ptDown.x, corner.x), std::min(m_ptDown.y, corner.y), std::max(m_ptDown.x, corner.x),
                   std::max(m_ptDown.y, corner.y));
    };
    // DrawFocusRect inverts pixels, so drawing the last band again removes it. On the first move
    // both points are equal and there is no band to remove.
    if (m_ptLast.x != m_ptDown.x || m_ptLast.y != m_ptDown.y) {
      const CRect erase = band(m_ptLast);
      ::DrawFocusRect(dc.m_hDC, &erase);
    }
    const CRect draw = band(point);
    ::DrawFocusRect(dc.m_hDC, &draw);
  }
  m_ptLast = point;
}

void CMivoPreviewView::OnLButtonUp(UINT, CPoint point) {
  g_bButtonUp = true;
  ReleaseCapture();
  if (m_nTool == kZoomWindow) {
    // A click without a drag spans no rectangle: zoom and tool stay as they are.
    if (point == CPoint(m_ptDown)) {
      m_ptLast = point;
      return;
    }
    const CPoint a = WindowToPage(CPoint(std::min(point.x, m_ptDown.x), std::min(point.y, m_ptDown.y)));
    const CPoint b = WindowToPage(CPoint(std::max(point.x, m_ptDown.x), std::max(point.y, m_ptDown.y)));
    // The window's corners in page device units.
    auto page = [this](double x, double offset) { return static_cast<int>(std::floor((x - offset) / m_dZoom + 0.5)); };
    // The corners are sorted again because the turn can swap them: at 90, a larger window y gives
    // a smaller image x. page() then undoes offset and zoom.
    ZoomToRect(page(std::min(a.x, b.x), m_dOffsetX), page(std::min(a.y, b.y), m_dOffsetY),
               page(std::max(a.x, b.x), m_dOffsetX), page(std::max(a.y, b.y), m_dOffsetY));
    m_bCacheStale = 1;
    Repaint(kFull);
    SelectTool(kZoom);
  }
  // The drag's steps were drawn quickly. g_bButtonUp is already true, so this drawing is a full
  // one.
  if ((m_nTool == kPan || m_nTool == kZoom) && m_nRealtime == 1) Repaint(kFull);
  m_ptLast = point;
}

void CMivoPreviewView::OnRButtonUp(UINT, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(kContextMenu)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // The tool's number is also its command id in the menu, so it can be checked directly.
  popup->CheckMenuItem(static_cast<UINT>(m_nTool), MF_BYCOMMAND | MF_CHECKED);
  if (!IsPlotAllowed()) popup->EnableMenuItem(kPlot, MF_BYCOMMAND | MF_GRAYED);
  ClientToScreen(&point);
  // The choice goes to the hidden bar and from there to this view.
  CWnd* owner = m_pToolBar && ::IsWindow(m_pToolBar->m_hWnd) ? static_cast<CWnd*>(m_pToolBar) : this;
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner);
}

BOOL CMivoPreviewView::OnMouseWheel(UINT flags, short delta, CPoint screen) {
  // During a pan drag the wheel is swallowed, so the zoom does not change under the drag.
  if (m_nTool == kPan && (flags & (MK_LBUTTON | MK_MBUTTON))) return TRUE;
  CPoint client = screen;
  ScreenToClient(&client);
  const CPoint p = WindowToPage(client);
  const double old = m_dZoom;
  const double zoom = std::clamp(delta <= 0 ? old * 0.7 : old * 1.3, m_dMinZoom, m_dMaxZoom);
  // The page point under the cursor stays where it is.
  m_dOffsetX = (p.x * (old - zoom) + zoom * m_dOffsetX) / old;
  m_dOffsetY = (p.y * (old - zoom) + zoom * m_dOffsetY) / old;
  m_dZoom = zoom;
  m_bCacheStale = 1;
  if (m_nRealtime == 1) {
    Repaint(kQuick);
    // Setting the same timer id again restarts the delay, so the full drawing waits until the
    // wheel has rested for 300 ms.
    SetTimer(kQualityTimer, kQualityDelayMs, nullptr);
  } else {
    Repaint(kFull);
  }
  g_bButtonUp = true;
  return TRUE;
}

void CMivoPreviewView::OnChar(UINT character, UINT, UINT) {
  // Enter, Escape and Space all close without plotting. The view is deleted inside the call, so no
  // member may be used after it.
  if (character == 13 || character == 27 || character == 32) OnPreviewClose();
}
