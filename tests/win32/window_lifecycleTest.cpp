// Creation and destruction: the messages, their order, and what remains.
#include <cwchar>
#include <thread>

#include "window_fixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Creates, changes and destroys windows and checks the message order, the return values, the last
// error and what is left behind. Messages sent during creation are caught through creating_,
// because no handle exists yet to register a handler for. Afterwards the log is read by handle,
// which works even for destroyed windows as entries keep the handle value. Other tests cover
// classes, text, dialog integers, subclassing, window data and z-order, whose rules hold for as
// long as a window lives.
class WindowLifecycleTest : public WindowTest {};

TEST_F(WindowLifecycleTest, CreationSendsTheDocumentedMessagesInOrder) {
  struct Case {
    const char* name;
    DWORD style;
    Strings expected;
  };
  // A visible child gets the same first five messages as a hidden one; showing it then adds three
  // more at the end.
  const Case cases[] = {
      {"hidden child", WS_CHILD, {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}},
      {"visible child",
       WS_CHILD | WS_VISIBLE,
       {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE", "WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING",
        "WM_WINDOWPOSCHANGED"}},
  };
  HWND parent = Top(RECT{0, 0, 300, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    HWND child = Child(parent, 7, RECT{10, 10, 60, 40}, c.style);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Names(child), c.expected);
  }
}

TEST_F(WindowLifecycleTest, CreateStructCarriesTheArgumentsAndSizeMoveReportTheClientArea) {
  CREATESTRUCTW seen{};
  std::wstring name;
  creating_ = [&](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
    if (m == WM_CREATE) {
      // The structure is passed by pointer and is only good during the message, so it is copied,
      // and the name separately because the copied structure holds just a pointer to it.
      seen = *reinterpret_cast<CREATESTRUCTW*>(l);
      name = seen.lpszName;
    }
    // Returning false only observes the message; default handling still runs and the creation
    // succeeds.
    return false;
  };
  int param = 5;
  HWND parent = Top(RECT{100, 100, 400, 300});
  // For a WS_CHILD window the menu argument carries the control id, which GetDlgCtrlID reads back
  // as 42.
  HWND w = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"名字", WS_CHILD | WS_BORDER, 5, 6, 50, 40, parent,
                           reinterpret_cast<HMENU>(42), nullptr, &param);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(seen.lpCreateParams, &param);
  EXPECT_EQ(seen.x, 5);
  EXPECT_EQ(seen.cy, 40);
  EXPECT_EQ(seen.hwndParent, parent);
  EXPECT_EQ(name, L"名字");
  EXPECT_EQ(GetDlgCtrlID(w), 42);
  // Border 1 and client edge 2 come off each side.
  auto size = Messages(WM_SIZE);
  ASSERT_FALSE(size.empty());
  // The frame takes 3 from each side, so 50 x 40 leaves 44 x 34.
  EXPECT_EQ(LOWORD(size.back().lParam), 50 - 6);
  EXPECT_EQ(HIWORD(size.back().lParam), 40 - 6);
  auto move = Messages(WM_MOVE);
  // WM_MOVE reports the client origin within the parent's client area, so the frame is added to
  // 5,6 and gives 8,9.
  EXPECT_EQ(LOWORD(move.back().lParam), 5 + 3);
  EXPECT_EQ(HIWORD(move.back().lParam), 6 + 3);
}

TEST_F(WindowLifecycleTest, RefusedCreationDestroysTheWindow) {
  struct Case {
    const char* name;
    UINT refuse;
    LRESULT answer;
    Strings expected;
  };
  // A refusal at WM_NCCREATE comes before the window counts as created, so only WM_NCDESTROY
  // follows. After WM_CREATE the full pair of destroy messages is sent.
  const Case cases[] = {
      {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {"WM_NCCREATE", "WM_NCDESTROY"}},
      {"WM_CREATE -1",
       WM_CREATE,
       -1,
       {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_DESTROY", "WM_NCDESTROY"}},
  };
  HWND parent = Top(RECT{0, 0, 100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    // Set only after the parent exists, as the parent would be refused as well.
    creating_ = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
      if (m != c.refuse) return false;
      *r = c.answer;
      return true;
    };
    int before = vx::win32::WindowCount();
    EXPECT_EQ(Child(parent, 1, RECT{0, 0, 10, 10}), nullptr);
    EXPECT_EQ(vx::win32::WindowCount(), before);
    std::vector<std::string> all;
    // Creation returned null, so there is no handle to ask Names() for; the sequence over all
    // windows is used instead.
    for (auto& m : Sequence({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY})) all.push_back(m.second);
    EXPECT_EQ(all, c.expected);
  }
}

TEST_F(WindowLifecycleTest, DestroySendsDestroyTopDownAndNcDestroyBottomUp) {
  HWND top = Top(RECT{0, 0, 200, 200});
  HWND a = Child(top, 1, RECT{0, 0, 50, 50});
  HWND a1 = Child(a, 11, RECT{0, 0, 10, 10});
  HWND b = Child(top, 2, RECT{60, 0, 100, 50});
  // Owned by top but not a child of it: it is destroyed completely before top gets its own
  // WM_DESTROY.
  HWND owned = CreateWindowExW(0, kClass, L"owned", WS_POPUP, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
  bool childrenAliveDuringDestroy = false;
  Handle(top, [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
    // WM_DESTROY reaches the parent while its children still exist, so a procedure can still use
    // them there.
    if (m == WM_DESTROY) childrenAliveDuringDestroy = IsWindow(a) && IsWindow(a1) && IsWindow(b);
    return false;
  });
  Clear();
  ASSERT_TRUE(DestroyWindow(top));
  // Going down, each window gets WM_DESTROY before its children. Coming back up, it gets
  // WM_NCDESTROY after them, so a1 finishes before a, and top comes last.
  std::vector<std::pair<HWND, std::string>> expected = {
      {owned, "WM_DESTROY"}, {owned, "WM_NCDESTROY"}, {top, "WM_DESTROY"},  {a, "WM_DESTROY"},
      {a1, "WM_DESTROY"},    {a1, "WM_NCDESTROY"},    {a, "WM_NCDESTROY"},  {b, "WM_DESTROY"},
      {b, "WM_NCDESTROY"},   {top, "WM_NCDESTROY"}};
  EXPECT_EQ(Sequence({WM_DESTROY, WM_NCDESTROY}), expected);
  EXPECT_TRUE(childrenAliveDuringDestroy);
  for (HWND h : {top, a, a1, b, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(vx::win32::WindowCount(), 0);
  EXPECT_FALSE(DestroyWindow(top));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowLifecycleTest, DestroyingAWindowDropsItsTimersAndPostedMessages) {
  HWND top = Top(RECT{0, 0, 50, 50});
  SetTimer(top, 1, 100, nullptr);
  PostMessageW(top, WM_USER, 0, 0);
  DestroyWindow(top);
  // Anything still queued for the window would otherwise be delivered to a handle that no longer
  // exists.
  EXPECT_EQ(vx::win32::TimerCount(), 0);
  EXPECT_TRUE(vx::win32::PeekPostedMessages().empty());
}

TEST_F(WindowLifecycleTest, OnlyTheOwningThreadMayDestroy) {
  HWND top = Top(RECT{0, 0, 50, 50});
  // Both start with values that the expected failure must overwrite, so a call that did nothing
  // would be noticed.
  BOOL result = TRUE;
  DWORD error = 0;
  std::thread([&] {
    result = DestroyWindow(top);
    // The last error is kept per thread, so it has to be read inside the thread that made the
    // call.
    error = GetLastError();
  }).join();
  EXPECT_FALSE(result);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(IsWindow(top));
}

TEST_F(WindowLifecycleTest, ClassesAreOnePerNameWithoutRegardToCase) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = L"vxtestwindow";
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  HWND w = CreateWindowExW(0, L"VXTESTWINDOW", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  wchar_t name[64];
  // The name comes back as it was registered, not as it was spelled at creation; its length of 12
  // leaves out the terminator.
  EXPECT_EQ(GetClassNameW(w, name, 64), 12);
  EXPECT_STREQ(name, kClass);
  // The window w still uses the class, which is what blocks the removal.
  EXPECT_FALSE(UnregisterClassW(kClass, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowLifecycleTest, SystemClassesSurviveAReset) {
  static int registrations = 0;
  // The initializer runs once per process, so this sets the count back when the test is repeated
  // in the same run. It is static so that the lambda needs no capture.
  registrations = 0;
  vx::win32::AddSystemClasses([] {
    ++registrations;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"VxSystemClassForTest";
    RegisterClassExW(&wc);
  });
  vx::win32::ResetWindowSystem();
  WNDCLASSEXW info{};
  EXPECT_TRUE(GetClassInfoExW(nullptr, L"VxSystemClassForTest", &info));
  // The reset drops the classes that tests registered and keeps those added as system classes.
  EXPECT_FALSE(GetClassInfoExW(nullptr, kClass, &info));
  EXPECT_EQ(registrations, 1);
}

TEST_F(WindowLifecycleTest, TextGoesThroughTheProcedure) {
  HWND w = Top(RECT{0, 0, 10, 10});
  Clear();
  EXPECT_TRUE(SetWindowTextW(w, L"计划 plot"));
  wchar_t buffer[5];
  // The text has 7 characters. A buffer of 5 takes 4 of them and the terminator, and the result
  // counts the 4.
  EXPECT_EQ(GetWindowTextW(w, buffer, 5), 4);
  EXPECT_STREQ(buffer, L"计划 p");
  EXPECT_EQ(GetWindowTextLengthW(w), 7);
  EXPECT_EQ(Names(w), (Strings{"WM_SETTEXT", "WM_GETTEXT", "WM_GETTEXTLENGTH"}));
  // A procedure that answers for itself is believed.
  Handle(w, [](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT* r) {
    // For WM_GETTEXT wParam is the buffer size in characters; the answer needs 3 plus the
    // terminator, so anything below 4 is left to default handling.
    if (m != WM_GETTEXT || wp < 4) return false;
    wcscpy(reinterpret_cast<wchar_t*>(lp), L"own");
    *r = 3;
    return true;
  });
  wchar_t own[16];
  EXPECT_EQ(GetWindowTextW(w, own, 16), 3);
  EXPECT_STREQ(own, L"own");
}

TEST_F(WindowLifecycleTest, DialogItemIntegers) {
  struct Case {
    const wchar_t* text;
    BOOL isSigned;
    BOOL translated;
    UINT value;
  };
  // The limits lie at the type's edge: 4294967295 is the largest unsigned value and one more
  // overflows, while 2147483648 is one past the largest signed value. Blanks around the number are
  // skipped, but trailing letters make it fail.
  const Case cases[] = {
      {L"42", FALSE, TRUE, 42},          {L"  -17 ", TRUE, TRUE, static_cast<UINT>(-17)},
      {L"-17", FALSE, FALSE, 0},         {L"12a", TRUE, FALSE, 0},
      {L"", TRUE, FALSE, 0},             {L"4294967295", FALSE, TRUE, 4294967295u},
      {L"4294967296", FALSE, FALSE, 0},  {L"2147483648", TRUE, FALSE, 0},
  };
  HWND dialog = Top(RECT{0, 0, 100, 100});
  Child(dialog, 100, RECT{0, 0, 10, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    SetDlgItemTextW(dialog, 100, c.text);
    // Neither TRUE nor FALSE, so the call has to write it. The flag matters because a failure
    // returns 0, just as the text "0" would.
    BOOL translated = -1;
    EXPECT_EQ(GetDlgItemInt(dialog, 100, &translated, c.isSigned), c.value);
    EXPECT_EQ(translated, c.translated);
  }
  SetDlgItemInt(dialog, 100, static_cast<UINT>(-5), TRUE);
  wchar_t text[16];
  GetDlgItemTextW(dialog, 100, text, 16);
  EXPECT_STREQ(text, L"-5");
  EXPECT_EQ(GetDlgItem(dialog, 999), nullptr);
}

TEST_F(WindowLifecycleTest, SubclassingReplacesTheProcedureAndChainsToTheOldOne) {
  HWND w = Top(RECT{0, 0, 10, 10});
  // A window procedure is a plain function pointer and cannot capture anything, so the old
  // procedure and the counter are static.
  static WNDPROC old = nullptr;
  static int seen = 0;
  seen = 0;
  old = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(
      +[](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_USER) ++seen;
        // Passing every message on keeps the original procedure working, which is why WM_USER
        // still shows up in the log.
        return CallWindowProcW(old, h, m, wp, lp);
      })));
  EXPECT_EQ(old, &WindowTest::Procedure);
  Clear();
  SendMessageW(w, WM_USER, 0, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(Names(w), (Strings{"WM_USER"}));
}

TEST_F(WindowLifecycleTest, WindowWordsPropertiesAndStyles) {
  HWND w = Top(RECT{0, 0, 10, 10}, WS_POPUP);
  // The setter returns the earlier value, so 0 here means that nothing was stored yet.
  EXPECT_EQ(SetWindowLongPtrW(w, GWLP_USERDATA, 77), 0);
  EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 77);
  EXPECT_EQ(SetWindowLongPtrW(w, 8, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(w, 8), 1234);
  // Offset 8 lies within the extra bytes of the class, while at 16 no room is left for a value.
  // The result of 0 alone could be a stored value; the last error tells the two apart.
  EXPECT_EQ(GetWindowLongPtrW(w, 16), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_TRUE(SetPropW(w, L"Key", reinterpret_cast<HANDLE>(5)));
  // Property names ignore case, so three spellings reach the same entry.
  EXPECT_EQ(GetPropW(w, L"KEY"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(RemovePropW(w, L"key"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(GetPropW(w, L"Key"), nullptr);
  Clear();
  SetWindowLongPtrW(w, GWL_STYLE, WS_POPUP | WS_BORDER);
  EXPECT_EQ(Names(w), (Strings{"WM_STYLECHANGING", "WM_STYLECHANGED"}));
  EXPECT_EQ(GetWindowLongPtrW(w, GWL_STYLE) & WS_BORDER, WS_BORDER);
}

TEST_F(WindowLifecycleTest, ChildrenKeepCreationOrderAsZOrder) {
  HWND top = Top(RECT{0, 0, 100, 100});
  HWND a = Child(top, 1, RECT{0, 0, 10, 10});
  HWND b = Child(top, 2, RECT{0, 0, 10, 10});
  HWND c = Child(top, 3, RECT{0, 0, 10, 10});
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
  // New children go to the bottom, so the order was a, b, c and becomes b, c, a. The zeros are
  // ignored because of the two flags.
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  // Here the second argument is a window to be placed after, which gives b, a, c.
  SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetParent(a), top);
  EXPECT_TRUE(IsChild(top, a));
  EXPECT_EQ(GetAncestor(a, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
  // A child cannot own a popup, so its top-level ancestor becomes the owner.
  HWND popup = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 5, 5, a, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
  EXPECT_EQ(GetParent(popup), top);
  EXPECT_FALSE(IsChild(top, popup));
  // The search starts behind a in the z-order, which by now is b, a, c, so it finds c.
  EXPECT_EQ(FindWindowExW(top, a, kClass, L"child"), c);
}

TEST_F(WindowLifecycleTest, CloseDestroysByDefault) {
  HWND top = Top(RECT{0, 0, 10, 10});
  // Default handling turns SC_CLOSE into WM_CLOSE, and the default answer to WM_CLOSE destroys the
  // window.
  SendMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_EQ(Names(top, {WM_CLOSE, WM_DESTROY}), (Strings{"WM_CLOSE", "WM_DESTROY"}));
}

}  // namespace
}  // namespace vx::test
