// The Plot dialog's OK (which leaves the plot for the host to collect), the
// plot-file step, the annotation scale confirmation, Apply to Layout, the
// stored options, the command-line echo of the plotted area, and Preview.
#include <cmath>

#include "frame/FileProbe.h"
#include "frame/HiddenMessageState.h"
#include "frame/HostServices.h"
#include "frame/PlotDialogOptions.h"
#include "frame/PlotFileName.h"
#include "frame/PreviousPlotSettings.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/nav_dialog.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/plot_preview_service.h"
#include "host/plot_system_service.h"
#include "host/resbuf.h"
#include "plot/PlotPrintBubbleItem.h"
#include "host/sysvars.h"
#include "host/system.h"
#include "host/task_dialog.h"
#include "host/vxut.h"
#include "plot/PlotDlg.h"
#include "sdk/DbLayout.h"
#include "stamp/PlotStampMark.h"
#include "user/message_box_flags.h"
#include "plot/PlotAreaEcho.h"
#include "vplt/PlotUtility.h"

using namespace plotdlg;

bool g_bFirstPlotFileDialog = true;

namespace {

constexpr double kMmPerInch = 25.4;
// Paths shown in a message are cut to this many characters.
constexpr int kShownPathChars = 260;

CString ShownPath(const CString& path) {
  if (path.GetLength() <= kShownPathChars) return path;
  return CString(L"...") + path.Right(kShownPathChars - 3);
}

// The stamp is on for this plot when the box is ticked and the settings load.
bool StampForThisPlot(bool boxChecked, bool quiet) {
  if (!boxChecked) return false;
  VxPlotStampMark mark;
  return mark.LoadSettings(quiet, true) == VXRT_NORM;
}

}  // namespace

void CVxPlotDlg::ReshowAfterPreview() {
  if (!m_bReshowPending) return;
  m_bReshowPending = 0;
  CompleteEditorCommand(true);
}

void CVxPlotDlg::StoreDialogState() {
  UpdateData(TRUE);
  SetDialogData(L"Expanded", m_bCollapsed);
  StorePixelData();
}

void CVxPlotDlg::OnOK() {
  // The copies are checked again here, as on leaving their edit.
  if (GetDlgItem(kCopies)) OnCopiesKillFocus();
  if (!ValidateEditFields()) {
    if (CWnd* ok = GetDlgItem(kOk)) GotoDlgCtrl(ok);
    ReshowAfterPreview();
    return;
  }
  if (IsSettingsOnly()) {
    OnApplyToLayout();
    StorePlotOptions();
    ReshowAfterPreview();
    if (UpdateData(TRUE)) EndDialog(IDOK);
    return;
  }
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo || !mivo->hasPlotDevice(m_plotLayout)) {
    VxUiMessageBox(UiText(20144, L"选择了“无”打印设备。请选择其他设备。"), nullptr, MB_ICONEXCLAMATION);
    ReshowAfterPreview();
    return;
  }
  m_plotLayout.plotStampOn = StampForThisPlot(IsItemChecked(kStampOn), false);
  if (!ConfirmAnnotationScale()) return;

  m_plotLayout.plotInBackground = IsItemChecked(kBackground);
  StoreDialogState();
  GetPlotPrintBubbleItem();

  m_bPlotToFile = (IsItemChecked(kPlotToFile) || m_pc3File.isFilePort()) ? 1 : 0;
  m_bOkStopped = 0;
  if (m_bPlotToFile) {
    if (!ChoosePlotFile()) {
      // Left for the preview's Plot to cancel the dialog; a plain OK stays.
      m_bOkStopped = 1;
      return;
    }
    if (!m_strPlotFileName.IsEmpty()) m_nCopies = 1;
  }
  if (IsItemChecked(kSaveToLayout)) WriteLayoutSettings();
  StorePlotOptions();
  EchoPlotArea(m_plotLayout);
  SavePreviousPlotSettings(m_plotLayout);
  ReshowAfterPreview();
  // Not through UpdateData again: a plot to a chosen file is one copy.
  EndDialog(IDOK);
}

bool CVxPlotDlg::ChoosePlotFile() {
  const OdString extension = m_pc3File.getDefaultExtName();
  CNavFilterArray filters;
  filters.Add(UiText(20145, L"打印文件 "), PlotFilePattern(extension));
  CNavDataArray chosen;
  CVxUiNavDialog dialog(chosen, filters, this);
  dialog.SetConfirmReplace(true);
  dialog.SetCreateFile(true);
  dialog.SetDialogCaption(UiText(20146, L"浏览打印文件"));
  dialog.SetFileName(InitialPlotFileName(m_plotLayout.layoutName, extension));
  if (g_bFirstPlotFileDialog) {
    OdString folder = CQnSystem::instance()->profileSettings()->getString(L"General", L"PlotToFilePath");
    if (folder.isEmpty()) {
      wchar_t documents[260] = {};
      if (vxutGetUserDocumentDir(documents, 260)) folder = documents;
    }
    dialog.SetInitialFolder(folder.c_str());
  }
  if (dialog.DoModal() != IDOK) return false;
  g_bFirstPlotFileDialog = false;
  if (chosen.GetCount() != 1) return false;
  m_strPlotFileName = chosen.GetAt(0).GetText();
  // A file another program holds open, or one that cannot be made, cannot
  // take the plot: refused before the dialog closes, nothing collected.
  VxPlotSystemService* system = GetPlotSystemService();
  CString message;
  if (system && system->isFileReadOnly(m_strPlotFileName)) {
    message.Format(UiText(202625, L"<%s> is currently open in another program.Please close the file and try again."),
                   static_cast<LPCWSTR>(ShownPath(m_strPlotFileName)));
  } else if (!CanOpenOrCreateFile(m_strPlotFileName)) {
    message.Format(UiText(207827, L"<%s> cannot be created. Please choose another name or folder."),
                   static_cast<LPCWSTR>(ShownPath(m_strPlotFileName)));
  }
  if (message.IsEmpty()) return true;
  VxUiMessageBox(message, nullptr, MB_ICONEXCLAMATION);
  return false;
}

bool CVxPlotDlg::ConfirmAnnotationScale() {
  if (m_bFromPreview) {
    m_bFromPreview = 0;
    return true;
  }
  resbuf tilemode;
  if (vxedGetVar(L"TILEMODE", &tilemode) == VXRT_NORM && tilemode.restype == VXRT_SHORT && tilemode.resval.rint == 0)
    return true;
  if (m_plotLayout.plotUseStandard) return true;
  int hidden = 0;
  ReadHiddenMessageState(L"ConfirmationPlotScale", &hidden);
  if (hidden != 0) return true;

  OdString annotationScale;
  if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarString(L"CANNOSCALE", annotationScale);
  UpdateData(FALSE);
  CString plotScale;
  if (m_cbStdScale.GetSafeHwnd() && m_cbStdScale.GetCurSel() >= 0)
    m_cbStdScale.GetLBText(m_cbStdScale.GetCurSel(), plotScale);
  if (plotScale == annotationScale.c_str()) return true;

  CVxUiTaskDialog question(GetActiveWindow());
  question.SetWindowTitle(UiText(201082, L"Plot - Plot Scale Confirmation"));
  question.SetContent(UiText(201083, L"Note scale is not equal to print scale. Do you want to continue?"));
  question.SetOptions(TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW);
  question.AddCommandControl(1, UiText(201085, L"Continue"));
  question.SetCommonButtons(TDCBF_CANCEL_BUTTON);
  question.SetMainIcon(TD_WARNING_ICON);
  question.SetVerificationCheckboxText(UiText(201084, L"In these cases, always continue"));
  question.SetVerificationCheckbox(false);
  if (question.DoModal(GetActiveWindow()) != 1) return false;
  if (question.GetVerificationCheckboxState()) WriteHiddenMessageState(L"ConfirmationPlotScale", 1);
  return true;
}

bool CVxPlotDlg::WriteLayoutSettings() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return false;
  OdDbLayoutPtr layout = OdDbLayout::cast(CurrentLayoutId().openObject(OdDb::kForWrite).get());
  if (layout.isNull()) return false;
  CString chosen;
  if (m_cbPageSetup.GetSafeHwnd() && m_cbPageSetup.GetCurSel() >= 0)
    m_cbPageSetup.GetLBText(m_cbPageSetup.GetCurSel(), chosen);
  if (chosen.CompareNoCase(UiText(20141, L"<None>")) == 0 || chosen.CompareNoCase(UiText(20142, L"<Last plot>")) == 0)
    chosen.Empty();
  m_plotLayout.plotsettingName = OdString(static_cast<LPCWSTR>(chosen));
  OdGePoint2d lowerLeft;
  OdGePoint2d upperRight;
  if (m_plotLayout.plotArea != pagesetup::kAreaLayout &&
      PlotUtility::GetPlotWindows(m_plotLayout, lowerLeft, upperRight)) {
    const double k = m_plotLayout.plotPaperUnits == 0 ? kMmPerInch : 1.0;
    m_plotLayout.plotWindowOffsetX = -lowerLeft.x * k;
    m_plotLayout.plotWindowOffsetY = -lowerLeft.y * k;
  }
  if (mivo->writePlotLayout(m_plotLayout, layout.get()) != eOk) return false;
  mivo->addPlotSettings(layout.get());
  return true;
}

void CVxPlotDlg::OnApplyToLayout() {
  CWnd* apply = GetDlgItem(kApplyToLayout);
  if (!apply || !apply->IsWindowEnabled()) return;
  // The keyboard stays in the dialog: the focus leaves the button it disables.
  if (CWnd::GetFocus() == apply)
    if (CWnd* ok = GetDlgItem(kOk)) GotoDlgCtrl(ok);
  apply->EnableWindow(FALSE);
  WriteLayoutSettings();
  if (VxPlotMivoService* mivo = GetPlotMivoService()) mivo->copyPlotLayout(m_plotLayout, m_layoutLayout);
}

void CVxPlotDlg::StorePlotOptions() {
  SavePlotDialogOptions(IsItemChecked(kBackground), IsItemChecked(kStampOn), IsItemChecked(kSaveToLayout));
}

void CVxPlotDlg::EchoPlotArea(const PlotLayout& record) { ::EchoPlotArea(record); }

void CVxPlotDlg::OnPreview() {
  m_plotLayout.plotStampOn = StampForThisPlot(IsItemChecked(kStampOn), true);
  if (!ConfirmAnnotationScale()) return;
  BeginEditorCommand();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (mivo) mivo->preparePreview(m_plotLayout);
  auto* preview = FindRegisteredService<MivoPlotPreviewService>();
  if (!preview) {
    CompleteEditorCommand(true);
    return;
  }
  const int result = preview->previewPlot(m_plotLayout, IsSettingsOnly() ? 0 : 1);
  StoreDialogState();
  SavePreviousPlotSettings(m_plotLayout);
  if (result == kPreviewPlotCommand || result == kPreviewPlotCode) {
    if (!m_bOkStopped) m_bReshowPending = 1;
    m_bFromPreview = 1;
    OnOK();
    // The skipped confirmation is for this OK only, wherever it stopped.
    m_bFromPreview = 0;
    if (m_bOkStopped) {
      // The plot file step stopped: the preview's Plot ends in Cancel, and the
      // dialog is never left hidden.
      m_bReshowPending = 0;
      CompleteEditorCommand(true);
      EndDialog(IDCANCEL);
    } else if (m_bReshowPending || IsInEditorCommand()) {
      // A stop that left the dialog hidden: it is never left so.
      m_bReshowPending = 0;
      CompleteEditorCommand(true);
    }
    return;
  }
  CompleteEditorCommand(true);
}
