// Tree views: insertion, navigation, selection and expansion with their
// notifications, deletion, layout and a person's clicks.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Values copied out of a notification, whose structure is valid only while it is being handled.
// Item handles noted for a deletion may be compared, but no longer used with the tree.
struct TreeNote {
  UINT code;
  UINT action;
  HTREEITEM oldItem, newItem;
};

class TreeViewTest : public ControlTest {
 protected:
  HWND Tree(DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, RECT rect = {10, 10, 210, 110}) {
    return Create(WC_TREEVIEWW, style | WS_VISIBLE | WS_BORDER, rect, 800);
  }
  // Appends as the last child unless told otherwise, and returns the new item's handle, which can
  // serve as the parent of a further Add.
  static HTREEITEM Add(HWND tree, HTREEITEM parent, const wchar_t* text, HTREEITEM after = TVI_LAST, LPARAM param = 0) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.lParam = param;
    return TreeView_InsertItem(tree, &insert);
  }
  // The buffer starts zeroed, so a failed read gives an empty string; text beyond 63 characters is
  // cut.
  static std::wstring Text(HWND tree, HTREEITEM item) {
    wchar_t buffer[64] = {};
    TVITEMW tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = 64;
    TreeView_GetItem(tree, &tv);
    return buffer;
  }
  // Takes pointers so that a test can switch refusal on and off after this call; the flags must
  // outlive the recorder. A null pointer means never refuse.
  void Record(bool* refuseSelection = nullptr, bool* refuseExpand = nullptr) {
    AnswerWith([=, this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
      if (m != WM_NOTIFY) return std::nullopt;
      auto* nm = reinterpret_cast<NMTREEVIEWW*>(l);
      UINT code = nm->hdr.code;
      // Only the header is read before this test, since other notifications carry different
      // structures behind the same lParam.
      if (code == TVN_SELCHANGINGW || code == TVN_SELCHANGEDW || code == TVN_ITEMEXPANDINGW ||
          code == TVN_ITEMEXPANDEDW || code == TVN_DELETEITEMW)
        tree_.push_back(TreeNote{code, nm->action, nm->itemOld.hItem, nm->itemNew.hItem});
      // TRUE vetoes the change. The note was stored above, so a refused attempt is recorded too.
      if (code == TVN_SELCHANGINGW && refuseSelection && *refuseSelection) return TRUE;
      if (code == TVN_ITEMEXPANDINGW && refuseExpand && *refuseExpand) return TRUE;
      return FALSE;
    });
  }
  std::vector<TreeNote> tree_;
};

TEST_F(TreeViewTest, InsertionPlacesAndNavigation) {
  HWND tree = Tree();
  HTREEITEM b = Add(tree, TVI_ROOT, L"b");
  HTREEITEM d = Add(tree, TVI_ROOT, L"d");
  HTREEITEM a = Add(tree, TVI_ROOT, L"a", TVI_FIRST);
  // TVI_SORT places by text regardless of case: among a, b, d the "C" goes before d, giving a, b,
  // C, d. The next item names b as its predecessor, so "e" lands at a, b, e, C, d, out of
  // alphabetical order.
  HTREEITEM c = Add(tree, TVI_ROOT, L"C", TVI_SORT);
  HTREEITEM e = Add(tree, TVI_ROOT, L"e", b);  // after b
  std::vector<HTREEITEM> order;
  for (HTREEITEM i = TreeView_GetRoot(tree); i != nullptr; i = TreeView_GetNextSibling(tree, i)) order.push_back(i);
  EXPECT_EQ(order, (std::vector<HTREEITEM>{a, b, e, c, d}));
  HTREEITEM child = Add(tree, b, L"child");
  EXPECT_EQ(TreeView_GetChild(tree, b), child);
  EXPECT_EQ(TreeView_GetParent(tree, child), b);
  // A root item's parent is null, not TVI_ROOT.
  EXPECT_EQ(TreeView_GetParent(tree, b), nullptr);
  EXPECT_EQ(TreeView_GetPrevSibling(tree, b), a);
  // The count includes the child under the collapsed item: five root items and one child.
  EXPECT_EQ(TreeView_GetCount(tree), 6u);
  EXPECT_EQ(Text(tree, c), L"C");
  // A collapsed item's children are not visible rows.
  EXPECT_EQ(TreeView_GetNextVisible(tree, b), e);
  TreeView_Expand(tree, b, TVE_EXPAND);
  EXPECT_EQ(TreeView_GetNextVisible(tree, b), child);
}

TEST_F(TreeViewTest, SelectingAndExpandingByMessage) {
  HWND tree = Tree();
  HTREEITEM parent = Add(tree, TVI_ROOT, L"Layouts");
  HTREEITEM first = Add(tree, parent, L"Layout1", TVI_LAST, 11);
  HTREEITEM other = Add(tree, TVI_ROOT, L"Model");
  bool refuseSelection = false, refuseExpand = false;
  Record(&refuseSelection, &refuseExpand);
  // Selecting a hidden item opens its parent first.
  ASSERT_TRUE(TreeView_SelectItem(tree, first));
  // The selection is asked about first, then the parent opens, and the change is reported last.
  ASSERT_EQ(tree_.size(), 4u);
  EXPECT_EQ(tree_[0].code, TVN_SELCHANGINGW);
  EXPECT_EQ(tree_[0].action, static_cast<UINT>(TVC_UNKNOWN));
  EXPECT_EQ(tree_[0].newItem, first);
  EXPECT_EQ(tree_[1].code, TVN_ITEMEXPANDINGW);
  EXPECT_EQ(tree_[1].action, static_cast<UINT>(TVE_EXPAND));
  EXPECT_EQ(tree_[2].code, TVN_ITEMEXPANDEDW);
  EXPECT_EQ(tree_[3].code, TVN_SELCHANGEDW);
  EXPECT_EQ(TreeView_GetSelection(tree), first);
  EXPECT_EQ(TreeView_GetItemState(tree, first, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));

  tree_.clear();
  refuseSelection = true;
  // A veto makes the call fail and leaves the selection where it was.
  EXPECT_FALSE(TreeView_SelectItem(tree, other));
  EXPECT_EQ(TreeView_GetSelection(tree), first);
  refuseSelection = false;

  // Collapsing an item that holds the selection moves it to the item.
  tree_.clear();
  // Collapsing sends the same TVN_ITEMEXPANDING as expanding does, so the one flag refuses both.
  refuseExpand = true;
  EXPECT_FALSE(TreeView_Expand(tree, parent, TVE_COLLAPSE));
  EXPECT_TRUE(TreeView_GetItemState(tree, parent, TVIS_EXPANDED));
  refuseExpand = false;
  EXPECT_TRUE(TreeView_Expand(tree, parent, TVE_COLLAPSE));
  EXPECT_EQ(TreeView_GetSelection(tree), parent);
  EXPECT_FALSE(TreeView_GetItemState(tree, parent, TVIS_EXPANDED));
  // Nothing to expand.
  tree_.clear();
  // An item without children fails at once and sends no notifications.
  EXPECT_FALSE(TreeView_Expand(tree, other, TVE_EXPAND));
  EXPECT_TRUE(tree_.empty());
}

TEST_F(TreeViewTest, APersonsClicksAndKeys) {
  HWND tree = Tree();
  HTREEITEM parent = Add(tree, TVI_ROOT, L"Layouts");
  // The inner Add returns the handle of "Sub", which becomes the parent of "Deep".
  HTREEITEM deep = Add(tree, Add(tree, parent, L"Sub"), L"Deep");
  HTREEITEM other = Add(tree, TVI_ROOT, L"Model");
  // Installed after the insertions and before the first click, so tree_ holds only what the
  // person's actions cause.
  Record();
  ClearNotes();
  ASSERT_TRUE(vx::win32::SelectTreeItem(tree, other));
  // The first click also gives the tree the focus, which is reported before the click itself. The
  // action below tells a mouse selection from the TVC_UNKNOWN of a message.
  EXPECT_EQ(Codes(tree), (Strings{"NM_SETFOCUS", "NM_CLICK", "TVN_SELCHANGING", "TVN_SELCHANGED"}));
  EXPECT_EQ(tree_.back().action, static_cast<UINT>(TVC_BYMOUSE));
  // Its ancestors are opened with their buttons.
  ClearNotes();
  ASSERT_TRUE(vx::win32::SelectTreeItem(tree, deep));
  EXPECT_TRUE(TreeView_GetItemState(tree, parent, TVIS_EXPANDED));
  EXPECT_EQ(TreeView_GetSelection(tree), deep);
  ClearNotes();
  tree_.clear();
  // Both ancestors are open now, so the visible row above "Deep" is "Sub".
  vx::win32::KeyPress(VK_UP);
  EXPECT_EQ(Codes(tree), (Strings{"TVN_KEYDOWN", "TVN_SELCHANGING", "TVN_SELCHANGED"}));
  EXPECT_EQ(tree_.back().action, static_cast<UINT>(TVC_BYKEYBOARD));
  EXPECT_EQ(Text(tree, TreeView_GetSelection(tree)), L"Sub");
  vx::win32::KeyPress(VK_LEFT);  // "Sub" is open: it closes
  vx::win32::KeyPress(VK_LEFT);  // then the selection goes to its parent
  EXPECT_EQ(TreeView_GetSelection(tree), parent);
  ASSERT_TRUE(vx::win32::ExpandTreeItem(tree, parent, false));
  EXPECT_FALSE(TreeView_GetItemState(tree, parent, TVIS_EXPANDED));
  // A click beside every item selects nothing.
  ClearNotes();
  // Time passes so that the next click cannot pair with an earlier one into a double click.
  vx::win32::AdvanceClock(1000);
  // With "Layouts" closed only two rows are left, and y = 90 is well below them.
  POINT empty{100, 90};
  ClientToScreen(tree, &empty);
  vx::win32::Click(vx::win32::MouseButton::Left, empty);
  EXPECT_EQ(Codes(tree), Strings{"NM_CLICK"});
}

TEST_F(TreeViewTest, DeletingTellsOfEveryItemChildrenFirst) {
  HWND tree = Tree();
  HTREEITEM a = Add(tree, TVI_ROOT, L"a");
  HTREEITEM a1 = Add(tree, a, L"a1");
  HTREEITEM a2 = Add(tree, a, L"a2");
  HTREEITEM b = Add(tree, TVI_ROOT, L"b");
  // Selected before Record, so this change is not among the notes counted later.
  TreeView_SelectItem(tree, a1);
  Record();
  // The deleted branch holds the selection on a1, so the tree must first move it out, to b.
  ASSERT_TRUE(TreeView_DeleteItem(tree, a));
  // The selection moved to the next root item before the deletions.
  std::vector<UINT> codes;
  std::vector<HTREEITEM> deleted;
  for (const TreeNote& n : tree_) {
    codes.push_back(n.code);
    if (n.code == TVN_DELETEITEMW) deleted.push_back(n.oldItem);
  }
  // The parent comes last, so a handler that frees data per item can still rely on the parent
  // while its children go.
  EXPECT_EQ(deleted, (std::vector<HTREEITEM>{a1, a2, a}));
  EXPECT_EQ(codes.front(), TVN_SELCHANGINGW);
  EXPECT_EQ(TreeView_GetSelection(tree), b);
  EXPECT_EQ(TreeView_GetCount(tree), 1u);
  tree_.clear();
  TreeView_DeleteAllItems(tree);
  EXPECT_EQ(TreeView_GetCount(tree), 0u);
  EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
  // Only b is left, and deleting it gives a single note although it was selected.
  ASSERT_EQ(tree_.size(), 1u);
  EXPECT_EQ(tree_[0].oldItem, b);
}

TEST_F(TreeViewTest, ItemsRectanglesAndHitTests) {
  HWND tree = Tree();
  HTREEITEM parent = Add(tree, TVI_ROOT, L"Parent", TVI_LAST, 5);
  HTREEITEM child = Add(tree, parent, L"Child");
  TreeView_Expand(tree, parent, TVE_EXPAND);
  RECT row{}, text{}, childText{};
  // The last argument chooses between the whole row (FALSE) and the label alone (TRUE).
  ASSERT_TRUE(TreeView_GetItemRect(tree, parent, &row, FALSE));
  ASSERT_TRUE(TreeView_GetItemRect(tree, parent, &text, TRUE));
  ASSERT_TRUE(TreeView_GetItemRect(tree, child, &childText, TRUE));
  int height = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(row.bottom - row.top, height);
  EXPECT_EQ(childText.top, text.bottom);
  // One level deeper shifts the label by exactly one indent.
  EXPECT_EQ(childText.left - text.left, static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0)));
  struct Case {
    POINT pt;
    HTREEITEM item;
    UINT flags;
  };
  // Points are taken from the measured rectangles, so they do not depend on the font. The root
  // item has a button to the left of its label because it has a child and the default style
  // includes TVS_HASBUTTONS and TVS_LINESATROOT. The last point is below both rows.
  const Case cases[] = {
      {{text.left + 2, text.top + 2}, parent, TVHT_ONITEMLABEL},
      {{text.left - 10, text.top + 2}, parent, TVHT_ONITEMBUTTON},
      {{text.right + 5, text.top + 2}, parent, TVHT_ONITEMRIGHT},
      {{childText.left + 1, childText.top + 2}, child, TVHT_ONITEMLABEL},
      {{5, 90}, nullptr, TVHT_NOWHERE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
    // The point goes in; the call fills in the flags and the item.
    TVHITTESTINFO hit{c.pt, 0, nullptr};
    EXPECT_EQ(TreeView_HitTest(tree, &hit), c.item);
    EXPECT_EQ(hit.flags, c.flags);
  }
  TVITEMW set{};
  set.mask = TVIF_STATE | TVIF_TEXT;
  set.hItem = child;
  set.state = TVIS_BOLD;
  // Only the bits in stateMask change, so bold is added without touching the item's other states.
  set.stateMask = TVIS_BOLD;
  set.pszText = const_cast<LPWSTR>(L"Renamed");
  ASSERT_TRUE(TreeView_SetItem(tree, &set));
  EXPECT_EQ(TreeView_GetItemState(tree, child, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
  EXPECT_EQ(Text(tree, child), L"Renamed");
  TVITEMW get{};
  // lParam returns the 5 given at insertion, and cChildren is 1 because the item has a child.
  get.mask = TVIF_PARAM | TVIF_CHILDREN;
  get.hItem = parent;
  ASSERT_TRUE(TreeView_GetItem(tree, &get));
  EXPECT_EQ(get.lParam, 5);
  EXPECT_EQ(get.cChildren, 1);
}

}  // namespace
}  // namespace vx::test
