#pragma once
// CJwToolTipCtrl: the host's tooltip. Its window is of the dialog library's
// tooltip class, a superclass of the standard tooltip, so that the object's
// own creation handlers see WM_CREATE. The creation handler gives long texts
// a maximum tip width (they wrap), and fails with -1 when the window cannot
// be made (or when a test asks it to fail).
#include "mfc/controls_bar.h"

class CJwToolTipCtrl : public CToolTipCtrl {
  DECLARE_DYNAMIC(CJwToolTipCtrl)

 public:
  // The widest a tip grows before its text wraps, at 96 dpi.
  static constexpr int kMaxTipWidth = 300;

  BOOL Create(CWnd* parent, DWORD style = 0) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT createStruct);

  DECLARE_MESSAGE_MAP()
};

namespace vx::host {

// The class name of the dialog library's tooltip windows.
extern const wchar_t* const kJwToolTipClass;
// Makes the creation handler of every later tooltip fail (-1), or work again.
void FailToolTipCreation(bool fail);

}  // namespace vx::host
