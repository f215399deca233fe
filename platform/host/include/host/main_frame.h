#pragma once
// The host's main frame: a frame window (hidden until something shows in
// it) with the ribbon bar at the top and, for each document the module asks
// about, the document's print view as the frame's pane. vxedGetMivoFrame
// (host/frame.h) gives it.
//
// The ribbon (child 59398) shows its print-preview panel only in
// print-preview mode: push buttons for Pan 59434, Zoom 59435, Zoom Window
// 59437 (they show a check), Zoom Original 59436, Plot 937 and Close
// Preview 59438, whose commands go to the frame and from there to its active
// view. RefreshCommandStates asks the frame's command targets for each
// button's state, as the host refreshes its ribbon.
#include <utility>
#include <vector>

#include "mfc/dialog.h"
#include "mfc/frame.h"

namespace vx::host {

constexpr UINT kRibbonBarId = 59398;

class VxRibbonBar : public CDialog {
  DECLARE_DYNAMIC(VxRibbonBar)

 public:
  BOOL CreateBar(CFrameWnd* frame);
  void SetPrintPreviewMode(bool on);
  bool IsPrintPreviewMode() const { return m_bPreviewMode; }
  void RefreshCommandStates();
  int RefreshCount() const { return m_nRefreshes; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override {}
  void PostNcDestroy() override { delete this; }

  bool m_bPreviewMode = false;
  int m_nRefreshes = 0;
};

// A document's view in the frame; a print preview tells it with WM_USER+1
// when it starts and ends, and it keeps what it was told.
class VxPrintView : public CView {
  DECLARE_DYNAMIC(VxPrintView)

 public:
  const std::vector<std::pair<WPARAM, LPARAM>>& PreviewNotices() const { return m_notices; }

 protected:
  void OnDraw(CDC* dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override { delete this; }

  std::vector<std::pair<WPARAM, LPARAM>> m_notices;
};

class VxMainFrame : public CFrameWnd {
  DECLARE_DYNAMIC(VxMainFrame)

 public:
  static constexpr int kClientWidth = 960;
  static constexpr int kClientHeight = 680;
  static constexpr const wchar_t* kCaption = L"Mivo";
  static constexpr const wchar_t* kPreviewCaption = L"Mivo - Plot Preview";

  BOOL CreateFrame();
  VxRibbonBar* Ribbon() const { return m_pRibbon; }
  // A new print view in the frame for the document.
  VxPrintView* AddPrintView(CDocument* document);
  void RecalcLayout(BOOL notify = TRUE) override;
  void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;

 protected:
  void PostNcDestroy() override;

  VxRibbonBar* m_pRibbon = nullptr;
};

// The frame, made on first use; null only when it cannot be made.
VxMainFrame* MainFrame();
// Destroys the frame with its ribbon and views (the host's reset).
void DestroyMainFrame();

}  // namespace vx::host
