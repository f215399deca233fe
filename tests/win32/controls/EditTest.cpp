// Edits: what typing, leaving and messages send, selection and lines, the
// keys, read-only, password, number-only and limited edits, the clipboard
// and undo.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

class EditTest : public ControlTest {
 protected:
  HWND Edit(DWORD style = ES_AUTOHSCROLL, const wchar_t* text = L"", int id = 200) {
    return Create(WC_EDITW, style | WS_VISIBLE | WS_TABSTOP, {10, 10, 210, 34}, id, text, WS_EX_CLIENTEDGE);
  }
  static std::wstring Text(HWND edit) {
    wchar_t buffer[256] = {};
    GetWindowTextW(edit, buffer, 256);
    return buffer;
  }
  static std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

TEST_F(EditTest, WhatTypingLeavingAndMessagesSend) {
  struct Case {
    const char* name;
    DWORD style;
    std::function<void(HWND)> act;
    Strings expected;
  };
  const Case cases[] = {
      {"typing and leaving",
       ES_AUTOHSCROLL,
       [](HWND e) {
         ASSERT_TRUE(vx::win32::TypeIntoEdit(e, L"ab"));
         ASSERT_TRUE(vx::win32::LeaveEdit(e));
       },
       {"EN_SETFOCUS", "EN_UPDATE", "EN_CHANGE", "EN_UPDATE", "EN_CHANGE", "EN_KILLFOCUS"}},
      {"WM_SETTEXT", ES_AUTOHSCROLL, [](HWND e) { SetWindowTextW(e, L"x"); }, {"EN_UPDATE", "EN_CHANGE"}},
      {"WM_SETTEXT, multi-line", ES_MULTILINE, [](HWND e) { SetWindowTextW(e, L"x"); }, {}},
      {"EM_REPLACESEL",
       ES_AUTOHSCROLL,
       [](HWND e) { SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"y")); },
       {"EN_UPDATE", "EN_CHANGE"}},
      {"EM_SETSEL and EM_LIMITTEXT",
       ES_AUTOHSCROLL,
       [](HWND e) {
         SendMessageW(e, EM_SETSEL, 0, -1);
         SendMessageW(e, EM_LIMITTEXT, 3, 0);
       },
       {}},
      {"typing into a read-only edit",
       ES_AUTOHSCROLL | ES_READONLY,
       [](HWND e) { ASSERT_TRUE(vx::win32::TypeIntoEdit(e, L"ab")); },
       {"EN_SETFOCUS"}},
      {"typing past the limit",
       ES_AUTOHSCROLL,
       [](HWND e) {
         SendMessageW(e, EM_LIMITTEXT, 1, 0);
         ASSERT_TRUE(vx::win32::TypeIntoEdit(e, L"ab"));
       },
       {"EN_SETFOCUS", "EN_UPDATE", "EN_CHANGE", "EN_MAXTEXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND e = Edit(c.style);
    ClearNotes();
    c.act(e);
    vx::win32::PumpMessages();
    EXPECT_EQ(Codes(e), c.expected);
    DestroyWindow(e);
  }
}

TEST_F(EditTest, WhatTheUserMayTypeDependsOnTheStyle) {
  struct Case {
    const char* name;
    DWORD style;
    const wchar_t* typed;
    const wchar_t* result;
  };
  const Case cases[] = {
      {"plain", ES_AUTOHSCROLL, L"Ab1", L"Ab1"},
      {"read-only keeps the text", ES_AUTOHSCROLL | ES_READONLY, L"Ab1", L"old"},
      {"numbers only", ES_AUTOHSCROLL | ES_NUMBER, L"1a2-3", L"123"},
      {"upper case", ES_AUTOHSCROLL | ES_UPPERCASE, L"Ab1", L"AB1"},
      {"lower case", ES_AUTOHSCROLL | ES_LOWERCASE, L"Ab1", L"ab1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND e = Edit(c.style, L"old");
    ASSERT_TRUE(vx::win32::TypeIntoEdit(e, c.typed));
    EXPECT_EQ(Text(e), c.result);
    DestroyWindow(e);
  }
  // Without ES_AUTOHSCROLL the text must fit the width.
  HWND narrow = Create(WC_EDITW, WS_VISIBLE, {10, 50, 40, 70}, 201);
  ASSERT_TRUE(vx::win32::TypeIntoEdit(narrow, L"abcdefghijklmnop"));
  std::wstring kept = Text(narrow);
  EXPECT_LT(kept.size(), 16u);
  EXPECT_EQ(std::wstring(L"abcdefghijklmnop").substr(0, kept.size()), kept);
}

TEST_F(EditTest, ADisabledEditTakesNoInput) {
  HWND e = Edit(ES_AUTOHSCROLL, L"same");
  EnableWindow(e, FALSE);
  ClearNotes();
  EXPECT_FALSE(vx::win32::TypeIntoEdit(e, L"x"));
  vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(e));
  vx::win32::TypeText(L"x");
  EXPECT_EQ(Text(e), L"same");
  EXPECT_NE(GetFocus(), e);
  EXPECT_TRUE(Codes(e).empty());
}

TEST_F(EditTest, SelectionMessages) {
  HWND e = Edit(ES_AUTOHSCROLL, L"hello world");
  struct Case {
    int start, end;
    std::pair<DWORD, DWORD> expected;
  };
  const Case cases[] = {{0, -1, {0, 11}}, {6, 8, {6, 8}}, {8, 6, {6, 8}}, {3, 100, {3, 11}}, {-1, 0, {11, 11}}};
  SendMessageW(e, EM_SETSEL, 11, 11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
    SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    EXPECT_EQ(Selection(e), c.expected);
  }
  SendMessageW(e, EM_SETSEL, 6, 11);
  EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(6, 11));
  SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"there"));
  EXPECT_EQ(Text(e), L"hello there");
  EXPECT_EQ(Selection(e), std::make_pair(DWORD{11}, DWORD{11}));
  EXPECT_TRUE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  SetWindowTextW(e, L"reset");
  EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(Selection(e), std::make_pair(DWORD{0}, DWORD{0}));
}

TEST_F(EditTest, LinesOfAMultiLineEdit) {
  HWND e =
      Create(WC_EDITW, WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, {10, 10, 210, 110}, 202, L"one\r\ntwo2\r\n\r\nfour");
  EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 4);
  struct Case {
    int line;
    int index;
    int length;
    const wchar_t* text;
  };
  const Case cases[] = {{0, 0, 3, L"one"}, {1, 5, 4, L"two2"}, {2, 11, 0, L""}, {3, 13, 4, L"four"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, c.line, 0), c.index);
    EXPECT_EQ(SendMessageW(e, EM_LINELENGTH, c.index, 0), c.length);
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, c.index, 0), c.line);
    wchar_t buffer[16] = {};
    *reinterpret_cast<WORD*>(buffer) = 15;
    LRESULT copied = SendMessageW(e, EM_GETLINE, c.line, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(std::wstring(buffer, static_cast<size_t>(copied)), c.text);
  }
  EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 4, 0), -1);
  // Enter in a multi-line edit breaks the line.
  SendMessageW(e, EM_SETSEL, 3, 3);
  SendMessageW(e, WM_CHAR, L'\r', 0);
  EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 5);
  HWND scrolled =
      Create(WC_EDITW, WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, {220, 10, 320, 50}, 205, L"1\r\n2\r\n3\r\n4\r\n5\r\n6");
  SCROLLINFO si{sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(scrolled, SB_VERT, &si));
  EXPECT_EQ(si.nMax, 5);
  SendMessageW(scrolled, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessageW(scrolled, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  EXPECT_EQ(GetScrollPos(scrolled, SB_VERT), 1);
  HWND single = Edit(ES_AUTOHSCROLL, L"abc");
  EXPECT_EQ(SendMessageW(single, EM_GETLINECOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageW(single, EM_LINELENGTH, 0, 0), 3);
}

TEST_F(EditTest, KeysMoveTheCaretAndDelete) {
  HWND e = Edit(ES_AUTOHSCROLL, L"abcd");
  SetFocus(e);
  struct Case {
    const char* name;
    std::function<void()> keys;
    const wchar_t* text;
    std::pair<DWORD, DWORD> selection;
  };
  using vx::win32::KeyPress;
  const Case cases[] = {
      {"End", [] { KeyPress(VK_END); }, L"abcd", {4, 4}},
      {"Backspace", [] { vx::win32::TypeText(L"\b"); }, L"abc", {3, 3}},
      {"Home, Delete",
       [] {
         KeyPress(VK_HOME);
         KeyPress(VK_DELETE);
       },
       L"bc",
       {0, 0}},
      {"Shift+Right twice",
       [] {
         KeyPress(VK_RIGHT, true);
         KeyPress(VK_RIGHT, true);
       },
       L"bc",
       {0, 2}},
      {"typing over the selection", [] { vx::win32::TypeText(L"X"); }, L"X", {1, 1}},
      {"Left", [] { KeyPress(VK_LEFT); }, L"X", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.keys();
    EXPECT_EQ(Text(e), c.text);
    EXPECT_EQ(Selection(e), c.selection);
  }
}

TEST_F(EditTest, APasswordEditKeepsTheTextButShowsItMasked) {
  HWND e = Edit(ES_AUTOHSCROLL | ES_PASSWORD, L"secret");
  EXPECT_EQ(Text(e), L"secret");
  EXPECT_EQ(SendMessageW(e, EM_GETPASSWORDCHAR, 0, 0), L'*');
  SendMessageW(e, EM_SETPASSWORDCHAR, 0x25CF, 0);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 24);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PrintWindow(e, dc, PW_CLIENTONLY);
  std::wstring drawn;
  for (const auto& r : vx::win32::DcRecordsOf(dc, "TextOutW")) drawn += r.text;
  EXPECT_EQ(drawn, std::wstring(6, L'\x25CF'));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // Copying or cutting a password gives nothing away.
  vx::win32::PutClipboardText(L"before");
  SendMessageW(e, EM_SETSEL, 0, -1);
  SendMessageW(e, WM_COPY, 0, 0);
  SendMessageW(e, WM_CUT, 0, 0);
  EXPECT_EQ(vx::win32::ClipboardText(), std::optional<std::wstring>(L"before"));
  EXPECT_EQ(Text(e), L"secret");
  // Clearing the password character shows the text and drops the style.
  SendMessageW(e, EM_SETPASSWORDCHAR, 0, 0);
  EXPECT_FALSE(GetWindowLongPtrW(e, GWL_STYLE) & ES_PASSWORD);
}

TEST_F(EditTest, TheClipboard) {
  HWND e = Edit(ES_AUTOHSCROLL, L"copy me");
  SetFocus(e);
  SendMessageW(e, EM_SETSEL, 0, 4);
  vx::win32::KeyPress('C', false, true);
  EXPECT_EQ(vx::win32::ClipboardText(), std::optional<std::wstring>(L"copy"));
  EXPECT_EQ(GetClipboardOwner(), e);

  struct Case {
    const char* name;
    DWORD style;
    const wchar_t* onClipboard;
    bool openFails;
    UINT message;
    const wchar_t* text;
    const wchar_t* clipboardAfter;
  };
  const Case cases[] = {
      {"paste", ES_AUTOHSCROLL, L"XY", false, WM_PASTE, L"aXYd", L"XY"},
      {"paste stops at a line break", ES_AUTOHSCROLL, L"X\r\nY", false, WM_PASTE, L"aXd", L"X\r\nY"},
      {"paste while the clipboard cannot open", ES_AUTOHSCROLL, L"XY", true, WM_PASTE, L"abcd", L"XY"},
      {"cut", ES_AUTOHSCROLL, L"old", false, WM_CUT, L"ad", L"bc"},
      {"clear", ES_AUTOHSCROLL, L"old", false, WM_CLEAR, L"ad", L"old"},
      {"read-only copies", ES_AUTOHSCROLL | ES_READONLY, L"old", false, WM_COPY, L"abcd", L"bc"},
      {"read-only refuses paste", ES_AUTOHSCROLL | ES_READONLY, L"XY", false, WM_PASTE, L"abcd", L"XY"},
      {"read-only refuses cut", ES_AUTOHSCROLL | ES_READONLY, L"old", false, WM_CUT, L"abcd", L"old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND box = Edit(c.style, L"abcd", 300);
    ASSERT_TRUE(vx::win32::PutClipboardText(c.onClipboard));
    vx::win32::SetClipboardOpenFails(c.openFails);
    SendMessageW(box, EM_SETSEL, 1, 3);
    SendMessageW(box, c.message, 0, 0);
    vx::win32::SetClipboardOpenFails(false);
    EXPECT_EQ(Text(box), c.text);
    EXPECT_EQ(vx::win32::ClipboardText(), std::optional<std::wstring>(c.clipboardAfter));
    DestroyWindow(box);
  }
}

TEST_F(EditTest, UndoSwapsWithTheStateBeforeTheLastChange) {
  HWND e = Edit(ES_AUTOHSCROLL, L"abc");
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  // Typing over the selection and on is one step.
  ASSERT_TRUE(vx::win32::TypeIntoEdit(e, L"xyz"));
  EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
  EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
  EXPECT_EQ(Text(e), L"abc");
  SendMessageW(e, EM_UNDO, 0, 0);
  EXPECT_EQ(Text(e), L"xyz");
  SetFocus(e);
  vx::win32::KeyPress(VK_END);
  vx::win32::TypeText(L"");
  EXPECT_EQ(Text(e), L"xy");
  vx::win32::KeyPress('Z', false, true);
  EXPECT_EQ(Text(e), L"xyz");
  SendMessageW(e, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(SendMessageW(e, EM_UNDO, 0, 0));
}

TEST_F(EditTest, DialogCodes) {
  HWND single = Edit(ES_AUTOHSCROLL);
  HWND multi = Create(WC_EDITW, WS_VISIBLE | ES_MULTILINE, {10, 40, 210, 90}, 203);
  HWND wantsReturn = Create(WC_EDITW, WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, {10, 100, 210, 150}, 204);
  const LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  auto code = [](HWND e, WPARAM key) {
    MSG msg{e, WM_KEYDOWN, key, 0, 0, {0, 0}};
    return SendMessageW(e, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
  };
  EXPECT_EQ(code(single, 'A'), base);
  EXPECT_EQ(code(multi, 'A'), base | DLGC_WANTALLKEYS);
  EXPECT_EQ(code(multi, VK_RETURN), base);
  EXPECT_EQ(code(multi, VK_TAB), base);
  EXPECT_EQ(code(wantsReturn, VK_RETURN), base | DLGC_WANTALLKEYS);
}

}  // namespace
}  // namespace vx::test
