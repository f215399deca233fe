#pragma once
// The progress window interface an engine reports to and asks for
// cancellation. The window itself belongs to the host.
class VxPlPlotProgressDialog {
 public:
  virtual ~VxPlPlotProgressDialog() = default;
  virtual bool isPlotCancelled() const = 0;
  virtual void setSheetProgressPos(int position) = 0;  // 0..100
  virtual void destroy() = 0;
};
