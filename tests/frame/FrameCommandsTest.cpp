// The frame's own commands: the plot style mode switch and the two folders.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "DrawingBuilder.h"
#include "ModuleFixture.h"
#include "base/Utf.h"
#include "frame/ConvertPlotStylesCommand.h"
#include "frame/HostServices.h"
#include "win32/shell.h"
#include "host/folders.h"
#include "host/plot_mivo_service.h"
#include "host/plot_system_service.h"
#include "host/startup.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "user/message_box_flags.h"

namespace {

using vx::test::ModuleTest;

// Expected warnings of command 6; the one for colour dependent belongs to mode 0, the one for
// named to mode 1.
constexpr const wchar_t* kToColourDependent = L"此命令将命名打印样式图形转换为使用颜色相关打印样式。";
constexpr const wchar_t* kToNamed = L"此命令将颜色相关打印样式图形转换为使用命名打印样式。";
// The leading line break belongs to the expected text, because the whole transcript is compared
// with it and not merely searched.
constexpr const wchar_t* kNowColourDependent = L"\n图形已从“命名打印样式”模式转换为“颜色相关”模式。";
constexpr const wchar_t* kNowNamed = L"\n图形已从“颜色相关”模式转换为“命名打印样式”模式。";

class ConvertPlotStylesTest : public ModuleTest {
 protected:
  int PlotStyleMode() {
    // Starting from -1 keeps a failed read from passing as mode 0 or 1.
    int mode = -1;
    EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
    return mode;
  }
};

TEST_F(ConvertPlotStylesTest, TheModeChangesOnlyAfterConfirmation) {
  struct Case {
    short mode;
    int answer;
    const wchar_t* warning;
    int newMode;
    std::wstring printed;
  };
  // OK flips the variable and prints one line: 0 becomes 1, the colour-dependent mode, and 1
  // becomes 0, the named mode. Cancel keeps the number and prints nothing.
  const Case cases[] = {
      {0, IDOK, kToColourDependent, 1, kNowColourDependent},
      {0, IDCANCEL, kToColourDependent, 0, L""},
      {1, IDOK, kToNamed, 0, kNowNamed},
      {1, IDCANCEL, kToNamed, 1, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "PSTYLEMODE " << c.mode << ", answer " << c.answer);
    ASSERT_EQ(vxedSetVarEx(L"PSTYLEMODE", c.mode), VXRT_NORM);
    // Cleared after the variable is set and before the command runs, so the transcript and the
    // list of questions hold this round's output alone.
    vx::host::ClearTranscript();
    user.reset();
    user.expectMessageBox(c.warning, c.answer);
    // The result is 0 for OK and Cancel alike; only the variable and the transcript tell the two
    // apart.
    EXPECT_EQ(service->Execute(6), 0);
    EXPECT_EQ(PlotStyleMode(), c.newMode);
    EXPECT_EQ(Transcript(), c.printed);
    ASSERT_EQ(user.asked().size(), 1u);
    EXPECT_EQ(user.asked()[0].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
  }
}

// The command object carries nothing but its virtual destructor.
static_assert(std::has_virtual_destructor_v<VxPlotConvertPStylesCmd>);
// One pointer's size leaves room for the virtual table pointer alone, so a data member added to
// the class stops the build here.
static_assert(sizeof(VxPlotConvertPStylesCmd) == sizeof(void*));
static_assert(!std::is_copy_constructible_v<VxPlotConvertPStylesCmd>);

TEST_F(ConvertPlotStylesTest, WithoutTheSystemServiceNothingIsAsked) {
  RemoveHostService(VxPlotSystemService::kName);
  EXPECT_EQ(service->Execute(6), 0);
  // No mode is set in this test, so 1 is the value a fresh host starts with.
  EXPECT_EQ(PlotStyleMode(), 1);
  EXPECT_TRUE(user.asked().empty());
}

class OpenFolderTest : public ModuleTest {};

TEST_F(OpenFolderTest, TheFirstFolderGoesToTheShell) {
  struct Case {
    int command;
    std::wstring folder;
    int result;
  };
  // The two commands report success differently: 7 returns 0, while 18 returns VXRT_NORM.
  const Case cases[] = {
      {7, vx::host::PlotStyleFolder(), 0},
      {18, vx::host::PlotterConfigFolder(), VXRT_NORM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    vx::win32::ResetShell();
    EXPECT_EQ(service->Execute(c.command), c.result);
    ASSERT_EQ(vx::win32::ShellCalls().size(), 1u);
    const vx::win32::ShellCall& call = vx::win32::ShellCalls()[0];
    EXPECT_EQ(call.operation, L"open");
    EXPECT_EQ(call.file, c.folder);
    EXPECT_EQ(call.directory, c.folder);
    EXPECT_EQ(call.parameters, L"");
    EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    EXPECT_TRUE(call.opened);
  }
}

TEST_F(OpenFolderTest, WithoutTheLayoutServiceNothingIsOpened) {
  RemoveHostService(VxPlotMivoService::kName);
  // Both results equal those of a folder that was opened, so only the empty list of shell calls
  // shows that nothing happened.
  EXPECT_EQ(service->Execute(7), 0);
  EXPECT_EQ(service->Execute(18), VXRT_NORM);
  EXPECT_TRUE(vx::win32::ShellCalls().empty());
}

// Each host service taken away in turn, and the host object itself: only the
// commands that need a service lose their effect, and none fails otherwise.
class MissingServiceTest : public ModuleTest {};

TEST_F(MissingServiceTest, CommandsDoWithoutWhatTheyDoNotNeed) {
  const std::wstring none;
  const std::vector<std::wstring> removals = {
      VxPlotSystemService::kName, VxPlotMivoService::kName,      VxPlotPaperService::kName,
      MivoPlotScaleService::kName, VxPlotPlotstyleService::kName, MivoPlotDriverService::kName,
      L"the host object"};
  for (const std::wstring& removed : removals) {
    SCOPED_TRACE(vx::WideToUtf8(removed));
    // Brings back the service removed in the round before, so that one thing at a time is missing;
    // the drawing has to be made again after it.
    vx::host::ResetHost();
    OdDbDatabase* db = vx::test::NewCurrentDrawing();
    vx::test::AddModelLine(db, {0, 0, 0}, {100, 50, 0});
    if (removed == L"the host object") {
      vx::host::StopHost();
      // With the host stopped there is nothing to remove a service from; fetching again must leave
      // the cached pointers null.
      CacheHostServices(L"ALL");
    } else {
      RemoveHostService(removed.c_str());
    }
    const bool system = GetPlotSystemService() != nullptr;
    const bool mivo = GetPlotMivoService() != nullptr;
    user.reset();
    vx::win32::ResetShell();

    // Command 6 asks only when the system service is present. Scripting the question without it
    // would leave an answer pending and fail the count below.
    if (system) user.expectMessageBox(L"打印样式", IDCANCEL);
    EXPECT_EQ(service->Execute(6), 0);
    EXPECT_EQ(service->Execute(7), 0);
    EXPECT_EQ(service->Execute(18), VXRT_NORM);
    // Commands 7 and 18 each open a folder through the layout service, which makes two calls with
    // it and none without.
    EXPECT_EQ(vx::win32::ShellCalls().size(), mivo ? 2u : 0u);
    // The export asks for a driver in every round, but asks about immediate output only when the
    // layout service is there.
    user.expectPrompt(L"选择驱动", L"pdf");
    if (mivo) user.expectPrompt(L"是否立即输出", L"No");
    EXPECT_EQ(service->Execute(19), VXRT_NORM);
    EXPECT_EQ(user.pendingCount(), 0u);
    // Guards the two flags that steer the expectations above: a removal without effect would
    // otherwise go unnoticed.
    EXPECT_EQ(system, removed != VxPlotSystemService::kName && removed != L"the host object");
    EXPECT_EQ(mivo, removed != VxPlotMivoService::kName && removed != L"the host object");
  }
}

}  // namespace
