// The "SysListView32" class: creation, columns and the LVM_ messages.
#include "listview.h"

#include <algorithm>

#include "registration.h"
#include "scroll_data.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {

void ListView::DestroyOwnedImageLists() {
  // The list view owns its image lists unless told to share them.
  if (Style() & LVS_SHAREIMAGELISTS) return;
  for (HIMAGELIST& list : images) {
    if (list != nullptr) ImageList_Destroy(list);
    list = nullptr;
  }
}

LRESULT ListView::ColumnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  int index = static_cast<int>(wParam);
  bool valid = index >= 0 && index < static_cast<int>(columns.size());
  switch (message) {
    case LVM_INSERTCOLUMNW: {
      auto* in = reinterpret_cast<const LVCOLUMNW*>(lParam);
      if (in == nullptr) return -1;
      index = std::clamp(index, 0, static_cast<int>(columns.size()));
      ListViewColumn c;
      c.subItem = (in->mask & LVCF_SUBITEM) ? in->iSubItem : index;
      if (in->mask & LVCF_FMT) c.fmt = in->fmt;
      if (in->mask & LVCF_WIDTH) c.width = std::max(0, in->cx);
      if ((in->mask & LVCF_TEXT) && in->pszText != nullptr) c.text = in->pszText;
      if (in->mask & LVCF_IMAGE) c.image = in->iImage;
      columns.insert(columns.begin() + index, c);
      HDITEMW h{};
      h.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM;
      h.cxy = c.width;
      h.pszText = c.text.data();
      h.fmt = (c.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
      if (in->mask & LVCF_ORDER) {
        h.mask |= HDI_ORDER;
        h.iOrder = in->iOrder;
      }
      SendMessageW(header, HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&h));
      LayoutHeader();
      UpdateScrollBars();
      Invalidate();
      return index;
    }
    case LVM_DELETECOLUMN:
      if (!valid) return FALSE;
      columns.erase(columns.begin() + index);
      SendMessageW(header, HDM_DELETEITEM, wParam, 0);
      LayoutHeader();
      UpdateScrollBars();
      Invalidate();
      return TRUE;
    case LVM_GETCOLUMNW: {
      auto* out = reinterpret_cast<LVCOLUMNW*>(lParam);
      if (out == nullptr || !valid) return FALSE;
      const ListViewColumn& c = columns[static_cast<size_t>(index)];
      if (out->mask & LVCF_FMT) out->fmt = c.fmt;
      if (out->mask & LVCF_WIDTH) out->cx = c.width;
      if (out->mask & LVCF_TEXT) CopyText(c.text, out->pszText, out->cchTextMax);
      if (out->mask & LVCF_SUBITEM) out->iSubItem = c.subItem;
      if (out->mask & LVCF_IMAGE) out->iImage = c.image;
      if (out->mask & LVCF_ORDER) {
        HDITEMW h{};
        h.mask = HDI_ORDER;
        SendMessageW(header, HDM_GETITEMW, wParam, reinterpret_cast<LPARAM>(&h));
        out->iOrder = h.iOrder;
      }
      return TRUE;
    }
    case LVM_SETCOLUMNW: {
      auto* in = reinterpret_cast<const LVCOLUMNW*>(lParam);
      if (in == nullptr || !valid) return FALSE;
      ListViewColumn& c = columns[static_cast<size_t>(index)];
      HDITEMW h{};
      if (in->mask & LVCF_FMT) {
        c.fmt = in->fmt;
        h.mask |= HDI_FORMAT;
        h.fmt = (c.fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
      }
      if (in->mask & LVCF_WIDTH) {
        c.width = std::max(0, in->cx);
        h.mask |= HDI_WIDTH;
        h.cxy = c.width;
      }
      if ((in->mask & LVCF_TEXT) && in->pszText != nullptr) {
        c.text = in->pszText;
        h.mask |= HDI_TEXT;
        h.pszText = c.text.data();
      }
      if (in->mask & LVCF_SUBITEM) c.subItem = in->iSubItem;
      if (in->mask & LVCF_IMAGE) c.image = in->iImage;
      SendMessageW(header, HDM_SETITEMW, wParam, reinterpret_cast<LPARAM>(&h));
      LayoutHeader();
      Invalidate();
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
      if (View() == LVS_LIST) return listWidth;
      return valid ? columns[static_cast<size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH: {
      int width = static_cast<short>(LOWORD(lParam));
      if (View() == LVS_LIST) {
        listWidth = std::max(1, width);
        Invalidate();
        return TRUE;
      }
      if (!valid) return FALSE;
      ListViewColumn& c = columns[static_cast<size_t>(index)];
      if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        int widest = width == LVSCW_AUTOSIZE_USEHEADER ? static_cast<int>(TextSize(Font(), c.text).cx) + 12 : 0;
        for (int i = 0; i < Count(); ++i)
          widest = std::max(widest, static_cast<int>(TextSize(Font(), TextOf(i, c.subItem)).cx) + 12);
        width = widest;
      }
      LVCOLUMNW set{};
      set.mask = LVCF_WIDTH;
      set.cx = width;
      return ColumnMessage(LVM_SETCOLUMNW, wParam, reinterpret_cast<LPARAM>(&set), handled);
    }
    case LVM_GETCOLUMNORDERARRAY: return SendMessageW(header, HDM_GETORDERARRAY, wParam, lParam);
    case LVM_SETCOLUMNORDERARRAY: {
      LRESULT ok = SendMessageW(header, HDM_SETORDERARRAY, wParam, lParam);
      Invalidate();
      return ok;
    }
  }
  handled = false;
  return 0;
}

LRESULT ListView::ItemMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  int index = static_cast<int>(wParam);
  switch (message) {
    case LVM_INSERTITEMW: return lParam ? Insert(*reinterpret_cast<const LVITEMW*>(lParam)) : -1;
    case LVM_DELETEITEM: return Delete(index) ? TRUE : FALSE;
    case LVM_DELETEALLITEMS: return DeleteAll() ? TRUE : FALSE;
    case LVM_GETITEMCOUNT: return Count();
    case LVM_SETITEMCOUNT: return TRUE;
    case LVM_GETITEMW: return lParam && GetItem(*reinterpret_cast<LVITEMW*>(lParam)) ? TRUE : FALSE;
    case LVM_SETITEMW: {
      auto* in = reinterpret_cast<const LVITEMW*>(lParam);
      if (in == nullptr || !Valid(in->iItem)) return FALSE;
      if (in->iSubItem > 0) {
        if (in->mask & LVIF_TEXT) SetText(in->iItem, in->iSubItem, in->pszText);
        if (in->mask & LVIF_IMAGE) {
          auto& subImages = items[static_cast<size_t>(in->iItem)].images;
          if (subImages.size() <= static_cast<size_t>(in->iSubItem))
            subImages.resize(static_cast<size_t>(in->iSubItem) + 1, I_IMAGENONE);
          subImages[static_cast<size_t>(in->iSubItem)] = in->iImage;
          Invalidate();
        }
        return TRUE;
      }
      LVITEMW change = *in;
      if (change.mask & LVIF_STATE) {
        // The state goes through SetState, which keeps single selection.
        SetState(in->iItem, in->state, in->stateMask);
        change.mask &= ~static_cast<UINT>(LVIF_STATE);
      }
      if (change.mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT)) Change(in->iItem, change);
      return TRUE;
    }
    case LVM_SETITEMTEXTW: {
      auto* in = reinterpret_cast<const LVITEMW*>(lParam);
      return in != nullptr && SetText(index, in->iSubItem, in->pszText) ? TRUE : FALSE;
    }
    case LVM_GETITEMTEXTW: {
      auto* out = reinterpret_cast<LVITEMW*>(lParam);
      if (out == nullptr || !Valid(index)) return 0;
      return CopyText(TextOf(index, out->iSubItem), out->pszText, out->cchTextMax);
    }
    case LVM_SETITEMSTATE: {
      auto* in = reinterpret_cast<const LVITEMW*>(lParam);
      if (in == nullptr || (index != -1 && !Valid(index))) return FALSE;
      SetState(index, in->state, in->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      return Valid(index) ? static_cast<LRESULT>(items[wParam].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETNEXTITEM: return NextItem(index, LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(items.begin(), items.end(),
                           [](const ListViewItem& i) { return (i.state & LVIS_SELECTED) != 0; });
    case LVM_GETSELECTIONMARK: return mark;
    case LVM_SETSELECTIONMARK: {
      int old = mark;
      mark = static_cast<int>(lParam);
      return old;
    }
    case LVM_FINDITEMW: return lParam ? FindItem(index, *reinterpret_cast<const LVFINDINFOW*>(lParam)) : -1;
    case LVM_SORTITEMS: return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), false);
    case LVM_SORTITEMSEX: return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), true);
    case LVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr || !Valid(index)) return FALSE;
      *r = ItemRect(index, r->left);
      return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr || !Valid(index)) return FALSE;
      *r = SubItemRect(index, r->top, r->left);
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
      if (lParam == 0) return -1;
      return HitTest(*reinterpret_cast<LVHITTESTINFO*>(lParam), message == LVM_SUBITEMHITTEST);
    case LVM_ENSUREVISIBLE: return EnsureVisible(index, LOWORD(lParam) != 0) ? TRUE : FALSE;
    case LVM_SCROLL: {
      NMLVSCROLL nm{};
      nm.dx = static_cast<int>(wParam);
      nm.dy = static_cast<int>(lParam);
      ControlBase::Notify(LVN_BEGINSCROLL, nm.hdr);
      int rows = Report() ? static_cast<int>(lParam) / RowHeight() : static_cast<int>(lParam);
      ScrollTo(top + rows, scrollX + static_cast<int>(wParam));
      ControlBase::Notify(LVN_ENDSCROLL, nm.hdr);
      return TRUE;
    }
    case LVM_GETTOPINDEX: return Report() || View() == LVS_LIST ? top : 0;
    case LVM_GETCOUNTPERPAGE: return Report() ? RowsPerPage() : Count();
    case LVM_GETITEMPOSITION: {
      auto* p = reinterpret_cast<POINT*>(lParam);
      if (p == nullptr || !Valid(index)) return FALSE;
      RECT r = ItemRect(index, LVIR_BOUNDS);
      *p = POINT{r.left, r.top};
      return TRUE;
    }
    case LVM_SETITEMPOSITION:
    case LVM_ARRANGE:
    case LVM_UPDATE:
    case LVM_REDRAWITEMS: Invalidate(); return TRUE;
    case LVM_EDITLABELW: return reinterpret_cast<LRESULT>(EditLabel(index));
    case LVM_CANCELEDITLABEL: EndEdit(false); return 0;
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(edit);
  }
  handled = false;
  return 0;
}

LRESULT ListView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  bool handled = false;
  LRESULT result = ItemMessage(message, wParam, lParam, handled);
  if (!handled) result = ColumnMessage(message, wParam, lParam, handled);
  if (handled) return result;
  if (HandleScrollBarFrame(self, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CREATE: {
      if (Style() & LVS_OWNERDATA) return -1;
      DWORD headerStyle = WS_CHILD | HDS_HORZ | HDS_FULLDRAG | ((Style() & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS);
      header = CreateWindowExW(0, WC_HEADERW, L"", headerStyle, 0, 0, 0, 0, self, nullptr, nullptr, nullptr);
      LayoutHeader();
      UpdateScrollBars();
      return 0;
    }
    case WM_DESTROY:
      EndEdit(false);
      DeleteAll();
      DestroyOwnedImageLists();
      return 0;
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      if (header != nullptr) SendMessageW(header, WM_SETFONT, wParam, 0);
      LayoutHeader();
      UpdateScrollBars();
      if (LOWORD(lParam)) Invalidate();
      return 0;
    case WM_STYLECHANGED:
    case WM_SIZE:
      LayoutHeader();
      UpdateScrollBars();
      ScrollTo(top, scrollX);
      Invalidate();
      return 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = exStyle;
      DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
      exStyle = (exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      if ((exStyle & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
        for (auto& item : items)
          if (!(item.state & LVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(1);
      UpdateScrollBars();
      Invalidate();
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return exStyle;
    case LVM_SETIMAGELIST: {
      if (wParam > LVSIL_STATE) return 0;
      HIMAGELIST old = images[wParam];
      images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
      UpdateScrollBars();
      Invalidate();
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST: return wParam <= LVSIL_STATE ? reinterpret_cast<LRESULT>(images[wParam]) : 0;
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(header);
    case LVM_SETBKCOLOR:
      background = static_cast<COLORREF>(lParam);
      Invalidate();
      return TRUE;
    case LVM_GETBKCOLOR: return background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : background;
    case LVM_SETTEXTCOLOR:
      textColor = static_cast<COLORREF>(lParam);
      Invalidate();
      return TRUE;
    case LVM_GETTEXTCOLOR: return textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : textColor;
    case LVM_SETTEXTBKCOLOR:
      textBackground = static_cast<COLORREF>(lParam);
      Invalidate();
      return TRUE;
    case LVM_GETTEXTBKCOLOR: return textBackground == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : textBackground;
    case LVM_GETSTRINGWIDTHW: return lParam ? TextSize(Font(), reinterpret_cast<const wchar_t*>(lParam)).cx : 0;
    case LVM_SETCALLBACKMASK: callbackMask = static_cast<UINT>(wParam); return TRUE;
    case LVM_GETCALLBACKMASK: return callbackMask;
    case LVM_GETVIEWRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r == nullptr) return FALSE;
      *r = RECT{0, 0, TotalWidth(), HeaderHeight() + Count() * RowHeight()};
      return TRUE;
    }
    case LVM_GETORIGIN: {
      auto* p = reinterpret_cast<POINT*>(lParam);
      if (p != nullptr) *p = POINT{scrollX, top * RowHeight()};
      return TRUE;
    }

    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMHDR*>(lParam);
      if (nm != nullptr && nm->hwndFrom == header) return OnHeaderNotify(nm);
      break;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: CommonFocus(*this, focused, message == WM_SETFOCUS); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                   message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK,
                   message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: OnButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_RBUTTONUP); return 0;
    case WM_TIMER:
      if (wParam == 1) {
        KillTimer(self, 1);
        int candidate = m_editCandidate;
        m_editCandidate = -1;
        if (Valid(candidate)) EditLabel(candidate);
      }
      return 0;
    case WM_KEYDOWN: OnKey(static_cast<int>(wParam)); return 0;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: OnScroll(message == WM_VSCROLL, LOWORD(wParam), static_cast<short>(HIWORD(wParam))); return 0;
    case WM_MOUSEWHEEL: {
      NMLVSCROLL nm{};
      int rows = -3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      nm.dy = rows * RowHeight();
      ControlBase::Notify(LVN_BEGINSCROLL, nm.hdr);
      ScrollTo(top + rows, scrollX);
      ControlBase::Notify(LVN_ENDSCROLL, nm.hdr);
      return 0;
    }
    case WM_ENABLE: Invalidate(); return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterListView() { RegisterControlClass(WC_LISTVIEWW, ControlProc<ListView>); }

}  // namespace vx::win32::controls
