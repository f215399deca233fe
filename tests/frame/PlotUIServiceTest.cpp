/*
 * Exercises the plot UI service as the host sees it: numbered commands, a held printer
 * configuration, the last plot record, layout names, dialog mode, owner window and the cache of
 * host services. The command tests put a watching user in place of the fixture's own to see which
 * resource module is in force at each question. The other groups hand something to the service,
 * read it back and check what a second read, a null argument or a removed service does.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "ResourceFiles.h"
#include "frame/HostServices.h"
#include "frame/PlotUiResource.h"
#include "win32/shell.h"
#include "host/frame.h"
#include "host/result_codes.h"
#include "host/startup.h"
#include "mfc/module_state.h"
#include "mfc/wnd.h"
#include "user/message_box_flags.h"
#include "vplt/PC3File.h"
#include "vplt/PlotDrivers.h"

namespace {

using vx::test::ModuleTest;

// Notes the resource module in force whenever the module asks something.
class ResourceWatchingUser : public vx::user::ScriptedUser {
 public:
  // One handle per question, in the order asked; the test clears the list before each command.
  std::vector<HINSTANCE> seen;

  std::optional<std::wstring> answerPrompt(const vx::user::PromptQuestion& q) override {
    // Noted before the base class answers, while the command is still waiting inside its resource
    // scope.
    seen.push_back(AfxGetResourceHandle());
    return ScriptedUser::answerPrompt(q);
  }
  int answerMessageBox(const vx::user::MessageBoxQuestion& q) override {
    seen.push_back(AfxGetResourceHandle());
    return ScriptedUser::answerMessageBox(q);
  }
};

class DispatchTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // Replaces the library the base fixture copied with one that holds a single string, enough to
    // be loaded as a resource module.
    vx::test::WriteResourceModule(moduleDir() / "plotuires.dll", "STRINGTABLE\nBEGIN\n  1, \"x\"\nEND\n");
    watcher.setFailureHook([](const std::string& message) { ADD_FAILURE() << message; });
    // From here on questions go to the watcher, so these tests script it and not the fixture's
    // `user`.
    vx::user::SetCurrent(&watcher);
  }
  void TearDown() override {
    // The watcher's script is closed before the base class takes the platform down, so that a
    // question left over is still reported to this test.
    watcher.finish();
    ModuleTest::TearDown();
  }
  ResourceWatchingUser watcher;
};

TEST_F(DispatchTest, EveryNumberRunsItsCommandInsideTheResourceScope) {
  struct Case {
    int number;
    const char* runs;
    std::function<void(vx::user::ScriptedUser&)> script;
    int result;
    size_t shellCalls;
  };
  const auto none = [](vx::user::ScriptedUser&) {};
  // Numbers outside the range give -1, but so do dialogs that find no drawing. The table therefore
  // also counts shell calls, and the loop checks that the scripted questions were used up.
  const std::vector<Case> cases = {
      {-1, "nothing", none, -1, 0},
      {INT_MIN, "nothing", none, -1, 0},
      {20, "nothing", none, -1, 0},
      {0, "the Plot dialog, which needs a drawing", none, -1, 0},
      {11, "the Plot dialog for the settings, which needs a drawing", none, -1, 0},
      {5, "nothing until the plot style command joins", none, -1, 0},
      {8, "nothing until the Publish dialog joins", none, -1, 0},
      {17, "the preview, which needs a drawing", none, VXRT_NORM, 0},
      {6, "the plot style mode switch",
       [](vx::user::ScriptedUser& u) { u.expectMessageBox(L"转换为使用命名打印样式", IDCANCEL); }, 0, 0},
      {7, "the plot style folder", none, 0, 1},
      {18, "the plotter folder", none, VXRT_NORM, 1},
      {19, "the export", [](vx::user::ScriptedUser& u) { u.expectPromptCancel(L"选择驱动"); }, VXRT_NORM, 0},
  };
  // A made-up handle that is only compared, never loaded from; it must differ from the module's
  // own so that a switch can be seen.
  const HINSTANCE outside = reinterpret_cast<HINSTANCE>(0x5150);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + ": " + c.runs);
    vx::win32::ResetShell();
    watcher.seen.clear();
    c.script(watcher);
    // Set anew each round, so that a command that failed to restore the handle cannot affect the
    // next case.
    AfxSetResourceHandle(outside);
    EXPECT_EQ(service->Execute(c.number), c.result);
    EXPECT_EQ(AfxGetResourceHandle(), outside);
    EXPECT_EQ(vx::win32::ShellCalls().size(), c.shellCalls);
    EXPECT_EQ(watcher.pendingCount(), 0u);
    // Has something to compare only for commands that ask a question, here 6 and 19; for the rest
    // the list is empty.
    for (HINSTANCE during : watcher.seen) EXPECT_EQ(during, GetPlotUiResourceModule());
  }
  // Without this the comparisons above could pass with null on both sides.
  ASSERT_NE(GetPlotUiResourceModule(), nullptr);
}

TEST_F(DispatchTest, CommandsStillRunWhenTheResourceLibraryIsMissing) {
  std::filesystem::remove(moduleDir() / "plotuires.dll");
  // Drops the module already looked up, so that the next command has to search for the library and
  // finds it gone.
  ResetPlotUiResourceModules();
  const HINSTANCE outside = reinterpret_cast<HINSTANCE>(0x5150);
  AfxSetResourceHandle(outside);
  watcher.expectMessageBox(L"转换为使用命名打印样式", IDCANCEL);
  EXPECT_EQ(service->Execute(6), 0);
  EXPECT_EQ(AfxGetResourceHandle(), outside);
}

// A configuration whose device-mode block is freed with it, as every owner
// of one must do.
struct OwnedConfig {
  PC3File config;
  OwnedConfig() = default;
  // Made on the spot for a built-in driver; `port` tells two apart.
  explicit OwnedConfig(const wchar_t* port) {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failure is
    // only recorded here.
    EXPECT_TRUE(config.initBuiltIn(vxplDriverInfo(VxPlDriverKind::kPdf)));
    config.set_port(port);
  }
  ~OwnedConfig() { PC3File::freeDevmode(config.m_pDevmode); }
  PC3File* operator->() { return &config; }
  PC3File* get() { return &config; }
};

class HeldConfigTest : public ModuleTest {};

TEST_F(HeldConfigTest, KeptConfigurationIsHandedOutUntilReleased) {
  OwnedConfig edited(L"FILE:");
  ASSERT_TRUE(service->SetPC3File(edited.get()));
  // A change made after the hand-over must not show below: the service keeps a copy and not a
  // pointer to the caller's object.
  edited->set_port(L"changed after the hand-over");
  // True as the second argument keeps the configuration held, so both rounds succeed. Each `out`
  // frees its device-mode block at the end of its round, so every hand-out needs a block of its
  // own.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    OwnedConfig out;
    ASSERT_TRUE(service->GetPC3File(out.get(), true));
    EXPECT_EQ(out->get_port(), OdString(L"FILE:"));
    EXPECT_NE(out->m_pDevmode, nullptr);
  }
  OwnedConfig last;
  // False hands the configuration out one last time and releases it; the later call then fails
  // even though it asks to keep.
  ASSERT_TRUE(service->GetPC3File(last.get(), false));
  EXPECT_FALSE(service->HasPC3File());
  OwnedConfig after;
  EXPECT_FALSE(service->GetPC3File(after.get(), true));
}

TEST_F(HeldConfigTest, ASecondHandOverReplacesTheFirst) {
  OwnedConfig first(L"first");
  OwnedConfig second(L"second");
  ASSERT_TRUE(service->SetPC3File(first.get()));
  ASSERT_TRUE(service->SetPC3File(second.get()));
  OwnedConfig out;
  ASSERT_TRUE(service->GetPC3File(out.get(), false));
  EXPECT_EQ(out->get_port(), OdString(L"second"));
}

TEST_F(HeldConfigTest, NullAndUncopyableConfigurationsAreRefused) {
  OwnedConfig out;
  EXPECT_FALSE(service->GetPC3File(out.get(), true));  // nothing held
  EXPECT_FALSE(service->SetPC3File(nullptr));
  OwnedConfig held(L"held");
  ASSERT_TRUE(service->SetPC3File(held.get()));
  // A null target fails before anything is released, although false asks for the release.
  EXPECT_FALSE(service->GetPC3File(nullptr, false));
  EXPECT_TRUE(service->HasPC3File());

  // A damaged file leaves a configuration that cannot be copied.
  const auto damaged = temp.path() / "damaged.pc3";
  // The text "lots" is no number for dpi, so reading stops with an error part of the way through.
  std::ofstream(damaged) << "MIVO-PC3 1\nname = half\ndpi = lots\n";
  OwnedConfig broken;
  ASSERT_FALSE(broken->initPC3(OdString(damaged.wstring().c_str()), true));
  EXPECT_FALSE(service->SetPC3File(broken.get()));
  // A refused copy is not without effect: the configuration held before it is gone too, while a
  // null argument is turned down at the start.
  EXPECT_FALSE(service->HasPC3File());
  EXPECT_FALSE(service->GetPC3File(out.get(), true));
}

class LastPlotTest : public ModuleTest {};

TEST_F(LastPlotTest, TheHeldRecordReachesTheHostWholeEveryTime) {
  PlotLayoutEx none;
  service->GetLastPlotSettings(&none);  // nothing held: nothing copied
  EXPECT_EQ(none.plotCfgName, OdString());

  PlotLayoutEx record;
  record.plotCfgName = L"DWG To PDF.pc3";
  record.layoutName = L"Layout1";
  record.copies = 3;
  record.plotToFile = true;
  record.plotFileName = L"/tmp/out.pdf";
  service->KeepLastPlot(record);
  // Reading does not use the record up; the second round must get the same values into another
  // fresh record.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PlotLayoutEx out;
    service->GetLastPlotSettings(&out);
    EXPECT_EQ(out.plotCfgName, record.plotCfgName);
    EXPECT_EQ(out.layoutName, record.layoutName);
    EXPECT_EQ(out.copies, 3u);
    EXPECT_TRUE(out.plotToFile);
    EXPECT_EQ(out.plotFileName, record.plotFileName);
  }
  service->GetLastPlotSettings(nullptr);

  // The record is still held, but without the layout service nothing is copied and the target
  // keeps its empty name.
  RemoveHostService(VxPlotMivoService::kName);
  PlotLayoutEx withoutService;
  service->GetLastPlotSettings(&withoutService);
  EXPECT_EQ(withoutService.plotCfgName, OdString());
}

TEST_F(LastPlotTest, LayoutNamesSeedOnlyTheNextTaker) {
  OdArray<OdString> names;
  names.append(L"Layout1");
  names.append(L"Layout2");
  service->SetLayoutNames(names);
  // Taking the names also clears them, so the second call returns an empty list.
  const OdArray<OdString> taken = service->TakeLayoutNames();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1], OdString(L"Layout2"));
  EXPECT_TRUE(service->TakeLayoutNames().isEmpty());
}

TEST_F(LastPlotTest, DialogModeIsKeptAsGiven) {
  EXPECT_EQ(service->DialogMode(), 0);
  // -7 shows that the mode is stored without a range check.
  for (int mode : {1, 2, -7}) {
    service->SetPlotDialogMode(mode);
    EXPECT_EQ(service->DialogMode(), mode);
  }
}

// The host has no main frame window, so nothing can own the target.
TEST_F(LastPlotTest, TheHostFrameIsHandedOverAsOwner) {
  struct Target : VxOwnerWindowTarget {
    std::vector<HWND> owners;
    void setOwnerWindow(HWND owner) override { owners.push_back(owner); }
  } target;
  // The null target that follows is ignored, so exactly one owner is recorded. Collecting owners
  // in a vector shows that the call was made even when the handle itself is null.
  service->SetOwnerWindow(&target);
  service->SetOwnerWindow(nullptr);
  ASSERT_NE(vxedGetMivoFrame(), nullptr);
  EXPECT_EQ(target.owners, std::vector<HWND>{vxedGetMivoFrame()->GetSafeHwnd()});
}

class HostServiceCacheTest : public ModuleTest {};

TEST_F(HostServiceCacheTest, NamesChooseWhatIsFetchedAgain) {
  struct Probe {
    const wchar_t* name;
    // A function and not a stored pointer, because the cached pointer changes with each fetch and
    // has to be asked for again.
    std::function<OdRxObject*()> cached;
  };
  const std::vector<Probe> probes = {
      {L"VxPlotSystemService", [] { return static_cast<OdRxObject*>(GetPlotSystemService()); }},
      {L"VxPlotMivoService", [] { return static_cast<OdRxObject*>(GetPlotMivoService()); }},
      {L"VxPlotPaperService", [] { return static_cast<OdRxObject*>(GetPlotPaperService()); }},
      {L"MivoPlotScaleService", [] { return static_cast<OdRxObject*>(GetPlotScaleService()); }},
      {L"VxPlotPlotstyleService", [] { return static_cast<OdRxObject*>(GetPlotPlotstyleService()); }},
      {L"MivoPlotDriverService", [] { return static_cast<OdRxObject*>(GetPlotDriverService()); }},
  };
  MivoPlotHost* host = FindPlotHost();
  for (const Probe& probe : probes) {
    // Narrows the name character by character, which works because the service names are plain
    // ASCII.
    SCOPED_TRACE(std::string(probe.name, probe.name + std::wcslen(probe.name)));
    EXPECT_EQ(probe.cached(), host->getService(probe.name));
    EXPECT_NE(probe.cached(), nullptr);
  }
  ReleaseHostServices();
  // An unknown name fetches nothing, so all the pointers stay null after the release.
  service->OnServiceRegistered(L"bogus");
  for (const Probe& probe : probes) EXPECT_EQ(probe.cached(), nullptr);
  // A single name fetches that service alone; the other five remain null.
  service->OnServiceRegistered(L"VxPlotPaperService");
  for (const Probe& probe : probes) {
    SCOPED_TRACE(std::string(probe.name, probe.name + std::wcslen(probe.name)));
    EXPECT_EQ(probe.cached() != nullptr, std::wstring(probe.name) == L"VxPlotPaperService");
  }
}

TEST_F(HostServiceCacheTest, AServiceTheHostDropsStaysUsableUntilTheNextFetch) {
  VxPlotSystemService* system = GetPlotSystemService();
  FindPlotHost()->removeService(VxPlotSystemService::kName);
  int value = 0;
  // The raw pointer still works because the cache holds a reference of its own after the host has
  // let go. The fetch below ends that, and `system` must not be used past it.
  EXPECT_EQ(system->getVarInt(L"SDI", value), VXRT_NORM);
  service->OnServiceRegistered(L"ALL");
  EXPECT_EQ(GetPlotSystemService(), nullptr);
}

}  // namespace
