// The list view's items: inserting, changing with notifications, deleting,
// finding, sorting.
#include <algorithm>
#include <numeric>

#include "listview.h"

namespace vx::win32::controls {
namespace {

constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);

}  // namespace

LRESULT ListView::NotifyItem(UINT code, int item, int sub, UINT changed, UINT oldState, UINT newState) {
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.iSubItem = sub;
  nm.uChanged = changed;
  nm.uOldState = oldState;
  nm.uNewState = newState;
  nm.lParam = Valid(item) ? items[static_cast<size_t>(item)].param : 0;
  return ControlBase::Notify(code, nm.hdr);
}

int ListView::Insert(const LVITEMW& in) {
  ListViewItem item;
  item.texts.resize(1);
  if (in.mask & LVIF_TEXT) {
    if (in.pszText == LPSTR_TEXTCALLBACKW)
      item.callback = true;
    else if (in.pszText != nullptr)
      item.texts[0] = in.pszText;
  }
  if (in.mask & LVIF_IMAGE) item.image = in.iImage;
  if (in.mask & LVIF_PARAM) item.param = in.lParam;
  if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
  if (in.mask & LVIF_STATE) item.state = in.state & in.stateMask;
  if (Checkboxes() && !(item.state & LVIS_STATEIMAGEMASK)) item.state |= kUnchecked;
  int index = std::clamp(in.iItem, 0, Count());
  DWORD style = Style();
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    bool down = (style & LVS_SORTDESCENDING) != 0;
    index = 0;
    while (index < Count()) {
      int order = CompareNoCase(items[static_cast<size_t>(index)].Text(0), item.Text(0));
      if (down ? order < 0 : order > 0) break;
      ++index;
    }
  }
  // One selected and one focused item at the most where the style says so.
  if ((item.state & LVIS_SELECTED) && (style & LVS_SINGLESEL))
    for (auto& other : items) other.state &= ~static_cast<UINT>(LVIS_SELECTED);
  if (item.state & LVIS_FOCUSED)
    for (auto& other : items) other.state &= ~static_cast<UINT>(LVIS_FOCUSED);
  items.insert(items.begin() + index, std::move(item));
  if (mark >= index) ++mark;
  if (editItem >= index) ++editItem;
  UpdateScrollBars();
  Invalidate();
  NotifyItem(LVN_INSERTITEM, index);
  return index;
}

bool ListView::Delete(int index) {
  if (!Valid(index)) return false;
  if (index == editItem) EndEdit(false);
  NotifyItem(LVN_DELETEITEM, index);
  if (Gone() || !Valid(index)) return false;
  items.erase(items.begin() + index);
  if (mark == index)
    mark = -1;
  else if (mark > index)
    --mark;
  if (editItem > index) --editItem;
  top = std::min(top, std::max(0, Count() - RowsPerPage()));
  UpdateScrollBars();
  Invalidate();
  return true;
}

bool ListView::DeleteAll() {
  EndEdit(false);
  // TRUE from the parent: no LVN_DELETEITEM for each item.
  bool quiet = NotifyItem(LVN_DELETEALLITEMS, -1) != 0;
  for (int i = 0; !quiet && i < Count() && !Gone(); ++i) NotifyItem(LVN_DELETEITEM, i);
  items.clear();
  mark = -1;
  top = 0;
  UpdateScrollBars();
  Invalidate();
  return true;
}

bool ListView::Change(int index, const LVITEMW& change) {
  if (!Valid(index)) return false;
  const ListViewItem& now = items[static_cast<size_t>(index)];
  UINT changed = 0;
  UINT newState = now.state;
  if (change.mask & LVIF_STATE) newState = (now.state & ~change.stateMask) | (change.state & change.stateMask);
  if (newState != now.state) changed |= LVIF_STATE;
  std::wstring text = now.Text(0);
  bool callback = now.callback;
  if (change.mask & LVIF_TEXT) {
    callback = change.pszText == LPSTR_TEXTCALLBACKW;
    text = callback || change.pszText == nullptr ? L"" : change.pszText;
    if (text != now.Text(0) || callback != now.callback) changed |= LVIF_TEXT;
  }
  if ((change.mask & LVIF_IMAGE) && change.iImage != now.image) changed |= LVIF_IMAGE;
  if ((change.mask & LVIF_PARAM) && change.lParam != now.param) changed |= LVIF_PARAM;
  if (change.mask & LVIF_INDENT) items[static_cast<size_t>(index)].indent = change.iIndent;
  if (changed == 0) return false;
  UINT oldState = now.state;
  if (NotifyItem(LVN_ITEMCHANGING, index, 0, changed, oldState, newState) || Gone() || !Valid(index)) return false;
  ListViewItem& item = items[static_cast<size_t>(index)];
  item.state = newState;
  if (changed & LVIF_TEXT) {
    item.texts[0] = text;
    item.callback = callback;
  }
  if (changed & LVIF_IMAGE) item.image = change.iImage;
  if (changed & LVIF_PARAM) item.param = change.lParam;
  Invalidate();
  NotifyItem(LVN_ITEMCHANGED, index, 0, changed, oldState, newState);
  return true;
}

bool ListView::SetState(int index, UINT state, UINT mask) {
  if (index == -1) {
    bool any = false;
    for (int i = 0; i < Count() && !Gone(); ++i) any = SetState(i, state, mask) || any;
    return any;
  }
  if (!Valid(index)) return false;
  // Selecting in a single-selection list, or focusing, takes it from the
  // other items first.
  if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (Style() & LVS_SINGLESEL))
    for (int i = 0; i < Count() && !Gone(); ++i)
      if (i != index && (items[static_cast<size_t>(i)].state & LVIS_SELECTED)) SetState(i, 0, LVIS_SELECTED);
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
    for (int i = 0; i < Count() && !Gone(); ++i)
      if (i != index && (items[static_cast<size_t>(i)].state & LVIS_FOCUSED)) SetState(i, 0, LVIS_FOCUSED);
  if (Gone() || !Valid(index)) return false;
  LVITEMW change{};
  change.mask = LVIF_STATE;
  change.state = state;
  change.stateMask = mask;
  return Change(index, change);
}

bool ListView::SetText(int index, int sub, LPCWSTR text) {
  if (!Valid(index) || sub < 0) return false;
  if (sub == 0) {
    LVITEMW change{};
    change.mask = LVIF_TEXT;
    change.pszText = const_cast<LPWSTR>(text);
    Change(index, change);
    return true;
  }
  ListViewItem& item = items[static_cast<size_t>(index)];
  if (item.texts.size() <= static_cast<size_t>(sub)) item.texts.resize(static_cast<size_t>(sub) + 1);
  item.texts[static_cast<size_t>(sub)] = text != nullptr && text != LPSTR_TEXTCALLBACKW ? text : L"";
  Invalidate();
  return true;
}

std::wstring ListView::TextOf(int index, int sub) {
  if (!Valid(index)) return L"";
  const ListViewItem& item = items[static_cast<size_t>(index)];
  if (!(item.callback && sub == 0)) return item.Text(sub);
  wchar_t buffer[260] = {};
  NMLVDISPINFOW info{};
  info.item.mask = LVIF_TEXT;
  info.item.iItem = index;
  info.item.iSubItem = sub;
  info.item.pszText = buffer;
  info.item.cchTextMax = 260;
  info.item.lParam = item.param;
  ControlBase::Notify(LVN_GETDISPINFOW, info.hdr);
  if (info.item.pszText == nullptr) return L"";
  return info.item.pszText;
}

bool ListView::GetItem(LVITEMW& out) {
  if (!Valid(out.iItem)) return false;
  const ListViewItem& item = items[static_cast<size_t>(out.iItem)];
  if (out.mask & LVIF_TEXT) {
    if (out.iSubItem == 0 && item.callback && !(out.mask & LVIF_DI_SETITEM) && out.pszText == nullptr)
      out.pszText = LPSTR_TEXTCALLBACKW;
    else
      CopyText(TextOf(out.iItem, out.iSubItem), out.pszText, out.cchTextMax);
  }
  if (out.mask & LVIF_IMAGE) {
    size_t sub = static_cast<size_t>(out.iSubItem);
    out.iImage = out.iSubItem == 0 ? item.image : (sub < item.images.size() ? item.images[sub] : I_IMAGENONE);
  }
  if (out.iSubItem != 0) return true;
  if (out.mask & LVIF_PARAM) out.lParam = item.param;
  if (out.mask & LVIF_STATE) out.state = item.state & out.stateMask;
  if (out.mask & LVIF_INDENT) out.iIndent = item.indent;
  return true;
}

int ListView::NextItem(int start, UINT flags) const {
  UINT wanted = 0;
  if (flags & LVNI_SELECTED) wanted |= LVIS_SELECTED;
  if (flags & LVNI_FOCUSED) wanted |= LVIS_FOCUSED;
  if (flags & LVNI_CUT) wanted |= LVIS_CUT;
  if (flags & LVNI_DROPHILITED) wanted |= LVIS_DROPHILITED;
  auto matches = [&](int i) { return (items[static_cast<size_t>(i)].state & wanted) == wanted; };
  if (flags & LVNI_ABOVE) {
    for (int i = start - 1; i >= 0; --i)
      if (matches(i)) return i;
    return -1;
  }
  for (int i = std::max(start + 1, 0); i < Count(); ++i)
    if (matches(i)) return i;
  return -1;
}

int ListView::FindItem(int start, const LVFINDINFOW& find) {
  int n = Count();
  if (n == 0) return -1;
  if (start < -1 || start >= n) start = -1;
  int last = (find.flags & LVFI_WRAP) ? n : n - (start + 1);
  std::wstring key = find.psz != nullptr ? find.psz : L"";
  for (int k = 1; k <= last; ++k) {
    int i = (start + k) % n;
    bool match;
    if (find.flags & LVFI_PARAM)
      match = items[static_cast<size_t>(i)].param == find.lParam;
    else if (find.flags & (LVFI_PARTIAL | LVFI_SUBSTRING))
      match = StartsWithNoCase(TextOf(i, 0), key);
    else if (find.flags & LVFI_STRING)
      match = CompareNoCase(TextOf(i, 0), key) == 0;
    else
      match = false;
    if (match) return i;
  }
  return -1;
}

bool ListView::Sort(PFNLVCOMPARE compare, LPARAM param, bool byIndex) {
  if (compare == nullptr) return false;
  EndEdit(false);
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // The callback sees the items as they were before the sort began.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    LPARAM x = byIndex ? a : items[static_cast<size_t>(a)].param;
    LPARAM y = byIndex ? b : items[static_cast<size_t>(b)].param;
    return compare(x, y, param) < 0;
  });
  std::vector<ListViewItem> sorted;
  sorted.reserve(items.size());
  int newMark = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(std::move(items[static_cast<size_t>(order[i])]));
    if (order[i] == mark) newMark = static_cast<int>(i);
  }
  items = std::move(sorted);
  mark = newMark;
  Invalidate();
  return true;
}

}  // namespace vx::win32::controls
