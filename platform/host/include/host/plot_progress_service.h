#pragma once
// "MivoPlotProgressDialogService": makes the plot progress window and
// composes its standard texts. The UI module registers it with
// "MivoPlotHost"; the plot library's vxplCreatePlotProgressDialog reaches it
// there, and callers then set the job kind and texts on it by name.
#include "sdk/RxObject.h"
#include "win32/handles.h"
#include "win32/types.h"

class VxPlPlotProgressDialog;

class VxPlotProgressDialogService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotProgressDialogService";

  // A progress window on a thread of its own, or null when none could be
  // made. The callback is accepted and ignored.
  virtual VxPlPlotProgressDialog* createProgressDialog(HWND parent, bool flag, int sheetCount, void* callback,
                                                       bool showCancelSheet) = 0;
  // Composes the standard text of a message slot of the current window;
  // FALSE without one.
  virtual bool setMessageByIndex(int index, const wchar_t* text) = 0;
  // 0 publish, 1 plot, 2 preview.
  virtual void setJobType(int kind) = 0;
  // 0 regenerating the sheet, 1 sending it to the plotter.
  virtual void setSheetStatus(int status) = 0;
  virtual void setPlotCancelStatus(int status) = 0;
  virtual void setSheetCancelStatus(int status) = 0;
};

// The plot library's way to a progress window: through "MivoPlotHost"'s
// progress service, so that the service knows its current window. Null
// without the host, the service or a window.
VxPlPlotProgressDialog* vxplCreatePlotProgressDialog(HWND parent, bool flag, int sheetCount, void* callback,
                                                     bool showCancelSheet);
