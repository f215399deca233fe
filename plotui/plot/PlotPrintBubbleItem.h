#pragma once
// The plot job report's icon in the tray of the host's status bar: one per
// process, made on first need. It owns the details dialog, which holds the
// finished jobs; after each committed job it shows a "job complete" balloon
// (unless the person switched balloons off); a click on the balloon's link
// or on the icon opens the details, and its menu opens the details, the
// folder of plotted files, and switches the balloons on or off.
#include <memory>

#include "host/status_bar.h"
#include "sdk/OdString.h"

class VxPlotTipBubbleDlg;

namespace jobreport {
// The context menu's entries.
constexpr UINT kMenuCancelSheetId = 51001;
constexpr UINT kMenuCancelJobId = 51002;
constexpr UINT kMenuViewDetailsId = 51003;
constexpr UINT kMenuViewPlottedFileId = 51004;
constexpr UINT kMenuBalloonId = 51005;
// The item's label and image among the host's.
inline constexpr const wchar_t* kItemLabel = L"STATUS_PRINTBUBBLE";
}  // namespace jobreport

class VxPlotPrintBubbleItem : public VxTrayItem {
 public:
  VxPlotPrintBubbleItem();
  ~VxPlotPrintBubbleItem() override;

  void OnLButtonDown(UINT flags, POINT point) override;
  void OnRButtonDown(UINT flags, POINT point) override;
  void Destroy() override;

  // The menu at a point of the status bar; nothing without the status bar.
  void ShowContextMenu(POINT point);
  // The folder the host's file dialog last used; false when the host kept
  // none.
  bool GetPlottedFileFolder(OdString& folder) const;
  // Shows the details modally.
  void ShowDetails();
  // The details dialog, which is also the job store.
  VxPlotTipBubbleDlg& DetailsDialog() { return *m_detailsDialog; }

 private:
  friend VxPlotPrintBubbleItem* GetPlotPrintBubbleItem();
  // Shows the icon in the host's status bar; false without one.
  bool PutOnStatusBar();
  void OpenPlottedFileFolder() const;

  HICON m_icon = nullptr;
  bool m_hideBalloon = false;
  std::unique_ptr<VxPlotTipBubbleDlg> m_detailsDialog;
};

// The item, made on the first call.
VxPlotPrintBubbleItem* GetPlotPrintBubbleItem();
// The idle callback of a committed job: the job-complete balloon.
void OnJobCommitted(void* item);
// The balloon's callback: its link clicked (kBalloonClicked) opens the
// details; other codes do nothing.
void OnBalloonCallback(void* item, int code);
