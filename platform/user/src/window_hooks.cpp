/*
 * Routes dialogs, message boxes, file dialogs and pop-up menus from the windowing layers to the
 * current User. ConnectWindowHooks registers the functions; when called, they build a question
 * from the native arguments, pass it on and return the answer in the form the layer wants. Current
 * is looked up at each call, so a change of user takes effect at the next question.
 */
#include "user/window_hooks.h"

#include "mfc/dialog.h"
#include "mfc/file_dialog.h"
#include "mfc/user_hooks.h"
#include "user/user.h"
#include "win32/controls/menu.h"
#include "win32/message_box.h"

namespace vx::user {

namespace {

INT_PTR RunModalDialog(HWND dialog) { return Current().runDialog(DialogQuestionFor(dialog)); }

int AskMessageBox(HWND, const std::wstring& text, const std::wstring& caption, UINT type) {
  MessageBoxQuestion question;
  question.caption = caption;
  question.text = text;
  question.flags = type;
  return Current().answerMessageBox(question);
}

vx::mfc::FileDialogAnswer AskFile(HWND, const vx::mfc::FileDialogRequest& request) {
  FileDialogQuestion question;
  question.save = !request.open;
  // The captions the system dialog shows when the program gives none.
  question.caption = !request.title.empty() ? request.title : request.open ? L"Open" : L"Save As";
  question.initialName = request.initialName;
  question.initialFolder = request.initialFolder;
  for (const auto& filter : request.filters) question.filters.push_back({filter.description, filter.patterns});
  question.multiSelect = (request.flags & OFN_ALLOWMULTISELECT) != 0;
  const FileDialogAnswer answer = Current().answerFileDialog(question);
  // The two layers have answer types of the same name, so the fields are copied across one by one.
  vx::mfc::FileDialogAnswer chosen;
  chosen.cancelled = answer.cancelled;
  chosen.paths = answer.paths;
  return chosen;
}

// The menu as the person sees it: its commands in order, mnemonics removed.
MenuQuestion MenuQuestionFor(HMENU menu) {
  MenuQuestion question;
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    const UINT id = GetMenuItemID(menu, position);
    // GetMenuItemID gives -1 for an item that opens a submenu, and separators normally have id 0,
    // so neither is offered as a choice.
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    MenuChoice item;
    item.id = id;
    // A single ampersand marks a mnemonic and is dropped, while a double one stands for the
    // character itself: "&Save && Exit" becomes "Save & Exit".
    for (const wchar_t* c = text; *c; ++c)
      if (*c != L'&' || c[1] == L'&') item.text += *c == L'&' ? *++c : *c;
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    item.enabled = !(state & (MF_GRAYED | MF_DISABLED));
    item.checked = (state & MF_CHECKED) != 0;
    question.items.push_back(std::move(item));
  }
  return question;
}

UINT AskMenu(HMENU menu, POINT) { return Current().answerMenu(MenuQuestionFor(menu)); }

}  // namespace

void ConnectWindowHooks() {
  vx::win32::SetPopupMenuChooser(&AskMenu);
  vx::mfc::SetModalRunner(&RunModalDialog);
  vx::mfc::SetMessageBoxHook(&AskMessageBox);
  // The same function serves both layers, so a message box reaches the user alike from either.
  vx::win32::SetMessageBoxHook(&AskMessageBox);
  vx::mfc::SetFileDialogHook(&AskFile);
}

DialogQuestion DialogQuestionFor(HWND dialog) {
  DialogQuestion question;
  question.window = dialog;
  wchar_t caption[512] = {};
  GetWindowTextW(dialog, caption, 512);
  question.caption = caption;
  CWnd* object = CWnd::FromHandlePermanent(dialog);
  // Without a permanent CWnd for the handle, only the window and its caption are known.
  if (!object) return question;
  question.className = object->GetRuntimeClass()->m_lpszClassName;
  // Only a template given by number has an id: the pointer then holds the number itself and must
  // not be read as a string. Otherwise templateId keeps its default.
  if (auto* made = DYNAMIC_DOWNCAST(CDialog, object); made && made->m_lpszTemplateName &&
                                                      IS_INTRESOURCE(made->m_lpszTemplateName))
    question.templateId = static_cast<int>(reinterpret_cast<ULONG_PTR>(made->m_lpszTemplateName));
  return question;
}

}  // namespace vx::user
