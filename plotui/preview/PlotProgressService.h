#pragma once
// "MivoPlotProgressDialogService": one progress window per thread, the last
// one made being the current window that the text and cancel operations
// act on, until that window's destroy.
#include <mutex>

#include "host/plot_progress_service.h"

class VxPlPlotProgressImpDialog;

class VxPlotProgressDialogServiceImpl : public VxPlotProgressDialogService {
 public:
  VxPlotProgressDialogServiceImpl();
  ~VxPlotProgressDialogServiceImpl() override;

  VxPlPlotProgressDialog* createProgressDialog(HWND parent, bool flag, int sheetCount, void* callback,
                                               bool showCancelSheet) override;
  bool setMessageByIndex(int index, const wchar_t* text) override;
  void setJobType(int kind) override { m_nJobType = kind; }
  void setSheetStatus(int status) override { m_nSheetStatus = status; }
  void setPlotCancelStatus(int status) override;
  void setSheetCancelStatus(int status) override;

  // The window's destroy: it stops being current before it goes.
  void ForgetWindow(VxPlPlotProgressImpDialog* window);
  // The service of the running module, or null (for the windows it made).
  static VxPlotProgressDialogServiceImpl* Running();

 private:
  std::recursive_mutex m_lock;
  VxPlPlotProgressImpDialog* m_pCurrent = nullptr;
  int m_nJobType = 1;
  int m_nSheetStatus = 1;
};
