#pragma once
// "MivoPlotUIService": the interface through which the host reaches the plot
// UI module (the module's class is VxPlotUIServiceImp). The host calls
// Execute with a command number for each plotting command, collects the
// record of the last Plot dialog OK with GetLastPlotSettings, and reports its
// own plot services with OnServiceRegistered ("ALL" or one service name).
#include "sdk/OdArray.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"
#include "win32/handles.h"

class PC3File;
struct PlotLayoutEx;

// A host object that takes an owner window (SetOwnerWindow).
class VxOwnerWindowTarget {
 public:
  virtual ~VxOwnerWindowTarget() = default;
  virtual void setOwnerWindow(HWND owner) = 0;
};

class VxPlotUIService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotUIService";

  // Called by the host once the service is registered.
  virtual void Initialize() = 0;
  virtual void SetPlotDialogMode(int mode) = 0;
  virtual int Execute(int command) = 0;
  // Copies the record held from the last Plot dialog OK (with copies, plot to
  // file and file name) into `out`; nothing when none is held.
  virtual void GetLastPlotSettings(PlotLayoutEx* out) = 0;
  virtual bool GetPC3File(PC3File* out, bool keep) = 0;
  virtual bool SetPC3File(const PC3File* config) = 0;
  virtual void SetLayoutNames(const OdArray<OdString>& names) = 0;
  virtual void OnServiceRegistered(const wchar_t* name) = 0;
  virtual void SetOwnerWindow(VxOwnerWindowTarget* target) = 0;
  virtual bool GetBackgroundPlotOptions(bool* background, bool* stamp, bool* saveToLayout) = 0;
  virtual OdString BrowsePlotFile(const OdString& layoutName, const OdString& extension) = 0;
  virtual bool CheckUnreconciledLayers() = 0;
};
