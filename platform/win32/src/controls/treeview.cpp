// The "SysTreeView32" class: items, selection, expansion, TVM_ messages.
#include "treeview.h"

#include <algorithm>

#include "registration.h"
#include "scroll_data.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
TreeView::~TreeView() {
  for (HTREEITEM item : m_alive) delete item;
}

LRESULT TreeView::NotifyTree(UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem, POINT point) {
  NMTREEVIEWW nm{};
  nm.action = action;
  auto fill = [&](TVITEMW& out, HTREEITEM item) {
    if (!Alive(item)) return;
    out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    out.hItem = item;
    out.state = item->state;
    out.lParam = item->param;
  };
  fill(nm.itemOld, oldItem);
  fill(nm.itemNew, newItem);
  nm.ptDrag = point;
  return ControlBase::Notify(code, nm.hdr);
}

HTREEITEM TreeView::Insert(const TVINSERTSTRUCTW& insert) {
  _TREEITEM* parent = insert.hParent == nullptr || insert.hParent == TVI_ROOT ? &root : insert.hParent;
  if (parent != &root && !Alive(parent)) return nullptr;
  auto* item = new _TREEITEM;
  const TVITEMW& in = insert.item;
  if (in.mask & TVIF_TEXT) {
    if (in.pszText == LPSTR_TEXTCALLBACKW)
      item->callback = true;
    else if (in.pszText != nullptr)
      item->text = in.pszText;
  }
  if (in.mask & TVIF_IMAGE) item->image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) item->selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_STATE) item->state = in.state & in.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
  if (in.mask & TVIF_PARAM) item->param = in.lParam;
  if (in.mask & TVIF_CHILDREN) {
    item->children = in.cChildren;
    item->childrenSet = true;
  }
  item->parent = parent;
  auto& kids = parent->kids;
  auto at = kids.end();
  HTREEITEM after = insert.hInsertAfter;
  if (after == TVI_FIRST) {
    at = kids.begin();
  } else if (after == TVI_SORT) {
    at = std::find_if(kids.begin(), kids.end(), [&](HTREEITEM k) { return CompareNoCase(k->text, item->text) > 0; });
  } else if (after != TVI_LAST && after != nullptr) {
    auto found = std::find(kids.begin(), kids.end(), after);
    if (found != kids.end()) at = found + 1;
  }
  kids.insert(at, item);
  m_alive.insert(item);
  UpdateScrollBar();
  Invalidate();
  return item;
}

void TreeView::Free(HTREEITEM item) {
  // Children go first, each with its TVN_DELETEITEM.
  std::vector<HTREEITEM> kids = item->kids;
  for (HTREEITEM kid : kids) Free(kid);
  if (item == &root) {
    root.kids.clear();
    return;
  }
  NotifyTree(TVN_DELETEITEMW, 0, item, nullptr);
  if (selected == item) selected = nullptr;
  if (dropHilite == item) dropHilite = nullptr;
  auto& siblings = item->parent->kids;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  m_alive.erase(item);
  delete item;
}

bool TreeView::Delete(HTREEITEM item) {
  if (item == nullptr || item == TVI_ROOT) {
    Free(&root);
    selected = nullptr;
    top = 0;
    UpdateScrollBar();
    Invalidate();
    return true;
  }
  if (!Alive(item)) return false;
  // The selection moves off an item that goes (or whose ancestor goes).
  bool holdsSelection = false;
  for (HTREEITEM s = selected; s != nullptr && s != &root; s = s->parent) holdsSelection = holdsSelection || s == item;
  if (holdsSelection) {
    auto& siblings = item->parent->kids;
    auto at = std::find(siblings.begin(), siblings.end(), item);
    HTREEITEM next = (at + 1 != siblings.end()) ? *(at + 1)
                     : at != siblings.begin()   ? *(at - 1)
                     : item->parent != &root    ? item->parent
                                                : nullptr;
    if (next != nullptr) Select(next, TVC_UNKNOWN);
    if (Gone() || !Alive(item)) return true;
    if (selected != nullptr && selected != next) selected = nullptr;
  }
  Free(item);
  top = std::min(top, std::max(0, static_cast<int>(Rows().size()) - 1));
  UpdateScrollBar();
  Invalidate();
  return true;
}

bool TreeView::HasChildren(HTREEITEM item) const {
  if (!item->kids.empty()) return true;
  return item->childrenSet && item->children != 0;
}

bool TreeView::Expand(HTREEITEM item, UINT code, UINT action) {
  if (!Alive(item)) return false;
  bool expanded = (item->state & TVIS_EXPANDED) != 0;
  UINT what = code & TVE_TOGGLE;
  bool wantExpanded = what == TVE_TOGGLE ? !expanded : what == TVE_EXPAND;
  if (what == 0) return false;
  if (wantExpanded == expanded && !(code & TVE_COLLAPSERESET)) return true;
  if (!HasChildren(item)) return false;
  UINT nmAction = wantExpanded ? TVE_EXPAND : TVE_COLLAPSE;
  if (NotifyTree(TVN_ITEMEXPANDINGW, nmAction, nullptr, item) || Gone() || !Alive(item)) return false;
  if (wantExpanded)
    item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else
    item->state &= ~static_cast<UINT>(TVIS_EXPANDED);
  if (code & TVE_COLLAPSERESET) {
    std::vector<HTREEITEM> kids = item->kids;
    for (HTREEITEM kid : kids) Free(kid);
    item->state &= ~static_cast<UINT>(TVIS_EXPANDEDONCE);
  }
  // Collapsing hides the selection: it moves to the item.
  if (!wantExpanded) {
    bool under = false;
    for (HTREEITEM s = selected != nullptr ? selected->parent : nullptr; s != nullptr && s != &root; s = s->parent)
      under = under || s == item;
    if (under) Select(item, TVC_UNKNOWN);
  }
  if (Gone()) return true;
  top = std::min(top, std::max(0, static_cast<int>(Rows().size()) - 1));
  UpdateScrollBar();
  Invalidate();
  NotifyTree(TVN_ITEMEXPANDEDW, nmAction, nullptr, item);
  return true;
}

bool TreeView::Select(HTREEITEM item, UINT action) {
  if (item != nullptr && !Alive(item)) return false;
  if (item == selected) {
    if (item != nullptr) EnsureVisible(item);
    return true;
  }
  HTREEITEM old = selected;
  if (NotifyTree(TVN_SELCHANGINGW, action, old, item) || Gone()) return false;
  if (item != nullptr && !Alive(item)) return false;
  if (Alive(old)) old->state &= ~static_cast<UINT>(TVIS_SELECTED);
  selected = item;
  if (item != nullptr) {
    item->state |= TVIS_SELECTED;
    // The selection is shown: its collapsed ancestors open.
    std::vector<HTREEITEM> chain;
    for (HTREEITEM p = item->parent; p != nullptr && p != &root; p = p->parent) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend() && !Gone(); ++it)
      if (!((*it)->state & TVIS_EXPANDED)) Expand(*it, TVE_EXPAND, action);
    if (Gone()) return true;
    EnsureVisible(item);
  }
  Invalidate();
  NotifyTree(TVN_SELCHANGEDW, action, Alive(old) ? old : nullptr, item);
  return true;
}

HTREEITEM TreeView::Next(HTREEITEM item, UINT code) const {
  auto siblingOf = [&](HTREEITEM i, int step) -> HTREEITEM {
    if (!Alive(i)) return nullptr;
    const auto& kids = i->parent->kids;
    auto at = std::find(kids.begin(), kids.end(), i);
    long index = (at - kids.begin()) + step;
    return index >= 0 && index < static_cast<long>(kids.size()) ? kids[static_cast<size_t>(index)] : nullptr;
  };
  switch (code) {
    case TVGN_ROOT: return root.kids.empty() ? nullptr : root.kids.front();
    case TVGN_NEXT: return siblingOf(item, 1);
    case TVGN_PREVIOUS: return siblingOf(item, -1);
    case TVGN_PARENT: return Alive(item) && item->parent != &root ? item->parent : nullptr;
    case TVGN_CHILD: {
      const _TREEITEM* of = item == nullptr || item == TVI_ROOT ? &root : item;
      if (of != &root && !Alive(item)) return nullptr;
      return of->kids.empty() ? nullptr : of->kids.front();
    }
    case TVGN_CARET: return selected;
    case TVGN_DROPHILITE: return dropHilite;
    case TVGN_FIRSTVISIBLE: {
      std::vector<HTREEITEM> rows = Rows();
      return top < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(top)] : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      std::vector<HTREEITEM> rows = Rows();
      auto at = std::find(rows.begin(), rows.end(), item);
      if (at == rows.end()) return nullptr;
      if (code == TVGN_NEXTVISIBLE) return at + 1 != rows.end() ? *(at + 1) : nullptr;
      return at != rows.begin() ? *(at - 1) : nullptr;
    }
    case TVGN_LASTVISIBLE: {
      std::vector<HTREEITEM> rows = Rows();
      return rows.empty() ? nullptr : rows.back();
    }
  }
  return nullptr;
}

std::wstring TreeView::TextOf(HTREEITEM item) {
  if (!item->callback) return item->text;
  wchar_t buffer[260] = {};
  NMTVDISPINFOW info{};
  info.item.mask = TVIF_TEXT;
  info.item.hItem = item;
  info.item.pszText = buffer;
  info.item.cchTextMax = 260;
  info.item.lParam = item->param;
  ControlBase::Notify(TVN_GETDISPINFOW, info.hdr);
  return info.item.pszText != nullptr ? info.item.pszText : L"";
}

bool TreeView::GetItem(TVITEMW& out) {
  HTREEITEM item = out.hItem;
  if (!Alive(item)) return false;
  if (out.mask & TVIF_TEXT) CopyText(TextOf(item), out.pszText, out.cchTextMax);
  if (out.mask & TVIF_IMAGE) out.iImage = item->image;
  if (out.mask & TVIF_SELECTEDIMAGE) out.iSelectedImage = item->selectedImage;
  if (out.mask & TVIF_STATE) out.state = item->state & out.stateMask;
  if (out.mask & TVIF_PARAM) out.lParam = item->param;
  if (out.mask & TVIF_CHILDREN) out.cChildren = item->childrenSet ? item->children : (item->kids.empty() ? 0 : 1);
  return true;
}

bool TreeView::SetItem(const TVITEMW& in) {
  HTREEITEM item = in.hItem;
  if (!Alive(item)) return false;
  if (in.mask & TVIF_TEXT) {
    item->callback = in.pszText == LPSTR_TEXTCALLBACKW;
    item->text = item->callback || in.pszText == nullptr ? L"" : in.pszText;
  }
  if (in.mask & TVIF_IMAGE) item->image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) item->selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_PARAM) item->param = in.lParam;
  if (in.mask & TVIF_CHILDREN) {
    item->children = in.cChildren;
    item->childrenSet = true;
  }
  if (in.mask & TVIF_STATE) {
    // Selection and expansion keep to their own messages.
    UINT mask = in.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
    item->state = (item->state & ~mask) | (in.state & mask);
  }
  UpdateScrollBar();
  Invalidate();
  return true;
}

bool TreeView::SortChildren(HTREEITEM parent, bool recurse, PFNTVCOMPARE compare, LPARAM param) {
  _TREEITEM* of = parent == nullptr || parent == TVI_ROOT ? &root : parent;
  if (of != &root && !Alive(of)) return false;
  std::stable_sort(of->kids.begin(), of->kids.end(), [&](HTREEITEM a, HTREEITEM b) {
    if (compare != nullptr) return compare(a->param, b->param, param) < 0;
    return CompareNoCase(a->text, b->text) < 0;
  });
  if (recurse)
    for (HTREEITEM kid : of->kids) SortChildren(kid, true, compare, param);
  Invalidate();
  return true;
}

LRESULT TreeView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  auto item = reinterpret_cast<HTREEITEM>(lParam);
  LRESULT frame = 0;
  if (HandleScrollBarFrame(self, message, wParam, lParam, frame)) return frame;
  switch (message) {
    case TVM_INSERTITEMW:
      return lParam ? reinterpret_cast<LRESULT>(Insert(*reinterpret_cast<const TVINSERTSTRUCTW*>(lParam))) : 0;
    case TVM_DELETEITEM: return Delete(item) ? TRUE : FALSE;
    case TVM_EXPAND: return Expand(item, static_cast<UINT>(wParam), TVC_UNKNOWN) ? TRUE : FALSE;
    case TVM_GETNEXTITEM: return reinterpret_cast<LRESULT>(Next(item, static_cast<UINT>(wParam)));
    case TVM_SELECTITEM:
      switch (wParam) {
        case TVGN_CARET: return Select(item, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE:
          if (Alive(dropHilite)) dropHilite->state &= ~static_cast<UINT>(TVIS_DROPHILITED);
          dropHilite = Alive(item) ? item : nullptr;
          if (dropHilite != nullptr) dropHilite->state |= TVIS_DROPHILITED;
          Invalidate();
          return TRUE;
        case TVGN_FIRSTVISIBLE:
          if (!Alive(item)) return FALSE;
          EnsureVisible(item);
          ScrollTo(RowOf(item));
          return TRUE;
      }
      return FALSE;
    case TVM_GETITEMW: return lParam && GetItem(*reinterpret_cast<TVITEMW*>(lParam)) ? TRUE : FALSE;
    case TVM_SETITEMW: return lParam && SetItem(*reinterpret_cast<const TVITEMW*>(lParam)) ? TRUE : FALSE;
    case TVM_GETITEMSTATE: {
      auto of = reinterpret_cast<HTREEITEM>(wParam);
      return Alive(of) ? static_cast<LRESULT>(of->state & static_cast<UINT>(lParam)) : 0;
    }
    case TVM_GETCOUNT: return static_cast<LRESULT>(m_alive.size());
    case TVM_GETINDENT: return indent;
    case TVM_SETINDENT:
      indent = std::max(static_cast<int>(wParam), 4);
      Invalidate();
      return 0;
    case TVM_GETITEMHEIGHT: return RowHeight();
    case TVM_SETITEMHEIGHT: {
      int old = RowHeight();
      itemHeight = static_cast<int>(static_cast<short>(wParam));
      if (itemHeight < 0) itemHeight = 0;
      UpdateScrollBar();
      Invalidate();
      return old;
    }
    case TVM_SETIMAGELIST: {
      HIMAGELIST& slot = wParam == TVSIL_STATE ? stateImages : images;
      HIMAGELIST old = slot;
      slot = reinterpret_cast<HIMAGELIST>(lParam);
      Invalidate();
      return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST: return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? stateImages : images);
    case TVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr) return FALSE;
      HTREEITEM of = *reinterpret_cast<HTREEITEM*>(r);
      if (!Alive(of) || RowOf(of) < 0) return FALSE;
      *r = ItemRect(of, wParam != 0);
      return TRUE;
    }
    case TVM_HITTEST: return lParam ? reinterpret_cast<LRESULT>(HitTest(*reinterpret_cast<TVHITTESTINFO*>(lParam))) : 0;
    case TVM_ENSUREVISIBLE:
      if (!Alive(item)) return FALSE;
      EnsureVisible(item);
      return TRUE;
    case TVM_SORTCHILDREN: return SortChildren(item, wParam != 0, nullptr, 0) ? TRUE : FALSE;
    case TVM_SORTCHILDRENCB: {
      auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
      return sort != nullptr && SortChildren(sort->hParent, wParam != 0, sort->lpfnCompare, sort->lParam) ? TRUE
                                                                                                          : FALSE;
    }
    case TVM_GETVISIBLECOUNT: return std::max(0, static_cast<int>(ClientRect(self).bottom) / RowHeight());
    case TVM_GETEDITCONTROL: return 0;
    case TVM_SETBKCOLOR: {
      COLORREF old = background;
      background = static_cast<COLORREF>(lParam);
      Invalidate();
      return static_cast<LRESULT>(old == CLR_DEFAULT ? static_cast<COLORREF>(-1) : old);
    }
    case TVM_GETBKCOLOR:
      return static_cast<LRESULT>(background == CLR_DEFAULT ? static_cast<COLORREF>(-1) : background);
    case TVM_SETTEXTCOLOR: {
      COLORREF old = textColor;
      textColor = static_cast<COLORREF>(lParam);
      Invalidate();
      return static_cast<LRESULT>(old == CLR_DEFAULT ? static_cast<COLORREF>(-1) : old);
    }
    case TVM_GETTEXTCOLOR:
      return static_cast<LRESULT>(textColor == CLR_DEFAULT ? static_cast<COLORREF>(-1) : textColor);

    case WM_DESTROY: Delete(TVI_ROOT); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: CommonFocus(*this, focused, message == WM_SETFOCUS); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      OnButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_LBUTTONDBLCLK,
                   message == WM_RBUTTONDOWN);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: OnButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_RBUTTONUP); return 0;
    case WM_KEYDOWN: OnKey(static_cast<int>(wParam)); return 0;
    case WM_VSCROLL: {
      int rows = std::max(1, static_cast<int>(ClientRect(self).bottom) / RowHeight());
      switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(top - 1); break;
        case SB_LINEDOWN: ScrollTo(top + 1); break;
        case SB_PAGEUP: ScrollTo(top - rows); break;
        case SB_PAGEDOWN: ScrollTo(top + rows); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(static_cast<short>(HIWORD(wParam))); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(static_cast<int>(Rows().size())); break;
      }
      return 0;
    }
    case WM_MOUSEWHEEL: ScrollTo(top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA); return 0;
    case WM_SIZE:
      ScrollTo(top);
      UpdateScrollBar();
      Invalidate();
      return 0;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      UpdateScrollBar();
      if (LOWORD(lParam)) Invalidate();
      return 0;
    case WM_ENABLE: Invalidate(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterTreeView() { RegisterControlClass(WC_TREEVIEWW, ControlProc<TreeView>); }

}  // namespace vx::win32::controls
