// Snapshots of a dialog as it is now, frame and children included.
#include "DialogFixture.h"
#include "PngHeader.h"
#include "TempDir.h"
#include "user/dialog_robot.h"
#include "user/snapshot.h"

namespace vx::test {
namespace {

class SnapshotTest : public DialogTest {};

TEST_F(SnapshotTest, TheWholeDialogIsWrittenAndAGoneWindowIsRefused) {
  TempDir dir;
  CRobotTestDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_ROBOT_TEST));
  vx::win32::ShowDialog(dialog.GetSafeHwnd());
  vx::user::DialogRobot robot(dialog.GetSafeHwnd());
  // Ticks a box first, so the snapshot is taken of a dialog that has changed since it opened.
  ASSERT_TRUE(robot.check(IDC_ROBOT_TOFILE));
  ASSERT_TRUE(vx::user::SnapshotWindow(dialog.GetSafeHwnd(), dir.wide("dialog.png")));
  RECT window{};
  ::GetWindowRect(dialog.GetSafeHwnd(), &window);
  // The image must be as large as the window rectangle, not the client area, which shows that the
  // frame is included.
  EXPECT_EQ(PngSize(dir.path() / "dialog.png"),
            std::make_pair(static_cast<unsigned>(window.right - window.left),
                           static_cast<unsigned>(window.bottom - window.top)));

  // The handle is kept in a local because the dialog object forgets it once the window is
  // destroyed.
  HWND gone = dialog.GetSafeHwnd();
  dialog.DestroyWindow();
  const vx::user::RobotResult refused = vx::user::SnapshotWindow(gone, dir.wide("gone.png"));
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.message, L"there is no window to take a snapshot of");
  // The refusal comes without leaving an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone.png"));
}

}  // namespace
}  // namespace vx::test
