#pragma once
// CVxPageSetupOverrideDlg: the Page Setup dialog reduced to what publishing
// lets the user change for DWF, DWFx or PDF output: paper, plot style
// table, orientation and scale. The plotter is fixed by the output type
// (m_nOutputType, set before DoModal); the plot area, offsets, options,
// shade plot and preview are hidden and the rest laid out compactly. OK
// writes the working record to the edited object as the Page Setup dialog
// does.
#include <cstdint>

#include "pagesetup/PageSetupDlg.h"

namespace pagesetupoverride {

// m_nOutputType: the plotter configuration it preselects.
enum OutputType : uint32_t { kDwf = 0, kDwfx = 1, kPdf = 2 };

// The configuration name of an output type; null for other values.
const wchar_t* OutputDevice(uint32_t outputType);

}  // namespace pagesetupoverride

class CVxPageSetupOverrideDlg : public CVxPlotPageSetupDlg {
  DECLARE_DYNAMIC(CVxPageSetupOverrideDlg)

 public:
  CVxPageSetupOverrideDlg();
  ~CVxPageSetupOverrideDlg() override;

  uint32_t m_nOutputType = pagesetupoverride::kDwf;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void HideUnusedControls();
  void ArrangeControls();

  DECLARE_MESSAGE_MAP()
};
