#pragma once
// The window a preview runs in: the preview's bar of commands (template
// 30723) over the preview view. Its modal loop is the preview's; the view
// ends it with Close (58112) or Plot (58116).
#include "host/ui/vx_dialog.h"
#include "preview/PreviewView.h"

class VxPlPlotEngine;

namespace previewwindow {
constexpr UINT kTemplate = 30723;
}  // namespace previewwindow

class CMivoPreviewWindow : public CVxUiDialog, public PreviewViewOwner {
  DECLARE_DYNAMIC(CMivoPreviewWindow)

 public:
  CMivoPreviewWindow(VxPlPlotEngine* engine, HINSTANCE resources);
  ~CMivoPreviewWindow() override;

  CMivoPreviewView& View() { return m_view; }
  void EndPreviewLoop(int code) override { EndDialog(code); }
  void RefreshCommandStates() override;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Enter and Esc close the preview, as the view's keys do.
  void OnOK() override;
  void OnCancel() override;

  VxPlPlotEngine* m_pEngine;
  CMivoPreviewView m_view;
};
