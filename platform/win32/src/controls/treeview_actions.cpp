// A person's actions on a tree view.
#include "person.h"
#include "treeview.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

// Works back from the label to the middle of the expand button, undoing the offsets ItemRect()
// adds. With an indent of 19, 16-pixel icons in both lists and level 1, the label starts at 54: 54
// - 9 - 19 - 16 gives 10, where Paint() centres the button.
bool ClickButtonOf(HWND tree, HTREEITEM item) {
  RECT label{};
  if (!TreeView_GetItemRect(tree, item, &label, TRUE)) return false;
  int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
  int cx = label.left - indent / 2;
  for (int which : {TVSIL_NORMAL, TVSIL_STATE}) {
    int w = 0, h = 0;
    if (ImageList_GetIconSize(TreeView_GetImageList(tree, which), &w, &h)) cx -= w + (which == TVSIL_NORMAL ? 3 : 0);
  }
  return ClickAt(tree, POINT{cx, (label.top + label.bottom) / 2});
}

// Opens the collapsed ancestors with their buttons and scrolls the item
// into view with the scroll bar.
bool Reveal(HWND tree, HTREEITEM item) {
  auto* state = StateOf<TreeView>(tree);
  if (state == nullptr || !state->Alive(item)) return false;
  std::vector<HTREEITEM> chain;
  for (HTREEITEM p = TreeView_GetParent(tree, item); p != nullptr; p = TreeView_GetParent(tree, p)) chain.push_back(p);
  // Outermost ancestor first, since an inner one has no row to click until those above it are
  // open. The recursive call scrolls each ancestor into view before its button is clicked.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (TreeView_GetItemState(tree, *it, TVIS_EXPANDED) & TVIS_EXPANDED) continue;
    if (!Reveal(tree, *it) || !ClickButtonOf(tree, *it)) return false;
  }
  return ScrollUntil(tree, SB_VERT, [&] {
    RECT r{}, client = ClientRect(tree);
    TreeView_GetItemRect(tree, item, &r, FALSE);
    if (r.top < 0) return -1;
    if (r.bottom > client.bottom) return 1;
    return 0;
  });
}

}  // namespace
}  // namespace vx::win32::controls

namespace vx::win32 {

using namespace controls;

bool SelectTreeItem(HWND tree, HTREEITEM item) {
  if (!Reveal(tree, item)) return false;
  RECT label{};
  TreeView_GetItemRect(tree, item, &label, TRUE);
  if (!ClickAt(tree, POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2})) return false;
  return TreeView_GetSelection(tree) == item;
}

// An item already in the wanted state succeeds without a click, because a click would toggle it
// the wrong way. The state is read again afterwards, so a click that changed nothing gives false.
bool ExpandTreeItem(HWND tree, HTREEITEM item, bool expand) {
  if (!Reveal(tree, item)) return false;
  bool expanded = (TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
  if (expanded == expand) return true;
  if (!ClickButtonOf(tree, item)) return false;
  return ((TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0) == expand;
}

}  // namespace vx::win32
