/*
 * Runs the plot preview as a modal dialog, with a strip of buttons above a view that fills the
 * rest. The dialog holds no preview logic: button clicks, Enter and Esc go to the view as
 * WM_COMMAND, and the view reaches back through PreviewViewOwner to refresh the buttons or end the
 * loop. The view must be created and attached to the engine before it is set up or asked for
 * button states.
 */
#include "preview/PreviewWindow.h"

#include "mfc/controls_basic.h"
#include "win32/controls/button.h"

IMPLEMENT_DYNAMIC(CMivoPreviewWindow, CVxUiDialog)

using namespace previewview;

namespace {

// The bar's buttons sit above this line of the client area (pixels).
constexpr int kBarHeight = 30;
constexpr int kTools[] = {kPan, kZoom, kZoomWindow};

}  // namespace

CMivoPreviewWindow::CMivoPreviewWindow(VxPlPlotEngine* engine, HINSTANCE resources)
    : CVxUiDialog(previewwindow::kTemplate, nullptr, resources), m_pEngine(engine), m_view(*this) {}

CMivoPreviewWindow::~CMivoPreviewWindow() = default;

BOOL CMivoPreviewWindow::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  // For a client area of 800 by 600 the view gets (0, 30) to (800, 600).
  const CRect area(0, kBarHeight, client.right, client.bottom);
  if (!m_view.Create(this, area) || !m_view.AttachPrintView(m_pEngine)) {
    // Nothing to show: the preview closes at once.
    EndPreviewLoop(kCloseCode);
    return TRUE;
  }
  m_view.SetupForEngine(m_pEngine);
  RefreshCommandStates();
  m_view.SetFocus();
  // FALSE tells the dialog manager to keep the focus just given to the view.
  return FALSE;
}

void CMivoPreviewWindow::RefreshCommandStates() {
  for (int tool : kTools)
    if (HWND button = ::GetDlgItem(m_hWnd, tool))
      ::SendMessageW(button, BM_SETCHECK, m_view.IsToolChecked(tool) ? BST_CHECKED : BST_UNCHECKED, 0);
  if (HWND plot = ::GetDlgItem(m_hWnd, kPlot)) ::EnableWindow(plot, m_view.IsPlotAllowed());
}

BOOL CMivoPreviewWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kPan:
    case kZoom:
    case kZoomWindow:
    case kZoomFit:
    case kPlot:
    case kClose:
      // Notifications other than a click, and clicks while the view has no window, are swallowed
      // here.
      if (HIWORD(wParam) == BN_CLICKED && m_view.m_hWnd) return m_view.SendMessage(WM_COMMAND, LOWORD(wParam), 0), TRUE;
      return TRUE;
    default:
      return CVxUiDialog::OnCommand(wParam, lParam);
  }
}

void CMivoPreviewWindow::OnOK() { m_view.SendMessage(WM_COMMAND, kClose, 0); }

void CMivoPreviewWindow::OnCancel() {
  if (m_view.m_hWnd) m_view.SendMessage(WM_COMMAND, kClose, 0);
  else EndPreviewLoop(kCloseCode);
}
