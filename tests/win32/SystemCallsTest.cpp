// MessageBoxW without and with the user's hook, UUIDs, _waccess and the
// printer DCs a test sets up.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <regex>
#include <set>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/crt.h"
#include "win32/dc.h"
#include "win32/dialog_nav.h"
#include "win32/message_box.h"
#include "win32/rpc.h"

namespace {

// Calls the plain Win32 functions and compares their answers, while the vx::win32 functions
// arrange what lies behind them: a message box hook, one-time UUID failures and a list of
// printers. That arrangement outlives a single call, so the tests clear the hook, reset the UUID
// state in the fixture's TearDown and remove the printers again. The _waccess test arranges
// nothing there and works on real files in a temporary directory.
TEST(MessageBoxW, WithoutAUserTheBoxIsDismissed) {
  vx::win32::SetMessageBoxHook(nullptr);
  // The expected answer is that of closing the box unanswered: MB_YESNO gives IDCANCEL although it
  // shows no Cancel button, and MB_OK gives IDOK. Icon bits do not change it.
  struct Case {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
               {MB_YESNO, IDCANCEL}, {MB_OK | MB_ICONWARNING, IDOK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(MessageBoxW(nullptr, L"text", L"caption", c.type), c.answer);
  }
}

TEST(MessageBoxW, TheHookAnswersWithTheBoxAsShown) {
  std::wstring text, caption;
  UINT type = 0;
  HWND owner = reinterpret_cast<HWND>(0x1234);
  HWND seenOwner = nullptr;
  vx::win32::SetMessageBoxHook([&](HWND o, const std::wstring& t, const std::wstring& c, UINT ty) {
    seenOwner = o, text = t, caption = c, type = ty;
    return IDNO;
  });
  EXPECT_EQ(MessageBoxW(owner, L"Save changes?", L"Page Setup", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seenOwner, owner);
  EXPECT_EQ(text, L"Save changes?");
  EXPECT_EQ(caption, L"Page Setup");
  EXPECT_EQ(type, MB_YESNO | MB_ICONQUESTION);
  // A null text reaches the hook as an empty string and a null caption as "Error", so a hook need
  // not handle null.
  MessageBoxW(nullptr, nullptr, nullptr, MB_OK);
  EXPECT_EQ(text, L"");
  EXPECT_EQ(caption, L"Error");
  // The hook holds references to this test's locals, so it has to go before they do.
  vx::win32::SetMessageBoxHook(nullptr);
}

class Uuids : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so an arranged failure cannot leak into the next test.
  void TearDown() override { vx::win32::ResetUuids(); }
};

TEST_F(Uuids, RandomVersionFourInLowerCaseText) {
  // The 4 that opens the third group is the version, and 8, 9, a or b opening the fourth is the
  // variant.
  const std::wregex form(L"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::wstring> seen;
  for (int i = 0; i < 50; ++i) {
    UUID uuid{};
    ASSERT_EQ(UuidCreate(&uuid), RPC_S_OK);
    RPC_WSTR text = nullptr;
    ASSERT_EQ(UuidToStringW(&uuid, &text), RPC_S_OK);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(std::regex_match(text, form)) << vx::WideToUtf8(text);
    seen.insert(text);
    EXPECT_EQ(RpcStringFreeW(&text), RPC_S_OK);
    EXPECT_EQ(text, nullptr);
  }
  EXPECT_EQ(seen.size(), 50u);

  // The fields in their text order.
  UUID fixed{0x0123abcd, 0x4567, 0x89ef, {0xa0, 0xb1, 0xc2, 0xd3, 0xe4, 0xf5, 0x06, 0x17}};
  RPC_WSTR text = nullptr;
  ASSERT_EQ(UuidToStringW(&fixed, &text), RPC_S_OK);
  // Data4 is split: its first two bytes, a0 b1, form the fourth group and the other six the last.
  EXPECT_EQ(std::wstring(text), L"0123abcd-4567-89ef-a0b1-c2d3e4f50617");
  RpcStringFreeW(&text);
}

TEST_F(Uuids, ArrangedFailuresHitOnceAndBadArguments) {
  UUID uuid{1, 2, 3, {4}};
  vx::win32::FailNextUuidCreate();
  EXPECT_EQ(UuidCreate(&uuid), RPC_S_UUID_NO_ADDRESS);
  // A failed call leaves the caller's UUID as it was, and the failure is used up by that one call.
  EXPECT_EQ(uuid.Data1, 1u);
  EXPECT_EQ(UuidCreate(&uuid), RPC_S_OK);

  RPC_WSTR text = nullptr;
  vx::win32::FailNextUuidToString();
  EXPECT_EQ(UuidToStringW(&uuid, &text), RPC_S_OUT_OF_MEMORY);
  EXPECT_EQ(text, nullptr);
  vx::win32::FailNextUuidToString();
  // The reset drops a failure that was arranged but not yet met, so the next call succeeds.
  vx::win32::ResetUuids();
  EXPECT_EQ(UuidToStringW(&uuid, &text), RPC_S_OK);
  RpcStringFreeW(&text);

  EXPECT_EQ(UuidCreate(nullptr), RPC_S_INVALID_ARG);
  EXPECT_EQ(UuidToStringW(nullptr, &text), RPC_S_INVALID_ARG);
  EXPECT_EQ(RpcStringFreeW(nullptr), RPC_S_INVALID_ARG);
}

TEST(Waccess, ExistenceReadingAndWriting) {
  vx::test::TempDir dir;
  const auto writable = dir.path() / "plot.log";
  const auto readOnly = dir.path() / "style.ctb";
  std::ofstream(writable) << "x";
  std::ofstream(readOnly) << "x";
  ::chmod(readOnly.c_str(), 0444);
  const std::wstring missing = dir.wide("missing.pc3");
  // Mode 0 asks for existence, 2 for writing, 4 for reading and 6 for both; 1 is no valid mode and
  // gives EINVAL even for an existing file.
  struct Case {
    std::wstring path;
    int mode;
    int result;
    int error;
  } cases[] = {
      {dir.wide("plot.log"), 0, 0, 0},   {dir.wide("plot.log"), 2, 0, 0},    {dir.wide("plot.log"), 6, 0, 0},
      {dir.wide("style.ctb"), 4, 0, 0},  {dir.wide("style.ctb"), 2, -1, EACCES},
      {dir.wide("style.ctb"), 6, -1, EACCES}, {missing, 0, -1, ENOENT},   {missing, 4, -1, ENOENT},
      {dir.wide(), 6, 0, 0},             {dir.wide("plot.log"), 1, -1, EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.path) + " mode " + std::to_string(c.mode));
    // Cleared so that the error of the previous case cannot pass for this one's.
    errno = 0;
    EXPECT_EQ(_waccess(c.path.c_str(), c.mode), c.result);
    if (c.result) {
      EXPECT_EQ(errno, c.error);
    }
  }
}

TEST(PrinterDc, ResolutionFromTheTestPrinterAndNoneWithoutIt) {
  vx::win32::RemovePrinterDevices();
  EXPECT_EQ(CreateDCW(L"WINSPOOL", L"Office Laser", nullptr, nullptr), nullptr);
  // The two axes differ so that a mix-up of them would show.
  vx::win32::AddPrinterDevice(L"Office Laser", {{LOGPIXELSX, 600}, {LOGPIXELSY, 1200}});
  HDC dc = CreateDCW(L"WINSPOOL", L"Office Laser", nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 1200);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
  DeleteDC(dc);
  vx::win32::RemovePrinterDevices();
  EXPECT_EQ(CreateDCW(L"WINSPOOL", L"Office Laser", nullptr, nullptr), nullptr);
}

}  // namespace
