#include "host/main_frame.h"

#include "host/frame.h"
#include "mfc/dc.h"
#include "win32/controls/button.h"
#include "win32/dialog_template.h"
#include "win32/gdi.h"

namespace vx::host {

IMPLEMENT_DYNAMIC(VxRibbonBar, CDialog)
IMPLEMENT_DYNAMIC(VxPrintView, CView)
IMPLEMENT_DYNAMIC(VxMainFrame, CFrameWnd)

namespace {

VxMainFrame*& TheFrame() {
  static VxMainFrame* frame = nullptr;
  return frame;
}

struct RibbonButton {
  WORD id;
  const wchar_t* text;
  bool tool;  // shows whether it is the current tool
};

// The print-preview panel, in dialog units.
constexpr RibbonButton kPreviewPanel[] = {
    {59434, L"Pan", true},           {59435, L"Zoom", true}, {59437, L"Zoom Window", true},
    {59436, L"Zoom Original", false}, {937, L"Plot", false},  {59438, L"Close Preview", false},
};
constexpr short kRibbonHeight = 20;

vx::win32::DialogTemplate RibbonTemplate() {
  vx::win32::DialogTemplate t;
  t.style = WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT;
  t.cx = 640;
  t.cy = kRibbonHeight;
  t.pointSize = 9;
  t.typeface = L"宋体";
  short x = 4;
  for (const RibbonButton& b : kPreviewPanel) {
    vx::win32::DialogItemTemplate item;
    item.style = WS_CHILD | WS_TABSTOP | (b.tool ? (BS_CHECKBOX | BS_PUSHLIKE) : BS_PUSHBUTTON);
    item.x = x;
    item.y = 3;
    item.cx = static_cast<short>(b.tool && b.id != 59437 ? 40 : 56);
    item.cy = 14;
    item.id = b.id;
    item.windowClass = vx::win32::ResourceId::Ordinal(DLGITEM_BUTTON);
    item.title = vx::win32::ResourceId::Named(b.text);
    t.items.push_back(item);
    x = static_cast<short>(x + item.cx + 2);
  }
  return t;
}

}  // namespace

BOOL VxRibbonBar::CreateBar(CFrameWnd* frame) {
  if (!CreateFromTemplate(RibbonTemplate(), frame->m_hWnd, nullptr)) return FALSE;
  ::SetDlgCtrlID(m_hWnd, kRibbonBarId);
  return TRUE;
}

void VxRibbonBar::SetPrintPreviewMode(bool on) {
  m_bPreviewMode = on;
  for (const RibbonButton& b : kPreviewPanel)
    if (HWND button = ::GetDlgItem(m_hWnd, b.id)) ::ShowWindow(button, on ? SW_SHOWNA : SW_HIDE);
}

void VxRibbonBar::RefreshCommandStates() {
  ++m_nRefreshes;
  if (CFrameWnd* frame = AfxFindParentFrame(this)) UpdateDialogControls(frame, FALSE);
}

BOOL VxRibbonBar::OnCommand(WPARAM wParam, LPARAM) {
  CFrameWnd* frame = AfxFindParentFrame(this);
  if (!frame) return FALSE;
  // The dialog manager's Enter and Esc are no commands of the ribbon.
  if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) return TRUE;
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
  // A ribbon keeps no keyboard focus: the keys go on to the view.
  if (::IsWindow(frame->m_hWnd))
    if (CView* view = frame->GetActiveView(); view && ::IsWindow(view->m_hWnd)) view->SetFocus();
  return TRUE;
}

void VxPrintView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
}

LRESULT VxPrintView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER + 1) {
    m_notices.emplace_back(wParam, lParam);
    return 0;
  }
  return CView::WindowProc(message, wParam, lParam);
}

BOOL VxMainFrame::CreateFrame() {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  if (!CreateEx(0, AfxRegisterWndClass(0), kCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr))
    return FALSE;
  auto* ribbon = new VxRibbonBar;
  if (!ribbon->CreateBar(this)) {
    delete ribbon;
    return FALSE;
  }
  m_pRibbon = ribbon;
  ribbon->SetPrintPreviewMode(false);
  RecalcLayout();
  return TRUE;
}

VxPrintView* VxMainFrame::AddPrintView(CDocument* document) {
  auto* view = new VxPrintView;
  CCreateContext context;
  context.m_pCurrentDoc = document;
  context.m_pCurrentFrame = this;
  if (!view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, AFX_IDW_PANE_FIRST, &context)) {
    delete view;
    return nullptr;
  }
  if (!GetActiveView()) SetActiveView(view, FALSE);
  RecalcLayout();
  return view;
}

void VxMainFrame::RecalcLayout(BOOL notify) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  int top = 0;
  if (m_pRibbon && m_pRibbon->m_hWnd) {
    CRect bar;
    m_pRibbon->GetWindowRect(&bar);
    m_pRibbon->MoveWindow(0, 0, client.Width(), bar.Height());
    top = bar.Height();
  }
  // The bars and the pane below the ribbon.
  CRect rest;
  GetClientRect(&rest);
  int barTop = top;
  for (CWnd* bar : m_bars) {
    if (!bar->m_hWnd || !bar->IsWindowVisible()) continue;
    CRect rect;
    bar->GetWindowRect(&rect);
    bar->MoveWindow(0, barTop, client.Width(), rect.Height());
    barTop += rect.Height();
  }
  if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    ::MoveWindow(pane, 0, barTop, client.Width(), std::max<int>(0, client.Height() - barTop), TRUE);
  (void)notify;
}

void VxMainFrame::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  CFrameWnd::OnSetPreviewMode(preview, state);
  // The frame is seen while it shows a preview.
  SetWindowText(preview ? kPreviewCaption : kCaption);
  if (preview) {
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetActiveWindow();
  } else {
    ShowWindow(SW_HIDE);
  }
}

void VxMainFrame::PostNcDestroy() {
  if (TheFrame() == this) TheFrame() = nullptr;
  delete this;
}

VxMainFrame* MainFrame() {
  VxMainFrame*& frame = TheFrame();
  if (frame && ::IsWindow(frame->m_hWnd)) return frame;
  auto* made = new VxMainFrame;
  if (!made->CreateFrame()) {
    if (made->m_hWnd) made->DestroyWindow();
    else delete made;
    return nullptr;
  }
  frame = made;
  return frame;
}

void DestroyMainFrame() {
  if (VxMainFrame* frame = TheFrame(); frame && frame->m_hWnd) frame->DestroyWindow();
  TheFrame() = nullptr;
}

}  // namespace vx::host

CWnd* vxedGetMivoFrame() { return vx::host::MainFrame(); }
