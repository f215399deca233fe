// What to plot: the plot area list, the named views, the on-screen window
// pick and the check that keeps the record's plot area possible in the
// drawing.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/HostServices.h"
#include "host/command_line.h"
#include "host/coordinates.h"
#include "host/jig.h"
#include "host/message_box.h"
#include "host/system.h"
#include "host/vxut.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/PlotJig.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "user/message_box_flags.h"

using namespace pagesetup;

namespace {

// Below this a window side counts as empty.
constexpr double kMinWindowSize = 1e-10;

// Coordinate systems of vxedTrans.
constexpr short kWorldCoordinates = 0;
constexpr short kDisplayCoordinates = 2;

// The differences are taken as absolute values, so a window with exchanged corners counts as
// usable, while one with a single empty side does not.
bool HasUsableWindow(const PlotLayout& record) {
  return std::fabs(record.plotWindowAreaxmax - record.plotWindowAreaxmin) >= kMinWindowSize &&
         std::fabs(record.plotWindowAreaymax - record.plotWindowAreaymin) >= kMinWindowSize;
}

// The plot area list's entry of an area, or -1.
int FindAreaEntry(CVxUiComboBox& list, int area) {
  for (int i = 0; i < list.GetCount(); ++i)
    if (static_cast<int>(list.GetItemData(i)) == area) return i;
  return -1;
}

// True when the drawing has extents (EXTMAX lies right of EXTMIN); false
// also when they cannot be read.
bool DrawingHasExtents() {
  // Only x is compared; a failed read of either point gives the same answer as a drawing without
  // extents.
  VxPlotSystemService* system = GetPlotSystemService();
  if (!system) return false;
  OdGePoint3d minimum;
  OdGePoint3d maximum;
  return system->getVarPoint(L"EXTMIN", minimum) == VXRT_NORM &&
         system->getVarPoint(L"EXTMAX", maximum) == VXRT_NORM && maximum.x > minimum.x;
}

// The page setup manager dialog, or a dialog derived from it. Its class is
// known here by its run-time name only.
bool IsPageSetupManager(const CWnd* window) {
  if (!window) return false;
  // Walks up the MFC class chain by name. The walk ends when a class has no base function or that
  // function returns null.
  for (const CRuntimeClass* type = window->GetRuntimeClass(); type;
       type = type->m_pfnGetBaseClass ? type->m_pfnGetBaseClass() : nullptr) {
    if (type->m_lpszClassName && std::strcmp(type->m_lpszClassName, "CVxPlotPageSetupMgrDlg") == 0) return true;
  }
  return false;
}

// The host's interactive-pick setting is 1 while the window is picked and
// gets its value back however the pick ends.
class InteractivePickScope {
 public:
  // Remembers the host's setting before changing it, so that the former value, whatever it was,
  // can be put back.
  InteractivePickScope() : m_system(CQnSystem::instance()), m_saved(m_system->interactivePick()) {
    m_system->setInteractivePick(1);
  }
  ~InteractivePickScope() { restore(); }
  InteractivePickScope(const InteractivePickScope&) = delete;
  InteractivePickScope& operator=(const InteractivePickScope&) = delete;

  void restore() {
    // Makes a second call harmless: PickPlotWindow restores early, and the destructor then does
    // nothing.
    if (m_restored) return;
    m_system->setInteractivePick(m_saved);
    m_restored = true;
  }

 private:
  // Must stay declared before m_saved, whose initialiser already uses it; members are initialised
  // in order of declaration.
  CQnSystem* m_system;
  int m_saved;
  bool m_restored = false;
};

}  // namespace

// Any other setup mode gives false, and so does a missing service, so callers then treat the page
// setup as one for a layout.
bool CVxPlotPageSetupDlg::IsModelSpaceEdited() const {
  if (m_nSetupMode != 0) return false;
  VxPlotMivoService* mivo = GetPlotMivoService();
  return mivo && mivo->isModelSpace();
}

// Offers only the areas that are possible at present, selects the record's area and applies it.
// When that area is not offered, the selection falls back and the record is changed to match.
void CVxPlotPageSetupDlg::FillPlotAreaList() {
  if (!m_cbPlotArea.GetSafeHwnd()) return;
  m_cbPlotArea.ResetContent();
  int lastAdded = -1;
  auto add = [&](uint32_t textId, const wchar_t* text, int area) {
    const int index = m_cbPlotArea.AddString(UiText(textId, text));
    if (index < 0) return;
    m_cbPlotArea.SetItemData(index, static_cast<DWORD_PTR>(area));
    lastAdded = index;
  };
  VxPlotMivoService* mivo = GetPlotMivoService();
  // In model space, with extents but no named views, the list reads Window, Extents, Limits,
  // Display. Because entries come and go, an area is identified by its item data and not by its
  // position.
  if (m_nSetupMode == 0) {
    const bool modelSpace = IsModelSpaceEdited();
    const bool extents = DrawingHasExtents();
    const bool views = mivo && mivo->hasNamedViews(GetDatabase(), modelSpace);
    if (!modelSpace) add(20671, L"Layout", kAreaLayout);
    add(20668, L"Window", kAreaWindow);
    if (extents) add(20670, L"Extents", kAreaExtents);
    if (views) add(20672, L"View", kAreaView);
    if (modelSpace) add(20669, L"Limits", kAreaLimits);
    add(20667, L"Display", kAreaDisplay);
  } else {
    add(20671, L"Layout", kAreaLayout);
    add(20670, L"Extents", kAreaExtents);
  }

  int selected = FindAreaEntry(m_cbPlotArea, m_plotLayout.plotArea);
  // The last entry added is the fallback: Display in setup mode 0, Extents in the others.
  if (selected < 0) selected = lastAdded;
  if (selected < 0) return;
  if (static_cast<int>(m_cbPlotArea.GetItemData(selected)) == kAreaWindow) {
    // A degenerate window would make choosing Window start a pick; it is
    // widened to the smallest window that counts as usable.
    if (m_plotLayout.plotWindowAreaxmax - m_plotLayout.plotWindowAreaxmin < kMinWindowSize)
      m_plotLayout.plotWindowAreaxmax = m_plotLayout.plotWindowAreaxmin + kMinWindowSize;
    // The difference is signed here, unlike in HasUsableWindow, so a side whose maximum lies below
    // its minimum is also reset to start at the minimum.
    if (m_plotLayout.plotWindowAreaymax - m_plotLayout.plotWindowAreaymin < kMinWindowSize)
      m_plotLayout.plotWindowAreaymax = m_plotLayout.plotWindowAreaymin + kMinWindowSize;
  }
  m_cbPlotArea.SetCurSel(selected);
  m_nLastAreaIndex = selected;
  // This returns early when the record already has the selected area, so the record is
  // recalculated only after a fallback.
  ApplyPlotAreaSelection();
  CheckModified(plotmask::kPlotArea);
}

void CVxPlotPageSetupDlg::FillViewList() {
  if (m_nSetupMode != 0 || !m_cbView.GetSafeHwnd()) return;
  m_cbView.ResetContent();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return;
  OdArray<OdString> names;
  if (mivo->getNamedViews(GetDatabase(), IsModelSpaceEdited(), names) != eOk) return;
  for (const OdString& name : names) m_cbView.AddString(name.c_str());
  if (m_cbView.GetCount() == 0) return;
  const int found =
      m_plotLayout.plotViewName.isEmpty() ? CB_ERR : m_cbView.FindStringExact(-1, m_plotLayout.plotViewName.c_str());
  // An empty or unknown view name gives CB_ERR, which is -1 and clears the selection instead of
  // picking some other view.
  m_cbView.SetCurSel(found);
}

// Takes the area selected in the list into the record. The record keeps its old area until a
// window that is needed has been picked, so a failed pick can be undone from it.
void CVxPlotPageSetupDlg::ApplyPlotAreaSelection() {
  if (!m_cbPlotArea.GetSafeHwnd()) return;
  const int selected = m_cbPlotArea.GetCurSel();
  if (selected < 0) return;
  // Position 0 is not remembered in m_nLastAreaIndex, which then keeps its earlier value.
  if (selected != 0) m_nLastAreaIndex = selected;
  const int area = static_cast<int>(m_cbPlotArea.GetItemData(selected));
  // Nothing is recalculated, and no pick is started, when the same area is chosen again.
  if (area == m_plotLayout.plotArea) return;

  if (area == kAreaView && m_cbView.GetSafeHwnd()) {
    m_cbView.ShowWindow(SW_SHOW);
    // Only a record without a view name takes the first view; otherwise the current selection of
    // the view list decides.
    if (m_plotLayout.plotViewName.isEmpty()) m_cbView.SetCurSel(0);
    const int view = m_cbView.GetCurSel();
    if (view >= 0) {
      CString name;
      m_cbView.GetLBText(view, name);
      if (!name.IsEmpty()) m_plotLayout.plotViewName = static_cast<LPCWSTR>(name);
    }
  }
  // A record that already has a usable window switches to it without asking for a new one.
  if (area == kAreaWindow && !HasUsableWindow(m_plotLayout)) {
    if (PickPlotWindow() != kPickDone) {
      // The area stays what it was, and so does the list.
      const int previous = FindAreaEntry(m_cbPlotArea, m_plotLayout.plotArea);
      // The record still names the old area here, so the list can be led back to it. SetCurSel
      // raises no change notification and so doesn't start this method again.
      if (previous >= 0) m_cbPlotArea.SetCurSel(previous);
      return;
    }
  }
  m_plotLayout.plotArea = area;

  UINT mask = 0;
  if (area == kAreaLayout) {
    // A layout is plotted at its own scale from its own origin.
    if (m_plotLayout.plotUseStandard && m_plotLayout.plotstdScaleType == 0) {
      m_plotLayout.plotUseStandard = false;
      m_plotLayout.plotnumerator = 1.0;
      m_plotLayout.plotdenominator = 1.0;
      mask |= plotmask::kScale;
    }
    // Centring and offset are reset together, as an offset left over from centring would otherwise
    // remain in force.
    if (m_plotLayout.plotCentered) {
      m_plotLayout.plotCentered = false;
      m_plotLayout.plotOrginX = 0.0;
      m_plotLayout.plotOrginY = 0.0;
      mask |= plotmask::kOrigin;
    }
  }
  // The bits collected above are added because those fields were changed here and RecalcPlotLayout
  // need not report them.
  UpdateControls(RecalcPlotLayout(m_plotLayout, plotmask::kPlotArea) | mask);
}

void CVxPlotPageSetupDlg::OnPlotAreaChanged() {
  ApplyPlotAreaSelection();
  CheckModified(plotmask::kPlotArea);
}

// The view name is stored before the recalculation, which works on the record and not on the list.
void CVxPlotPageSetupDlg::OnViewChanged() {
  const int selected = m_cbView.GetSafeHwnd() ? m_cbView.GetCurSel() : CB_ERR;
  if (selected >= 0) {
    CString name;
    m_cbView.GetLBText(selected, name);
    m_plotLayout.plotViewName = static_cast<LPCWSTR>(name);
    UpdateControls(RecalcPlotLayout(m_plotLayout, plotmask::kPlotArea));
  }
  CheckModified(plotmask::kPlotArea);
}

// A cancelled or too small pick leaves the window in the record alone, so there is nothing to
// compare.
void CVxPlotPageSetupDlg::OnWindowButton() {
  if (PickPlotWindow() == kPickDone) CheckModified(plotmask::kPlotArea);
}

// Lets the user pick two corners on screen and stores them in the record only if both sides are
// large enough. Every way out after BeginEditorCommand must go through CompleteEditorCommand or
// CancelEditorCommand exactly once.
int CVxPlotPageSetupDlg::PickPlotWindow() {
  BeginEditorCommand();
  vxutPrintf(L"%s", static_cast<LPCWSTR>(UiText(20678, L"\nSpecify window for printing")));
  vxedInitGet(VXRSG_NONULL, nullptr);

  CVxPlotJig jig;
  // The window set so far is shown while the new one is picked.
  const OdGePoint3d zero;
  OdGePoint3d shownFirst = zero;
  OdGePoint3d shownSecond = zero;
  int tilemode = 0;
  VxPlotSystemService* system = GetPlotSystemService();
  // The old window is converted for display only when TILEMODE is 1. In other cases, or when the
  // variable can't be read, both corners stay at the origin.
  if (system && system->getVarInt(L"TILEMODE", tilemode) == VXRT_NORM && tilemode == 1) {
    const OdGePoint3d lowerLeft(m_plotLayout.plotWindowAreaxmin, m_plotLayout.plotWindowAreaymin, 0.0);
    const OdGePoint3d upperRight(m_plotLayout.plotWindowAreaxmax, m_plotLayout.plotWindowAreaymax, 0.0);
    shownFirst = vx::host::TransPoint(lowerLeft, kDisplayCoordinates, kWorldCoordinates);
    shownSecond = vx::host::TransPoint(upperRight, kDisplayCoordinates, kWorldCoordinates);
  }
  GetPlotWindowCorners(shownFirst, shownSecond, jig.windowEntity()->m_currentWindow);

  InteractivePickScope interactivePick;
  const CString firstPrompt = UiText(20679, L"\nSpecify first corner: ");
  const CString secondPrompt = UiText(20680, L"Specify opposite corner: ");
  OdGePoint3d first;
  OdGePoint3d second;
  VxEdJig::DragStatus status = VxEdJig::kNormal;
  // Ends only with two accepted corners or a cancel. Any other status, even at the second corner,
  // prints the message and starts over with the first corner.
  for (;;) {
    jig.setCursorType(VxEdJig::kCrosshair);
    jig.setCornerIndex(0);
    jig.setDispPrompt(firstPrompt);
    status = jig.drag();
    if (status == VxEdJig::kNormal) {
      first = jig.firstCorner();
      jig.setCornerIndex(1);
      jig.setCursorType(VxEdJig::kRubberBandRectangle);
      jig.setDispPrompt(secondPrompt);
      status = jig.drag();
      if (status == VxEdJig::kNormal) {
        second = jig.secondCorner();
        break;
      }
    }
    if (status == VxEdJig::kCancel) break;
    vxutPrintf(L"%s", static_cast<LPCWSTR>(UiText(206878, L"Invalid window specification.\n")));
  }
  // Restored here and not at the end of the function, so that the dialogs and updates below
  // already run with the host's own setting.
  interactivePick.restore();

  if (status == VxEdJig::kCancel) {
    // Zero selects the path that closes the dialog; any other value reports the cancel and returns
    // to the dialog, which stays open.
    if (vxedManuallyInput() == 0) {
      // The input was ended for the user: the dialog goes too, and with it
      // the page setup manager that opened it.
      CancelEditorCommand();
      CWnd* parent = GetParent();
      // The cast relies on the name check just made, which holds only for the manager dialog and
      // classes derived from it. The parent is ended before this dialog.
      if (IsPageSetupManager(parent)) static_cast<CDialog*>(parent)->EndDialog(IDCANCEL);
      m_bCancelled = true;
      EndDialog(IDCANCEL);
    } else {
      vxutPrintf(L"%s", static_cast<LPCWSTR>(UiText(20611, L"\n*Invalid*")));
      CompleteEditorCommand(true);
    }
    return kPickCancelled;
  }

  // The corners are picked in world coordinates, but the window is kept in display coordinates.
  // Sorting follows the conversion because the corners may come in any order: display points
  // (30,5) and (10,25) give x from 10 to 30 and y from 5 to 25.
  const OdGePoint3d a = vx::host::TransPoint(first, kWorldCoordinates, kDisplayCoordinates);
  const OdGePoint3d b = vx::host::TransPoint(second, kWorldCoordinates, kDisplayCoordinates);
  const double xmin = std::min(a.x, b.x);
  const double ymin = std::min(a.y, b.y);
  const double xmax = std::max(a.x, b.x);
  const double ymax = std::max(a.y, b.y);
  // One short side is enough to refuse the pick. The check stands before the assignments, so the
  // earlier window survives.
  if (xmax - xmin < kMinWindowSize || ymax - ymin < kMinWindowSize) {
    vxutPrintf(L"%s\n", static_cast<LPCWSTR>(UiText(20612, L"\nWindow is too small *Invalid*")));
    CompleteEditorCommand(true);
    return kPickTooSmall;
  }
  m_plotLayout.plotWindowAreaxmin = xmin;
  m_plotLayout.plotWindowAreaymin = ymin;
  m_plotLayout.plotWindowAreaxmax = xmax;
  m_plotLayout.plotWindowAreaymax = ymax;
  // These six fields keep the corners as picked: in world coordinates, with z, and in the order of
  // picking. The first corner need not be the lower left one.
  m_plotLayout.plotWindowAreaLBX = first.x;
  m_plotLayout.plotWindowAreaLBY = first.y;
  m_plotLayout.plotWindowAreaLBZ = first.z;
  m_plotLayout.plotWindowAreaRTX = second.x;
  m_plotLayout.plotWindowAreaRTY = second.y;
  m_plotLayout.plotWindowAreaRTZ = second.z;
  CompleteEditorCommand(true);
  UpdateControls(RecalcPlotLayout(m_plotLayout, plotmask::kPlotArea));
  return kPickDone;
}

// Replaces an area the drawing can't provide and tells the user. When a needed service is missing
// the area is left alone, since nothing can be said about the drawing; other areas are not
// checked.
void CVxPlotPageSetupDlg::ValidatePlotArea() {
  if (m_plotLayout.plotArea == kAreaView) {
    VxPlotMivoService* mivo = GetPlotMivoService();
    if (!mivo) return;
    if (!mivo->getDefaultViewName(GetDatabase(), IsModelSpaceEdited(), m_plotLayout.plotViewName)) {
      VxUiMessageBox(UiText(206875, L"No views found. Could not set plot area to view."), nullptr,
                     MB_ICONEXCLAMATION);
      m_plotLayout.plotArea = kAreaDisplay;
      // The name is cleared along with the area, so that no view remains named in a record that
      // now plots the display.
      m_plotLayout.plotViewName = OdString();
    }
  } else if (m_plotLayout.plotArea == kAreaExtents) {
    if (!GetPlotSystemService()) return;
    if (!DrawingHasExtents()) {
      VxUiMessageBox(UiText(20603, L"No extents in drawing.  Could not set plot area to Extents."), nullptr,
                     MB_ICONEXCLAMATION);
      // Both substitutes are entries that FillPlotAreaList offers in the same situation: Display
      // in model space, Layout otherwise.
      m_plotLayout.plotArea = IsModelSpaceEdited() ? kAreaDisplay : kAreaLayout;
    }
  }
}
