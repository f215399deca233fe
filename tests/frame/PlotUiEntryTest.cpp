/*
 * Starts and stops the module with InitPlotUI and ExitPlotUI and checks what each leaves behind in
 * the host. Evidence comes from two logs, the host's service calls and the module loads, and from
 * asking the host and its registry directly. Both entry points return 1 on success and 0 when the
 * host object is missing. The log of service calls is shared state, so it is cleared before the
 * step whose calls are to be judged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "ResourceFiles.h"
#include "frame/ErrorHandlerService.h"
#include "frame/HostServices.h"
#include "frame/ModuleData.h"
#include "frame/PlotUiEntry.h"
#include "host/plot_server.h"
#include "host/startup.h"
#include "host/system.h"
#include "sdk/RxDictionary.h"
#include "win32/modules.h"

namespace {

using vx::test::ModuleTest;

// The order is part of the check: whole lists are compared, for adding and for removing alike.
const std::vector<std::wstring> kModuleServices = {L"MivoPlotUIService",    L"VxPlotErrorHandlerService",
                                                  L"MivoPlotStampService", L"MivoPlotPreviewService",
                                                  L"MivoPlotTIPService",   L"MivoPlotProgressDialogService"};

// The host's calls that register or remove one of the module's services.
std::vector<std::wstring> ModuleServiceCalls(const wchar_t* operation) {
  std::vector<std::wstring> calls;
  // The log is the outer loop, so the result keeps the order of the calls, and a service
  // registered twice would appear twice. Walking the names first would hide a wrong order.
  for (const std::wstring& call : vx::host::PlotHostCalls())
    for (const std::wstring& name : kModuleServices)
      if (call == std::wstring(operation) + L"(" + name + L")") calls.push_back(name);
  return calls;
}

bool ResourceLibraryLoaded() {
  for (const auto& record : vx::win32::ModuleLoadLog())
    if (record.request.find(L"plotuires") != std::wstring::npos) return true;
  return false;
}

class PlotUiEntryTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // Drops whatever the base set-up caused to be logged.
    vx::host::ClearPlotHostCalls();
  }
};

TEST_F(PlotUiEntryTest, StartUpRegistersTheServicesInOrderAndLeavesTheHostTheOnlyOwner) {
  ASSERT_EQ(InitPlotUI(), 1);
  EXPECT_EQ(ModuleServiceCalls(L"addService"), kModuleServices);
  MivoPlotHost* host = FindPlotHost();
  for (const std::wstring& name : kModuleServices) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    OdRxObject* registered = host->getService(name.c_str());
    ASSERT_NE(registered, nullptr);
    // One reference means the module has released its own after registering, so removal by the
    // host destroys the object.
    EXPECT_EQ(registered->numRefs(), 1);
  }
  EXPECT_NE(dynamic_cast<VxPlotUIServiceImp*>(host->getService(L"MivoPlotUIService")), nullptr);
  EXPECT_NE(dynamic_cast<VxPlotErrorHandlerServiceImpl*>(host->getService(L"VxPlotErrorHandlerService")), nullptr);
  EXPECT_EQ(ExitPlotUI(), 1);
}

TEST_F(PlotUiEntryTest, ShutDownRemovesTheServicesInTheSameOrder) {
  ASSERT_EQ(InitPlotUI(), 1);
  // The registration calls go, leaving the log to ExitPlotUI.
  vx::host::ClearPlotHostCalls();
  ASSERT_EQ(ExitPlotUI(), 1);
  EXPECT_EQ(ModuleServiceCalls(L"removeService"), kModuleServices);
  for (const std::wstring& name : kModuleServices) EXPECT_EQ(FindPlotHost()->getService(name.c_str()), nullptr);
}

TEST_F(PlotUiEntryTest, WithoutTheHostObjectNothingIsRegisteredOrRemoved) {
  vx::host::StopHost();
  EXPECT_EQ(InitPlotUI(), 0);
  EXPECT_EQ(ExitPlotUI(), 0);
  EXPECT_EQ(CQnSystem::instance()->serviceRegistry()->getObject(CQnPlotSvr::kRegistryName), nullptr);
}

// Another module's object under the remote plot server's name is not the
// module's to take back or delete.
TEST_F(PlotUiEntryTest, ShutDownLeavesAForeignPlotServerAlone) {
  struct ForeignServer : CQnPlotSvr {
    bool* deleted;
    explicit ForeignServer(bool* flag) : deleted(flag) {}
    ~ForeignServer() override { *deleted = true; }
  };
  bool deleted = false;
  ForeignServer foreign(&deleted);
  CQnServiceRegistry* registry = CQnSystem::instance()->serviceRegistry();
  ASSERT_TRUE(registry->addObject(CQnPlotSvr::kRegistryName, &foreign));
  ASSERT_EQ(InitPlotUI(), 1);
  ASSERT_EQ(ExitPlotUI(), 1);
  EXPECT_EQ(registry->getObject(CQnPlotSvr::kRegistryName), &foreign);
  EXPECT_FALSE(deleted);
  // The object lives on the stack, so it has to leave the registry before the function returns, or
  // the registry would keep a dangling pointer.
  registry->removeObject(CQnPlotSvr::kRegistryName);
}

TEST_F(PlotUiEntryTest, ShutDownWipesThePublishPassword) {
  ASSERT_EQ(InitPlotUI(), 1);
  LastPublishPassword::Set(L"s3cret");
  ASSERT_STREQ(LastPublishPassword::Get(), L"s3cret");
  ExitPlotUI();
  EXPECT_TRUE(LastPublishPassword::IsEmpty());
  // Second round: the password must be wiped even when the host is gone and ExitPlotUI reports 0.
  LastPublishPassword::Set(L"again");
  vx::host::StopHost();
  EXPECT_EQ(ExitPlotUI(), 0);
  EXPECT_TRUE(LastPublishPassword::IsEmpty());
}

TEST_F(PlotUiEntryTest, ShutDownDropsTheCachedHostServices) {
  // A non-null answer first shows that the nulls below come from the shutdown. The host itself is
  // not stopped here.
  ASSERT_NE(GetPlotSystemService(), nullptr);
  ASSERT_EQ(InitPlotUI(), 1);
  ExitPlotUI();
  EXPECT_EQ(GetPlotSystemService(), nullptr);
  EXPECT_EQ(GetPlotMivoService(), nullptr);
}

TEST_F(PlotUiEntryTest, ErrorHandlerGivesItsFixedAnswers) {
  VxPlotErrorHandlerServiceImpl handler;
  const OdString text(L"text");
  // Zero, a positive and a negative code show that the answers do not depend on it.
  for (int code : {0, 7, -1}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(handler.messageBox(text, text, 0x30u, code), 0);
    EXPECT_EQ(handler.severeError(code, text), 2);
    EXPECT_EQ(handler.continuableError(code, text), 2);
    EXPECT_EQ(handler.nonContinuableError(code, text), 2);
  }
  handler.infoMessage(text);
  handler.warning(1, text);
  handler.terminalError(1, text);
  handler.setQuietMode(true);
  handler.logMessage(text);
  EXPECT_TRUE(Transcript().empty());
}

// The captions come from the resource library when first asked for, not when
// the module starts.
TEST_F(PlotUiEntryTest, DetailCaptionsLoadOnFirstUseAndFallBackToTheirDefaults) {
  // Only id 20193 is in the library, so caption 2 comes from there and the other six must be their
  // defaults.
  vx::test::WriteResourceModule(moduleDir() / "plotuires.dll",
                                "STRINGTABLE\nBEGIN\n  20193, \"Layout name\"\nEND\n");
  ASSERT_EQ(InitPlotUI(), 1);
  EXPECT_FALSE(ResourceLibraryLoaded());
  const wchar_t* expected[] = {L"源图形", L"图形位置", L"Layout name", L"打印设备",
                               L"打印大小", L"打印比例", L"页面设置详细信息"};
  for (int i = 0; i < kPageSetupDetailCaptionCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(PageSetupDetailCaption(i), expected[i]);
  }
  EXPECT_TRUE(ResourceLibraryLoaded());
  // Index 7 is one past the last caption; indexes outside the range give an empty text, not null.
  EXPECT_STREQ(PageSetupDetailCaption(7), L"");
  EXPECT_STREQ(PageSetupDetailCaption(-1), L"");
  ExitPlotUI();
}

}  // namespace
