#pragma once
// The progress window interface an engine reports to and asks for
// cancellation. The window itself belongs to the host's UI module; the
// operations are in the order callers of the real library rely on.
//
// Plot cancel status: 0 go on, 1 stopped by the caller, 2 cancelled by the
// user. Sheet cancel status: 0 go on, 1 this sheet cancelled by the user,
// 2 everything cancelled by the user, 3 the sheet stopped by the caller.
class VxPlPlotProgress {
 public:
  virtual ~VxPlPlotProgress() = default;
  virtual bool isPlotCancelled() const = 0;
  virtual void setPlotCancelStatus(int status) = 0;
  virtual int getPlotCancelStatus() const = 0;
  virtual void setPlotProgressRange(int low, int high) = 0;
  virtual void getPlotProgressRange(int& low, int& high) const = 0;
  virtual void setPlotProgressPos(int position) = 0;
  virtual int getPlotProgressPos() const = 0;
  virtual bool isSheetCancelled() const = 0;
  virtual void setSheetCancelStatus(int status) = 0;
  virtual int getSheetCancelStatus() const = 0;
  virtual void setSheetProgressRange(int low, int high) = 0;
  virtual void getSheetProgressRange(int& low, int& high) const = 0;
  virtual void setSheetProgressPos(int position) = 0;
  virtual int getSheetProgressPos() const = 0;
};

class VxPlPlotProgressDialog : public VxPlPlotProgress {
 public:
  virtual bool setVisible(bool show) = 0;
  virtual bool isVisible() const = 0;
  virtual bool setStatusText(const wchar_t* text) = 0;
  // A new copy (new[]) for the caller to delete[].
  virtual bool getStatusText(wchar_t*& text) const = 0;
  virtual void reservedHook() = 0;
  virtual bool resetPlotStatus() = 0;
  virtual bool markPlotEnded() = 0;
  virtual bool resetSheetStatus() = 0;
  virtual bool markSheetEnded() = 0;
  virtual bool setMessageString(int index, const wchar_t* text) = 0;
  virtual bool getMessageString(int index, wchar_t*& text) const = 0;
  virtual bool isSingleSheet() const = 0;
  // Ends the window; the pointer is invalid afterwards.
  virtual void destroy() = 0;
};
