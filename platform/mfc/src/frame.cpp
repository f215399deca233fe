#include "mfc/frame.h"
#include "mfc/print_preview.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/module_state.h"
#include "win32/dialog_template.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CDialogBar, CDialog)

CDocument::~CDocument() {
  for (CView* view : m_views) view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  if (view->m_pDocument) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_views.begin(), m_views.end(), view);
  if (it == m_views.end()) return;
  m_views.erase(it);
  view->m_pDocument = nullptr;
}

// A position is the index of the next view plus one.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& position) const {
  const auto index = reinterpret_cast<uintptr_t>(position);
  if (index == 0 || index > m_views.size()) {
    position = nullptr;
    return nullptr;
  }
  CView* view = m_views[index - 1];
  position = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return view;
}

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const { return AfxFindParentFrame(this); }

BOOL CView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   void* context) {
  if (auto* made = static_cast<CCreateContext*>(context); made && made->m_pCurrentDoc) made->m_pCurrentDoc->AddView(this);
  return CWnd::Create(className ? className : AfxRegisterWndClass(0), windowName, style, rect, parent, id, context);
}

void CView::OnPrepareDC(CDC*, void*) {}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, SIZE page, SIZE line) {
  m_nMapMode = mapMode;
  m_totalLog = total;
  m_pageLog = page;
  m_lineLog = line;
}

CFrameWnd* AfxFindParentFrame(const CWnd* window) {
  if (!window) return nullptr;
  for (HWND w = ::GetParent(window->m_hWnd); w; w = ::GetParent(w))
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(w))) return frame;
  return nullptr;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (view == old) return;
  m_pViewActive = view;
  if (!notify) return;
  if (old && ::IsWindow(old->m_hWnd)) old->OnActivateView(FALSE, view, old);
  if (view) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::AddControlBar(CWnd* bar) {
  if (bar && std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CWnd* bar) { m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end()); }

void CFrameWnd::RecalcLayout(BOOL) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  int top = client.top;
  for (CWnd* bar : m_bars) {
    if (!bar->m_hWnd || !bar->IsWindowVisible()) continue;
    CRect rect;
    bar->GetWindowRect(&rect);
    bar->MoveWindow(client.left, top, client.Width(), rect.Height());
    top += rect.Height();
  }
  if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    ::MoveWindow(pane, client.left, top, client.Width(), std::max<int>(0, client.bottom - top), TRUE);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  RecalcLayout();
}

void CFrameWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState*) {
  if (static_cast<bool>(preview) == m_bPreviewMode) return;
  m_bPreviewMode = preview != FALSE;
  if (m_bPreviewMode) {
    // What shows when the frame shows (the frame itself may be hidden).
    auto shown = [](HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; };
    m_hiddenInPreview.clear();
    for (CWnd* bar : m_bars)
      if (bar->m_hWnd && shown(bar->m_hWnd)) m_hiddenInPreview.push_back(bar->m_hWnd);
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)) {
      ::SetDlgCtrlID(pane, AFX_IDW_PANE_SAVE);
      if (shown(pane)) m_hiddenInPreview.push_back(pane);
    }
    for (HWND hidden : m_hiddenInPreview) ::ShowWindow(hidden, SW_HIDE);
  } else {
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_SAVE)) ::SetDlgCtrlID(pane, AFX_IDW_PANE_FIRST);
    for (HWND hidden : m_hiddenInPreview)
      if (::IsWindow(hidden)) ::ShowWindow(hidden, SW_SHOWNA);
    m_hiddenInPreview.clear();
  }
  RecalcLayout();
}

void CFrameWnd::SetMessageText(UINT id) {
  CString text;
  text.LoadString(id);
  SetMessageText(text);
}

void CFrameWnd::SetMessageText(LPCWSTR text) { m_strMessage = text ? text : L""; }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The active view has the first word, then the frame itself.
  if (m_pViewActive && ::IsWindow(m_pViewActive->m_hWnd) &&
      m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CDialogBar::~CDialogBar() {
  m_bAutoDelete = FALSE;
  if (m_hWnd) DestroyWindow();
  if (m_pDockFrame) m_pDockFrame->RemoveControlBar(this);
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  m_lpszTemplateName = MAKEINTRESOURCEW(templateId);
  vx::win32::DialogTemplate bar;
  if (!FindTemplate(bar)) return FALSE;
  // A bar is a child of its frame, without a caption or frame of its own.
  bar.style = (bar.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME)) | WS_CHILD |
              DS_CONTROL | (style & WS_VISIBLE);
  m_dwBarStyle = style;
  if (!CreateFromTemplate(bar, parent->m_hWnd, AfxGetResourceHandle())) return FALSE;
  ::SetDlgCtrlID(m_hWnd, static_cast<int>(id));
  m_pDockFrame = DYNAMIC_DOWNCAST(CFrameWnd, parent);
  if (m_pDockFrame) m_pDockFrame->AddControlBar(this);
  return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM) {
  // A bar's buttons and the menus it owns command the frame.
  CFrameWnd* frame = AfxFindParentFrame(this);
  if (!frame) return FALSE;
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
  return TRUE;
}

void CDialogBar::PostNcDestroy() {
  if (m_pDockFrame) m_pDockFrame->RemoveControlBar(this);
  m_pDockFrame = nullptr;
  if (m_bAutoDelete) delete this;
}

IMPLEMENT_DYNAMIC(CPreviewView, CScrollView)

CPreviewView::~CPreviewView() { delete m_pPreviewInfo; }
