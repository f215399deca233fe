// Control-state persistence of CVxUiCmdDialog through the registry: items,
// values, visibility and enabled state, per window class.
#include <functional>
#include <vector>

#include "CmdDialogFixture.h"

namespace vx::test {
namespace {

// Gives each test an open dialog whose `m_registry` is bound to a "Publish" key, plus helpers that
// set and read controls by plain window messages. The controls are thus checked without going
// through the code under test.
class StatesTest : public CmdDialogTest {
 public:
  void SetUp() override {
    CmdDialogTest::SetUp();
    Open(dialog);
    CVxEdRegistry dialogs = CVxEdRegistry::OpenDialogsKey();
    ASSERT_TRUE(dialogs.IsOpen());
    // Saving and loading go through this key object; a dialog that lacks it stores nothing, as the
    // last test shows.
    ASSERT_EQ(dialogs.CreateSubKey(L"Publish", dialog.m_registry), ERROR_SUCCESS);
  }

  HWND Item(int id) const { return ::GetDlgItem(dialog, id); }
  void Fill(int id, const std::vector<std::wstring>& items) {
    // Combo and list boxes answer different messages for the same task, so the id decides which
    // set is sent. A new combo id has to be added here and in `Items`.
    const bool combo = id == kComboId || id == kListComboId;
    ::SendMessageW(Item(id), combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    for (const auto& item : items)
      ::SendMessageW(Item(id), combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  std::vector<std::wstring> Items(int id) const {
    const bool combo = id == kComboId || id == kListComboId;
    std::vector<std::wstring> items;
    const int count = static_cast<int>(::SendMessageW(Item(id), combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // The text messages take no buffer size, so test items must fit in 256 characters with their
      // terminator.
      wchar_t text[256] = {};
      ::SendMessageW(Item(id), combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }
  int Check(int id) const { return static_cast<int>(::SendMessageW(Item(id), BM_GETCHECK, 0, 0)); }
  void SetCheck(int id, int state) { ::SendMessageW(Item(id), BM_SETCHECK, state, 0); }
  // A stored value below the registry object's key; empty when missing.
  std::wstring Stored(const wchar_t* subKey, const wchar_t* name, DWORD* type = nullptr) const {
    CRegKey key;
    const CString path = CString(dialog.m_registry.Path()) + L"\\" + subKey;
    // Opens the key anew by path, so the result is what the registry holds and not what the dialog
    // remembers. A missing key, a missing value and a stored empty text all come back as an empty
    // string.
    if (key.Open(HKEY_CURRENT_USER, path, KEY_READ) != ERROR_SUCCESS) return L"";
    wchar_t buffer[300] = {};
    // The size is in bytes and not in characters, and QueryValue overwrites it with the size read.
    ULONG bytes = sizeof(buffer);
    DWORD kind = 0;
    if (key.QueryValue(name, &kind, buffer, &bytes) != ERROR_SUCCESS) return L"";
    if (type) *type = kind;
    return buffer;
  }

  TestCmdDialog dialog;
};

// Runs one round trip per kind of state: `set` makes the state, saving stores it, `change` moves
// the control away from it, and `check` looks at it after loading. Without `change`, a load that
// did nothing would pass. The third check box state does not survive: indeterminate comes back as
// checked.
TEST_F(StatesTest, EachStateComesBackAfterSaveChangeAndLoad) {
  using Step = std::function<void(StatesTest&)>;
  struct Case {
    const char* name;
    int id;
    unsigned flags;
    Step set, change, check;
  };
  const Case cases[] = {
      {"checked box", kCheckId, VX_STATE_VALUE, [](StatesTest& t) { t.SetCheck(kCheckId, BST_CHECKED); },
       [](StatesTest& t) { t.SetCheck(kCheckId, BST_UNCHECKED); },
       [](StatesTest& t) { EXPECT_EQ(t.Check(kCheckId), BST_CHECKED); }},
      {"unchecked box", kCheckId, VX_STATE_VALUE, [](StatesTest& t) { t.SetCheck(kCheckId, BST_UNCHECKED); },
       [](StatesTest& t) { t.SetCheck(kCheckId, BST_CHECKED); },
       [](StatesTest& t) { EXPECT_EQ(t.Check(kCheckId), BST_UNCHECKED); }},
      {"indeterminate box loads checked", kThreeStateId, VX_STATE_VALUE,
       [](StatesTest& t) { t.SetCheck(kThreeStateId, BST_INDETERMINATE); },
       [](StatesTest& t) { t.SetCheck(kThreeStateId, BST_UNCHECKED); },
       [](StatesTest& t) { EXPECT_EQ(t.Check(kThreeStateId), BST_CHECKED); }},
      {"edit text", kEditId, VX_STATE_VALUE, [](StatesTest& t) { ::SetWindowTextW(t.Item(kEditId), L"A3 横向"); },
       [](StatesTest& t) { ::SetWindowTextW(t.Item(kEditId), L"x"); },
       [](StatesTest& t) { EXPECT_EQ(Text(t.Item(kEditId)), L"A3 横向"); }},
      {"combo items", kComboId, VX_STATE_ITEMS, [](StatesTest& t) { t.Fill(kComboId, {L"甲", L"乙", L"丙"}); },
       [](StatesTest& t) { t.Fill(kComboId, {}); },
       [](StatesTest& t) { EXPECT_EQ(t.Items(kComboId), (std::vector<std::wstring>{L"甲", L"乙", L"丙"})); }},
      {"combo selection", kListComboId, VX_STATE_VALUE | VX_STATE_ITEMS,
       [](StatesTest& t) {
         // This case needs both flags. `change` empties the list, so index 1, "PDF", can be
         // selected again only once the items are back.
         t.Fill(kListComboId, {L"DWF6", L"PDF", L"PNG"});
         ::SendMessageW(t.Item(kListComboId), CB_SETCURSEL, 1, 0);
       },
       [](StatesTest& t) { t.Fill(kListComboId, {}); },
       [](StatesTest& t) { EXPECT_EQ(::SendMessageW(t.Item(kListComboId), CB_GETCURSEL, 0, 0), 1); }},
      {"combo text that is no item", kComboId, VX_STATE_VALUE,
       [](StatesTest& t) { ::SetWindowTextW(t.Item(kComboId), L"自定义"); },
       [](StatesTest& t) { ::SetWindowTextW(t.Item(kComboId), L""); },
       [](StatesTest& t) { EXPECT_EQ(Text(t.Item(kComboId)), L"自定义"); }},
      {"list selection", kListId, VX_STATE_VALUE,
       [](StatesTest& t) {
         // A list box's value is its window text, which names the item.
         t.Fill(kListId, {L"布局1", L"布局2", L"模型"});
         ::SetWindowTextW(t.Item(kListId), L"布局2");
       },
       [](StatesTest& t) { ::SendMessageW(t.Item(kListId), LB_SETCURSEL, 2, 0); },
       [](StatesTest& t) { EXPECT_EQ(::SendMessageW(t.Item(kListId), LB_GETCURSEL, 0, 0), 1); }},
      {"hidden", kEditId, VX_STATE_VISIBLE, [](StatesTest& t) { ::ShowWindow(t.Item(kEditId), SW_HIDE); },
       [](StatesTest& t) { ::ShowWindow(t.Item(kEditId), SW_SHOW); },
       [](StatesTest& t) { EXPECT_FALSE(::IsWindowVisible(t.Item(kEditId))); }},
      {"visible", kEditId, VX_STATE_VISIBLE, [](StatesTest& t) { ::ShowWindow(t.Item(kEditId), SW_SHOW); },
       [](StatesTest& t) { ::ShowWindow(t.Item(kEditId), SW_HIDE); },
       [](StatesTest& t) { EXPECT_TRUE(::IsWindowVisible(t.Item(kEditId))); }},
      {"disabled", kCheckId, VX_STATE_ENABLED, [](StatesTest& t) { ::EnableWindow(t.Item(kCheckId), FALSE); },
       [](StatesTest& t) { ::EnableWindow(t.Item(kCheckId), TRUE); },
       [](StatesTest& t) { EXPECT_FALSE(::IsWindowEnabled(t.Item(kCheckId))); }},
      {"enabled", kCheckId, VX_STATE_ENABLED, [](StatesTest& t) { ::EnableWindow(t.Item(kCheckId), TRUE); },
       [](StatesTest& t) { ::EnableWindow(t.Item(kCheckId), FALSE); },
       [](StatesTest& t) { EXPECT_TRUE(::IsWindowEnabled(t.Item(kCheckId))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the control and flags of this case are listed. The cases share one dialog and one key,
    // but each saves its state before loading it.
    dialog.m_controlStates = {{c.id, c.flags}};
    c.set(*this);
    EXPECT_TRUE(dialog.SaveControlStates());
    c.change(*this);
    EXPECT_TRUE(dialog.LoadControlStates());
    c.check(*this);
  }
}

// Pins the stored layout: sub-keys by kind of state, names built from a prefix, the control id and
// a suffix, and "True" or "False" as text. Changing one of these names would orphan the settings
// already saved under it.
TEST_F(StatesTest, ValuesAreStringsInFourSubKeys) {
  dialog.m_controlStates = {{kCheckId, VX_STATE_VALUE}, {kEditId, 15}, {kComboId, VX_STATE_ITEMS}};
  SetCheck(kCheckId, BST_CHECKED);
  ::SetWindowTextW(Item(kEditId), L"副本");
  Fill(kComboId, {L"一", L"二"});
  ::SetWindowTextW(Item(kComboId), L"二");
  ::EnableWindow(Item(kEditId), FALSE);
  dialog.SaveControlStates();

  DWORD type = 0;
  EXPECT_EQ(Stored(L"Values", L"Button#713_Checked", &type), L"True");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(Stored(L"Values", L"Control#711_WindowText"), L"副本");
  EXPECT_EQ(Stored(L"Visible", L"Control#711_Visible"), L"True");
  EXPECT_EQ(Stored(L"Enable", L"Control#711_Enable"), L"False");
  // Items are numbered from 0 in list order, one value each.
  EXPECT_EQ(Stored(L"Items", L"ComBox#712_Item#0"), L"一");
  EXPECT_EQ(Stored(L"Items", L"ComBox#712_Item#1"), L"二");
  // The selection is kept as the item's text, not as its index.
  EXPECT_EQ(Stored(L"Items", L"ComBoxGetCurSel"), L"二");
  // The edit has no items; the combo's value was not asked for.
  EXPECT_EQ(Stored(L"Items", L"ListBox#711_Item#0"), L"");
  EXPECT_EQ(Stored(L"Values", L"Control#712_WindowText"), L"");
}

// A missing value must not be read as a default. If it counted as "False", the edit would be
// hidden and the box unchecked; if as "True", the disabled combo would be enabled.
TEST_F(StatesTest, NothingStoredChangesNothing) {
  dialog.m_controlStates = {{kListId, 15}, {kEditId, 15}, {kComboId, 15}, {kCheckId, 15}, {999, 15}};
  Fill(kListId, {L"a"});
  ::SendMessageW(Item(kListId), LB_SETCURSEL, 0, 0);
  ::SetWindowTextW(Item(kEditId), L"keep");
  SetCheck(kCheckId, BST_CHECKED);
  ::EnableWindow(Item(kComboId), FALSE);
  // Loading reports success even with nothing stored and with 999 in the list, an id the dialog
  // has no control for.
  EXPECT_TRUE(dialog.LoadControlStates());
  EXPECT_EQ(Items(kListId), std::vector<std::wstring>{L"a"});
  EXPECT_EQ(::SendMessageW(Item(kListId), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Text(Item(kEditId)), L"keep");
  EXPECT_EQ(Check(kCheckId), BST_CHECKED);
  EXPECT_FALSE(::IsWindowEnabled(Item(kComboId)));
  EXPECT_TRUE(::IsWindowVisible(Item(kEditId)));
}

TEST_F(StatesTest, AShorterListSavedLaterRestoresOnlyItsItems) {
  for (int id : {kComboId, kListId}) {
    SCOPED_TRACE(id);
    dialog.m_controlStates = {{id, VX_STATE_ITEMS}};
    Fill(id, {L"1", L"2", L"3", L"4", L"5"});
    dialog.SaveControlStates();
    // The first save wrote items 0 to 4 and this one writes 0 to 2. The old items 3 and 4, "4" and
    // "5", must not reappear on loading.
    Fill(id, {L"一", L"二", L"三"});
    dialog.SaveControlStates();
    Fill(id, {});
    dialog.LoadControlStates();
    EXPECT_EQ(Items(id), (std::vector<std::wstring>{L"一", L"二", L"三"}));
  }
}

TEST_F(StatesTest, LoadedItemsFollowTheItemsAlreadyThere) {
  dialog.m_controlStates = {{kComboId, VX_STATE_ITEMS}};
  Fill(kComboId, {L"b", L"c"});
  dialog.SaveControlStates();
  Fill(kComboId, {L"a"});
  // Loading appends and does not clear: "a" stays first, then "b" and "c" follow. A caller who
  // wants only the stored items has to empty the control beforehand.
  dialog.LoadControlStates();
  EXPECT_EQ(Items(kComboId), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

TEST_F(StatesTest, StoredTextSelectsTheFirstItemBeginningWithIt) {
  for (int id : {kComboId, kListId}) {
    SCOPED_TRACE(id);
    const bool combo = id == kComboId;
    dialog.m_controlStates = {{id, VX_STATE_VALUE}};
    Fill(id, {L"A1"});
    ::SendMessageW(Item(id), combo ? CB_SETCURSEL : LB_SETCURSEL, 0, 0);
    // Selecting in a list box does not change its window text, which is what gets saved, so the
    // text is set by hand. A combo needs no such step.
    if (!combo) ::SetWindowTextW(Item(id), L"A1");
    dialog.SaveControlStates();
    // Later the list holds an item that merely begins with the text first.
    Fill(id, {L"B", L"A10", L"A1"});
    dialog.LoadControlStates();
    // The stored "A1" matches by prefix, so "A10" at index 1 wins over the exact "A1" at index 2.
    // The order of the items decides.
    EXPECT_EQ(::SendMessageW(Item(id), combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0), 1);
  }
}

TEST_F(StatesTest, AListBoxKeepsItsSelectionWhenNoItemMatches) {
  dialog.m_controlStates = {{kListId, VX_STATE_VALUE}};
  ::SetWindowTextW(Item(kListId), L"gone");
  dialog.SaveControlStates();
  Fill(kListId, {L"here", L"there"});
  ::SendMessageW(Item(kListId), LB_SETCURSEL, 1, 0);
  // No item begins with "gone", so the search fails and must leave index 1 selected instead of
  // clearing the selection.
  dialog.LoadControlStates();
  EXPECT_EQ(::SendMessageW(Item(kListId), LB_GETCURSEL, 0, 0), 1);
}

// A dialog whose `m_registry` was never opened must treat saving and loading as harmless steps
// that still report success. The edit keeps "other", the text set after the save.
TEST_F(StatesTest, WithoutAnOpenKeyNothingIsWrittenOrRestored) {
  TestCmdDialog closed;
  Open(closed);
  closed.m_controlStates = {{kEditId, 15}, {kComboId, 15}, {kCheckId, 15}};
  ::SetWindowTextW(::GetDlgItem(closed, kEditId), L"text");
  EXPECT_TRUE(closed.SaveControlStates());
  ::SetWindowTextW(::GetDlgItem(closed, kEditId), L"other");
  EXPECT_TRUE(closed.LoadControlStates());
  EXPECT_EQ(Text(::GetDlgItem(closed, kEditId)), L"other");
  // Looks under the fixture dialog's own key, to show that the save did not end up there either.
  EXPECT_EQ(Stored(L"Values", L"Control#711_WindowText"), L"");
}

}  // namespace
}  // namespace vx::test
