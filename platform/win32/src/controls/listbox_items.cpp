// The list box's items: adding, removing, finding, selecting, and the
// owner-draw messages that go with them.
#include <algorithm>

#include "listbox.h"

namespace vx::win32::controls {

bool ListBox::OwnerDraw() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool ListBox::HasStrings() const { return !OwnerDraw() || (Style() & LBS_HASSTRINGS) != 0; }

LRESULT ListBox::SendOwner(UINT message, void* data) {
  if (owner == nullptr || Gone()) return 0;
  return SendMessageW(owner, message, CtlId(), reinterpret_cast<LPARAM>(data));
}

void ListBox::MeasureItem(int index) {
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = CtlType();
  mis.CtlID = CtlId();
  mis.itemID = static_cast<UINT>(std::max(index, 0));
  mis.itemWidth = static_cast<UINT>(ClientRect(Window()).right);
  mis.itemHeight = static_cast<UINT>(itemHeight);
  mis.itemData = Valid(index) ? items[static_cast<size_t>(index)].data : 0;
  SendOwner(WM_MEASUREITEM, &mis);
  int height = std::clamp(static_cast<int>(mis.itemHeight), 1, 255);
  if (Valid(index))
    items[static_cast<size_t>(index)].height = height;
  else
    itemHeight = height;
}

void ListBox::SendDeleteItem(int index) {
  const ListItem& item = items[static_cast<size_t>(index)];
  if (!OwnerDraw() && item.data == 0) return;
  DELETEITEMSTRUCT dis{};
  dis.CtlType = CtlType();
  dis.CtlID = CtlId();
  dis.itemID = static_cast<UINT>(index);
  dis.hwndItem = ItemWindow();
  dis.itemData = item.data;
  SendOwner(WM_DELETEITEM, &dis);
}

int ListBox::InsertAt(int index, LPARAM value) {
  if (index < 0 || index > Count()) index = Count();
  ListItem item;
  if (HasStrings())
    item.text = value != 0 ? reinterpret_cast<const wchar_t*>(value) : L"";
  else
    item.data = static_cast<ULONG_PTR>(value);
  item.height = itemHeight;
  items.insert(items.begin() + index, std::move(item));
  if (current >= index) ++current;
  if (caret >= index && Count() > 1) ++caret;
  if (anchor >= index && Count() > 1) ++anchor;
  if (Variable()) MeasureItem(index);
  UpdateScrollBar();
  Invalidate();
  return index;
}

int ListBox::Add(const wchar_t* text, LPARAM value) {
  if (!(Style() & LBS_SORT)) return InsertAt(-1, value);
  int index = 0;
  if (HasStrings()) {
    std::wstring key = text != nullptr ? text : L"";
    while (index < Count() && CompareNoCase(items[static_cast<size_t>(index)].text, key) <= 0) ++index;
  } else {
    // The parent orders items that are only data.
    while (index < Count()) {
      COMPAREITEMSTRUCT cis{};
      cis.CtlType = CtlType();
      cis.CtlID = CtlId();
      cis.hwndItem = ItemWindow();
      cis.itemID1 = static_cast<UINT>(index);
      cis.itemData1 = items[static_cast<size_t>(index)].data;
      cis.itemID2 = static_cast<UINT>(-1);
      cis.itemData2 = static_cast<ULONG_PTR>(value);
      if (static_cast<int>(SendOwner(WM_COMPAREITEM, &cis)) > 0) break;
      ++index;
    }
  }
  return InsertAt(index, value);
}

int ListBox::Delete(int index) {
  if (!Valid(index)) return LB_ERR;
  SendDeleteItem(index);
  if (Gone() || !Valid(index)) return LB_ERR;
  items.erase(items.begin() + index);
  if (current == index)
    current = -1;
  else if (current > index)
    --current;
  if (caret > index || caret >= Count()) caret = std::max(0, caret - 1);
  if (anchor > index || anchor >= Count()) anchor = std::max(0, anchor - 1);
  top = std::min(top, MaxTop());
  UpdateScrollBar();
  Invalidate();
  return Count();
}

void ListBox::Reset() {
  for (int i = 0; i < Count() && !Gone(); ++i) SendDeleteItem(i);
  items.clear();
  current = -1;
  caret = anchor = top = 0;
  UpdateScrollBar();
  Invalidate();
}

int ListBox::Find(int start, LPARAM value, bool exact) const {
  int n = Count();
  if (n == 0) return LB_ERR;
  if (start < -1 || start >= n) start = -1;
  std::wstring key;
  if (HasStrings()) key = value != 0 ? reinterpret_cast<const wchar_t*>(value) : L"";
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    const ListItem& item = items[static_cast<size_t>(i)];
    bool match;
    if (!HasStrings())
      match = item.data == static_cast<ULONG_PTR>(value);
    else if (exact)
      match = CompareNoCase(item.text, key) == 0;
    else
      match = StartsWithNoCase(item.text, key);
    if (match) return i;
  }
  return LB_ERR;
}

int ListBox::SetCurSel(int index) {
  if (Multi()) return LB_ERR;
  if (!Valid(index)) {
    current = -1;
    Invalidate();
    return LB_ERR;
  }
  current = caret = anchor = index;
  EnsureVisible(index);
  Invalidate();
  return index;
}

void ListBox::SelectOnly(int index) {
  for (int i = 0; i < Count(); ++i) items[static_cast<size_t>(i)].selected = i == index;
}

int ListBox::SelectedCount() const {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const ListItem& i) { return i.selected; }));
}

}  // namespace vx::win32::controls
