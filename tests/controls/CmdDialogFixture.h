#pragma once
// A resizable command dialog made from a test template, with its layout set
// up the way a derived dialog does it in OnInitDialog.
#include <string>

#include "UiFixture.h"
#include "controls/UiCmdDialog.h"

namespace vx::test {

// Controls of the test template (ids).
enum : int {
  kListId = 710,
  kEditId = 711,
  kComboId = 712,
  kCheckId = 713,
  kThreeStateId = 714,
  kListComboId = 715,
};
extern const char kCmdDialogScript[];
constexpr UINT kCmdDialogTemplate = 300;

class TestCmdDialog : public CVxUiCmdDialog {
 public:
  explicit TestCmdDialog(unsigned directions = VX_RESIZE_WIDTH | VX_RESIZE_HEIGHT)
      : CVxUiCmdDialog(kCmdDialogTemplate), directions(directions) {}

  using CVxUiCmdDialog::m_anchors;
  using CVxUiCmdDialog::m_controlStates;
  using CVxUiCmdDialog::m_currentHeight;
  using CVxUiCmdDialog::m_currentWidth;
  using CVxUiCmdDialog::m_referenceRect;
  using CVxUiCmdDialog::m_registry;
  using CVxUiCmdDialog::m_resizeDirections;

  // Sends WM_SIZE with a client size.
  void Size(int cx, int cy) { SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy)); }
  int ReferenceWidth() const { return m_referenceRect.right - m_referenceRect.left; }
  int ReferenceHeight() const { return m_referenceRect.bottom - m_referenceRect.top; }
  CRect ControlRect(int id) const { return UiTest::ClientRectIn(::GetDlgItem(m_hWnd, id), m_hWnd); }

 protected:
  BOOL OnInitDialog() override {
    CVxUiCmdDialog::OnInitDialog();
    RemoveAllAnchors();
    m_resizeDirections = directions;
    GetClientRect(&m_referenceRect);
    m_currentWidth = m_referenceRect.right - m_referenceRect.left;
    m_currentHeight = m_referenceRect.bottom - m_referenceRect.top;
    return TRUE;
  }

 private:
  unsigned directions;
};

class CmdDialogTest : public UiTest {
 protected:
  void SetUp() override;
  // A new dialog on the test template, shown.
  void Open(TestCmdDialog& dialog);
};

}  // namespace vx::test
