// Editing a list view item's label in place.
#include "listview.h"
#include "win32/controls/edit.h"

namespace vx::win32::controls {

constexpr const wchar_t* kLabelEditProc = L"VxLabelEditProc";

// The edit ends on Enter (taken), Esc (cancelled) and losing the focus
// (taken); it wants every key so that a dialog does not take Enter or Esc.
LRESULT CALLBACK LabelEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto original = reinterpret_cast<WNDPROC>(GetPropW(window, kLabelEditProc));
  auto* view = StateOf<ListView>(GetParent(window));
  auto callOriginal = [&] {
    return original != nullptr ? CallWindowProcW(original, window, message, wParam, lParam) : 0;
  };
  switch (message) {
    case WM_GETDLGCODE: return callOriginal() | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (view != nullptr && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        view->EndEdit(wParam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
      break;
    case WM_KILLFOCUS: {
      LRESULT result = callOriginal();
      if (auto* still = StateOf<ListView>(GetParent(window))) still->EndEdit(true);
      return result;
    }
    case WM_NCDESTROY:
      RemovePropW(window, kLabelEditProc);
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      break;
  }
  return callOriginal();
}

HWND ListView::EditLabel(int index) {
  if (index == -1 || edit != nullptr) EndEdit(false);
  if (!Valid(index)) return nullptr;
  HWND self = Window();
  if (GetFocus() != self) SetFocus(self);
  EnsureVisible(index, false);
  std::wstring text = TextOf(index, 0);
  NMLVDISPINFOW info{};
  info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
  info.item.iItem = index;
  info.item.pszText = text.data();
  info.item.cchTextMax = static_cast<int>(text.size()) + 1;
  info.item.lParam = items[static_cast<size_t>(index)].param;
  info.item.state = items[static_cast<size_t>(index)].state;
  if (ControlBase::Notify(LVN_BEGINLABELEDITW, info.hdr) || Gone() || !Valid(index)) return nullptr;
  RECT label = ItemRect(index, LVIR_LABEL);
  edit = CreateWindowExW(0, WC_EDITW, text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, label.left,
                         label.top, std::max<LONG>(label.right - label.left, 40), label.bottom - label.top, self,
                         nullptr, nullptr, nullptr);
  if (edit == nullptr) return nullptr;
  editItem = index;
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(FontSet()), FALSE);
  SetPropW(edit, kLabelEditProc,
           reinterpret_cast<HANDLE>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelEditProc))));
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SetFocus(edit);
  return edit;
}

void ListView::EndEdit(bool accept) {
  if (edit == nullptr || m_ending) return;
  m_ending = true;
  HWND box = edit;
  int index = editItem;
  std::wstring text = WindowText(box);
  NMLVDISPINFOW info{};
  info.item.mask = LVIF_TEXT;
  info.item.iItem = index;
  info.item.pszText = accept ? text.data() : nullptr;
  info.item.cchTextMax = static_cast<int>(text.size()) + 1;
  if (Valid(index)) info.item.lParam = items[static_cast<size_t>(index)].param;
  // TRUE from the parent takes the new text.
  LRESULT take = ControlBase::Notify(LVN_ENDLABELEDITW, info.hdr);
  if (Gone()) return;
  edit = nullptr;
  editItem = -1;
  bool hadFocus = GetFocus() == box;
  if (accept && take && Valid(index)) SetText(index, 0, text.c_str());
  DestroyWindow(box);
  if (hadFocus) SetFocus(Window());
  m_ending = false;
  Invalidate();
}

}  // namespace vx::win32::controls
