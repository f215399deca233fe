// The clipboard's rules of opening and owning, and global memory blocks.
#include "ControlFixture.h"

namespace vx::test {
namespace {

// Checks who may open, empty, fill and read the clipboard, and how global memory blocks are
// locked, resized and freed. The two belong together because data passes to the clipboard as a
// global block whose ownership changes hands when it is accepted. Block builds such a block and
// TrySet offers one and frees it if refused. GlobalBlockCount lets the tests see that blocks are
// neither lost nor freed twice.
class ClipboardTest : public ControlTest {
 protected:
  // Allocates room for the text and its terminator. The block is moveable, so its handle is no
  // address: it must be locked to be written and unlocked again before it is handed on.
  static HGLOBAL Block(const std::wstring& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(block));
    wcscpy(chars, text.c_str());
    GlobalUnlock(block);
    return block;
  }
  // Whether the clipboard takes a block now; a refused block is freed.
  static bool TrySet() {
    HGLOBAL block = Block(L"x");
    // An accepted block now belongs to the clipboard and must not be freed here.
    if (SetClipboardData(CF_UNICODETEXT, block) != nullptr) return true;
    GlobalFree(block);
    return false;
  }
};

TEST_F(ClipboardTest, OpeningOwningAndSetting) {
  HWND other =
      CreateWindowExW(0, L"VxControlParent", L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // The steps form one sequence: each relies on the open, owned or closed state the earlier ones
  // left, so their order matters.
  struct Case {
    const char* name;
    std::function<bool()> step;
    bool expected;
  };
  HGLOBAL kept = nullptr;
  const Case cases[] = {
      {"set without opening", TrySet, false},
      {"open", [&] { return OpenClipboard(parent_) != FALSE; }, true},
      {"another window cannot open it", [&] { return OpenClipboard(other) != FALSE; }, false},
      {"set before emptying: not the owner", TrySet, false},
      {"empty", [&] { return EmptyClipboard() != FALSE; }, true},
      {"set",
       [&] {
         kept = Block(L"hello");
         return SetClipboardData(CF_UNICODETEXT, kept) == kept;
       },
       true},
      {"get", [&] { return GetClipboardData(CF_UNICODETEXT) == kept; }, true},
      {"close", [&] { return CloseClipboard() != FALSE; }, true},
      {"close again", [&] { return CloseClipboard() != FALSE; }, false},
      {"get while closed", [&] { return GetClipboardData(CF_UNICODETEXT) != nullptr; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.step(), c.expected);
  }
  // The owner and the data outlast closing.
  EXPECT_EQ(GetClipboardOwner(), parent_);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(vx::win32::ClipboardText(), std::optional<std::wstring>(L"hello"));
  // Opened with no window, emptying leaves no owner, so nothing can be set.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_FALSE(TrySet());
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  DestroyWindow(other);
}

TEST_F(ClipboardTest, SteeringAsATestWould) {
  vx::win32::SetClipboardOpenFails(true);
  EXPECT_FALSE(OpenClipboard(parent_));
  vx::win32::SetClipboardOpenFails(false);
  // Text put there this way has no owner window, as if another program had copied it.
  EXPECT_TRUE(vx::win32::PutClipboardText(L"from elsewhere"));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  ASSERT_TRUE(OpenClipboard(parent_));
  EXPECT_FALSE(vx::win32::PutClipboardText(L"while open"));
  auto* chars = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
  // The refused call above left the earlier text in place.
  EXPECT_EQ(std::wstring(chars), L"from elsewhere");
  GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
  CloseClipboard();
  int blocks = vx::win32::GlobalBlockCount();
  vx::win32::ResetClipboard();
  EXPECT_EQ(vx::win32::GlobalBlockCount(), blocks - 1);  // the clipboard's block is freed
  EXPECT_EQ(vx::win32::ClipboardText(), std::nullopt);
}

TEST_F(ClipboardTest, GlobalBlocks) {
  int before = vx::win32::GlobalBlockCount();
  HGLOBAL fixed = GlobalAlloc(GPTR, 16);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(GlobalLock(fixed), fixed);  // a fixed block's handle is its address
  HGLOBAL moveable = GlobalAlloc(GHND, 8);
  void* address = GlobalLock(moveable);
  ASSERT_NE(address, nullptr);
  EXPECT_NE(address, moveable);
  EXPECT_EQ(static_cast<unsigned char*>(address)[7], 0);
  // One lock is held so far; the second one below makes two unlocks necessary.
  EXPECT_EQ(GlobalFlags(moveable) & GMEM_LOCKCOUNT, 1u);
  EXPECT_EQ(GlobalHandle(address), moveable);
  EXPECT_TRUE(GlobalLock(moveable) != nullptr);
  EXPECT_TRUE(GlobalUnlock(moveable));   // still locked once
  EXPECT_FALSE(GlobalUnlock(moveable));  // now unlocked
  // GlobalUnlock also returns FALSE when the count reaches zero, so only the last error tells this
  // from unlocking a block that is not locked.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
  EXPECT_FALSE(GlobalUnlock(moveable));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
  EXPECT_EQ(GlobalSize(moveable), 8u);
  EXPECT_EQ(GlobalReAlloc(moveable, 32, GMEM_MOVEABLE), moveable);
  EXPECT_EQ(GlobalSize(moveable), 32u);
  EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), nullptr);
  EXPECT_EQ(vx::win32::GlobalBlockCount(), before + 2);
  EXPECT_EQ(GlobalFree(moveable), nullptr);
  EXPECT_EQ(GlobalFree(fixed), nullptr);
  // GlobalFree returns null on success and the handle itself on failure, here because the block is
  // already gone.
  EXPECT_EQ(GlobalFree(fixed), fixed);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GlobalLock(fixed), nullptr);
  EXPECT_EQ(vx::win32::GlobalBlockCount(), before);
}

}  // namespace
}  // namespace vx::test
