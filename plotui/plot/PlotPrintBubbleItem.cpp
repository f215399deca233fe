/*
 * Puts the plot job report's icon on the application status bar and opens the details dialog or a
 * context menu from it. GetPlotPrintBubbleItem creates the item on first use and keeps it in
 * g_item; the destructor clears that pointer, so a later call creates a new one. OnJobCommitted
 * shows a balloon with the outcome of the last job unless the profile setting hides balloons. A
 * click on the balloon comes back through OnBalloonCallback to the same details dialog, which the
 * item owns.
 */
#include "plot/PlotPrintBubbleItem.h"

#include "host/frame.h"
#include "host/profile_paths.h"
#include "host/registry_access.h"
#include "host/system.h"
#include "mfc/wnd.h"
#include "plot/JobReportTexts.h"
#include "plot/PlotTipBubbleDlg.h"
#include "win32/controls/menu.h"
#include "win32/cursors.h"
#include "win32/gdi_objects.h"
#include "win32/paths.h"
#include "win32/registry.h"
#include "win32/shell.h"

namespace {

constexpr const wchar_t* kGeneral = L"General";
// Nonzero means hidden; a profile without the value shows balloons.
constexpr const wchar_t* kHideBalloon = L"HideBallon";

VxPlotPrintBubbleItem* g_item = nullptr;

bool BalloonsHidden() {
  return CQnSystem::instance()->profileSettings()->getInt(kGeneral, kHideBalloon, 0) != 0;
}

void Append(HMENU menu, UINT id, const ModuleText& text, UINT state) {
  AppendMenuW(menu, MF_STRING | state, id, LoadModuleText(text).GetString());
}

}  // namespace

VxPlotPrintBubbleItem::VxPlotPrintBubbleItem() : m_detailsDialog(std::make_unique<VxPlotTipBubbleDlg>()) {
  HICON icon = nullptr;
  HBITMAP bitmap = nullptr;
  if (mivoLoadImage(nullptr, jobreport::kItemLabel, true, &icon, &bitmap)) {
    // A bitmap is of no use to a tray icon.
    if (bitmap) DeleteObject(bitmap);
    // The item owns this icon from here on and destroys it in its destructor.
    m_icon = icon;
  }
  SetIconLabel(jobreport::kItemLabel);
}

VxPlotPrintBubbleItem::~VxPlotPrintBubbleItem() {
  if (m_icon) DestroyIcon(m_icon);
  if (g_item == this) g_item = nullptr;
}

bool VxPlotPrintBubbleItem::PutOnStatusBar() {
  VxApplicationStatusBar* bar = vxedGetApplicationStatusBar();
  if (!bar) return false;
  SetToolTipText(LoadModuleText(jobreport::kToolTip).GetString());
  SetIcon(m_icon);
  const int count = bar->count();
  // Goes in just before the last item: on a bar with 4 items the index is 3, on an empty bar 0.
  bar->insert(this, count > 0 ? count - 1 : 0, true);
  return true;
}

VxPlotPrintBubbleItem* GetPlotPrintBubbleItem() {
  if (g_item) return g_item;
  g_item = new VxPlotPrintBubbleItem;
  if (g_item->PutOnStatusBar()) g_item->m_detailsDialog->ClearJobs();
  return g_item;
}

void VxPlotPrintBubbleItem::OnLButtonDown(UINT, POINT) { ShowDetails(); }

void VxPlotPrintBubbleItem::OnRButtonDown(UINT, POINT point) { ShowContextMenu(point); }

// The item frees itself, so it must come from new, and no pointer to it may be used afterwards.
void VxPlotPrintBubbleItem::Destroy() { delete this; }

void VxPlotPrintBubbleItem::ShowDetails() { m_detailsDialog->DoModal(); }

void VxPlotPrintBubbleItem::ShowContextMenu(POINT point) {
  VxApplicationStatusBar* bar = vxedGetApplicationStatusBar();
  if (!bar) return;
  HMENU menu = CreatePopupMenu();
  Append(menu, jobreport::kMenuCancelSheetId, jobreport::kMenuCancelSheet, MF_GRAYED);
  Append(menu, jobreport::kMenuCancelJobId, jobreport::kMenuCancelJob, MF_GRAYED);
  Append(menu, jobreport::kMenuViewDetailsId, jobreport::kMenuViewDetails, MF_ENABLED);
  Append(menu, jobreport::kMenuViewPlottedFileId, jobreport::kMenuViewPlottedFile, MF_ENABLED);
  // Read afresh each time the menu opens, then used for both the tick and the new value below. The
  // tick means balloons are shown: with 0 stored the entry is ticked, and choosing it writes 1.
  m_hideBalloon = BalloonsHidden();
  Append(menu, jobreport::kMenuBalloonId, jobreport::kMenuBalloon, m_hideBalloon ? MF_UNCHECKED : MF_CHECKED);
  // The point arrives relative to the status bar, while TrackPopupMenu expects screen coordinates.
  bar->ClientToScreen(point);
  // Without the host's frame window the status bar owns the menu.
  CWnd* frame = vxedGetMivoFrame();
  HWND owner = frame ? frame->GetSafeHwnd() : bar->window();
  // TPM_RETURNCMD makes the call return the chosen id instead of sending a command message. A
  // dismissed menu returns 0 and falls through to the default case.
  const UINT choice =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD, point.x, point.y, 0, owner, nullptr));
  DestroyMenu(menu);
  switch (choice) {
    case jobreport::kMenuViewDetailsId: ShowDetails(); break;
    case jobreport::kMenuViewPlottedFileId: OpenPlottedFileFolder(); break;
    case jobreport::kMenuBalloonId:
      CQnSystem::instance()->profileSettings()->setInt(kGeneral, kHideBalloon, m_hideBalloon ? 0 : 1);
      break;
    default: break;
  }
}

// Reads the folder from the current user's registry, under the profile's "Dialogs" key and a
// subkey that formats to "MIVORES.DLL-0-0". On false, `folder` is left unchanged.
bool VxPlotPrintBubbleItem::GetPlottedFileFolder(OdString& folder) const {
  OdString key;
  key.format(L"%s\\%s\\%s\\Dialogs\\", vxutProfileFileName().c_str(), vxutProfileRootName().c_str(),
             CQnSystem::instance()->productInfo()->registryRootName().c_str());
  OdString name;
  name.format(L"%s-%X-%d", L"MIVORES.DLL", 0, 0);
  key += name + L"\\";
  CJwUiRegistryAccess access(HKEY_CURRENT_USER, key.c_str());
  if (!access.isOpen()) return false;
  CString value;
  if (!access.readString(L"InitialDirectory", value)) return false;
  folder = value.GetString();
  return true;
}

// Only a folder that exists is handed to the shell, and as a folder.
void VxPlotPrintBubbleItem::OpenPlottedFileFolder() const {
  OdString folder;
  if (!GetPlottedFileFolder(folder) || folder.isEmpty()) return;
  if (!PathIsDirectoryW(folder.c_str())) return;
  ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOW);
}

void OnJobCommitted(void* data) {
  auto* item = static_cast<VxPlotPrintBubbleItem*>(data);
  // The host may have destroyed the item since the job was committed.
  if (!item || item != g_item || BalloonsHidden()) return;
  const bool errors = item->DetailsDialog().LastJobHasErrors();
  VxTrayItemBubbleWindowControl control;
  control.kind = 1;
  control.title = LoadModuleText(jobreport::kBalloonTitle).GetString();
  control.text = LoadModuleText(errors ? jobreport::kBalloonErrors : jobreport::kBalloonNoErrors).GetString();
  control.linkText = LoadModuleText(jobreport::kBalloonLink).GetString();
  control.callback = &OnBalloonCallback;
  control.data = item;
  // Earlier balloons are closed first, so that the new one stands alone.
  item->CloseAllBubbleWindows();
  item->ShowBubbleWindow(control);
}

void OnBalloonCallback(void* data, int code) {
  auto* item = static_cast<VxPlotPrintBubbleItem*>(data);
  // Other balloon codes are ignored.
  if (item && code == kBalloonClicked) item->ShowDetails();
}
