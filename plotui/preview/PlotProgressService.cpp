/*
 * Makes progress windows on threads of their own and composes the texts they show.
 * createProgressDialog makes the newest window current, and the message and cancel calls act on
 * that one or do nothing when there is none. The job type and sheet status are only stored, and
 * are read when setMessageByIndex builds a text, so they must be set before it. m_lock keeps the
 * current window from being forgotten, and so from being deleted by its destroy, in the middle of
 * a call.
 */
#include "preview/PlotProgressService.h"

#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "mfc/cstring.h"
#include "preview/PlotProgressDlg.h"
#include "preview/PlotProgressThread.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "win32/threads.h"

namespace {

VxPlotProgressDialogServiceImpl* g_running = nullptr;

CString Text(uint32_t id, const wchar_t* defaultText) {
  PlotUiString text(id, defaultText);
  return CString(LoadPlotUiString(text));
}

// "<layout> (<drawing file name>)" of the current document.
CString CurrentSheetName() {
  // Either part may stay empty: with neither a database nor a document the result is " ()".
  CString layoutName;
  if (OdDbDatabase* db = curDatabase())
    if (OdDbLayoutPtr layout = OdDbLayout::cast(db->currentLayoutId().openObject().get()))
      layoutName = layout->getLayoutName().c_str();
  CString file;
  if (VxDocManager* documents = vxDocManagerPtr())
    if (VxDocument* document = documents->curDocument()) file = document->fileName().c_str();
  // ReverseFind gives -1 for a missing separator, so the larger index is the last one of either
  // kind. For "C:\a/b.dwg" these are 2 and 4, and Mid(5) leaves "b.dwg".
  const int cut = std::max(file.ReverseFind(L'\\'), file.ReverseFind(L'/'));
  if (cut >= 0) file = file.Mid(cut + 1);
  return layoutName + L" (" + file + L")";
}

}  // namespace

VxPlotProgressDialogServiceImpl::VxPlotProgressDialogServiceImpl() { g_running = this; }

VxPlotProgressDialogServiceImpl::~VxPlotProgressDialogServiceImpl() {
  // A newer service may have taken the slot already; it must stay registered when an older one
  // goes.
  if (g_running == this) g_running = nullptr;
}

VxPlotProgressDialogServiceImpl* VxPlotProgressDialogServiceImpl::Running() { return g_running; }

VxPlPlotProgressDialog* VxPlotProgressDialogServiceImpl::createProgressDialog(HWND parent, bool flag, int sheetCount,
                                                                            void*, bool showCancelSheet) {
  // The handshake lives on this stack frame, so the function must not return before the new thread
  // has signalled it.
  ProgressHandshake handshake;
  auto* thread =
      new CDlgProgressThread(handshake, parent, flag, sheetCount, showCancelSheet, GetPlotUiResourceModule());
  if (!thread->CreateThread()) {
    // A thread that never started cannot delete itself.
    delete thread;
    return nullptr;
  }
  // The thread object may be gone from here on (a thread without a window
  // ends at once); only the handshake is read.
  if (!handshake.ready.Lock()) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // If the window could not be created this stores null, so an earlier window stops being current
  // as well.
  m_pCurrent = handshake.window;
  return m_pCurrent;
}

void VxPlotProgressDialogServiceImpl::ForgetWindow(VxPlPlotProgressImpDialog* window) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // Destroying an older window leaves a newer one current.
  if (m_pCurrent == window) m_pCurrent = nullptr;
}

bool VxPlotProgressDialogServiceImpl::setMessageByIndex(int index, const wchar_t* text) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (!m_pCurrent) return false;
  // The caller's text is only a default: slots 0, 4 and 5 replace it, and slot 3 does so for sheet
  // status 0 or 1.
  CString message = text ? text : L"";
  switch (index) {
    case 0:
      message = m_nJobType == 1   ? Text(20874, L"Plot Job Progress")
                : m_nJobType == 2 ? Text(20873, L"Preview Job Progress")
                                  : Text(20875, L"Publish Job Progress");
      break;
    case 1:
      // The caller's sheet when it names one; the current layout otherwise.
      message = Text(20859, L"Now Processing Sheet: ") + (text && *text ? CString(text) : CurrentSheetName());
      break;
    case 3:
      if (m_nSheetStatus == 0) message = Text(20876, L"Status: <Regenerating sheet>");
      else if (m_nSheetStatus == 1) message = Text(20877, L"Status: <Sending sheet to plotter>");
      break;
    case 4:
      message = m_pCurrent->isSingleSheet() ? Text(20858, L"Progress: ") : Text(20878, L"Sheet Progress:");
      break;
    case 5: {
      int low = 0, high = 0;
      m_pCurrent->getPlotProgressRange(low, high);
      // The position counts from zero: position 0 with a high bound of 3 reads "Sheet 1 Of 3". The
      // looked-up text serves as the format, so it must keep two %d, sheet first.
      message.Format(Text(20879, L"Job Progress : (Sheet %d Of %d total)"), m_pCurrent->getPlotProgressPos() + 1,
                     high);
      break;
    }
    default:
      break;
  }
  return m_pCurrent->setMessageString(index, message);
}

void VxPlotProgressDialogServiceImpl::setPlotCancelStatus(int status) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_pCurrent) m_pCurrent->setPlotCancelStatus(status);
}

void VxPlotProgressDialogServiceImpl::setSheetCancelStatus(int status) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_pCurrent) m_pCurrent->setSheetCancelStatus(status);
}
