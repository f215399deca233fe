// CCmdTarget: the map chain walk for commands, notifications and messages.
#include "mfc/message_map.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  // The root of each chain: a lone end marker and no base map function, which is what stops both
  // walks below.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The message travels in the high word and the code in the low one: 0x004E0005 is WM_NOTIFY
  // (0x4E) with code 5, while a plain 0 has no message and becomes WM_COMMAND.
  UINT message = HIWORD(static_cast<UINT>(nCode));
  const UINT code = LOWORD(static_cast<UINT>(nCode));
  // An update request (-1) is a command code of its own, not a message.
  if (message == 0 || static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI) message = WM_COMMAND;
  const bool notify = message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_NOTIFY;
  LRESULT ignored = 0;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
      if (e->nSig != AfxSig_command && e->nSig != AfxSig_notify) continue;
      if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID) continue;
      // A caller passing pHandlerInfo only learns who would handle the command; the handler is not
      // run.
      if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
      }
      AFX_MSGARGS args;
      args.message = message;
      args.id = nID;
      if (notify) {
        const auto* data = static_cast<AFX_NOTIFY*>(pExtra);
        args.notify = data ? data->pNMHDR : nullptr;
        // Handlers can write a result even when the sender gave no place for one.
        args.result = data && data->pResult ? data->pResult : &ignored;
      } else if (code == LOWORD(CN_UPDATE_COMMAND_UI)) {
        args.cmdUI = static_cast<CCmdUI*>(pExtra);
      }
      e->pfn(this, args);
      // A handler that leaves args.handled false passes the command on to later entries and then
      // to the base maps.
      if (args.handled) return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, UINT signature) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
      bool match;
      // A registered message has a number known only at run time, so the entry points to the
      // variable holding it. Zero there means not registered yet and matches nothing.
      if (e->pnRegistered) {
        const bool kind = signature == AfxSig_thread ? e->nSig == AfxSig_thread : e->nSig == AfxSig_registered;
        match = kind && *e->pnRegistered != 0 && *e->pnRegistered == message;
      } else {
        match = e->nSig == signature && e->nMessage == message;
      }
      if (!match) continue;
      AFX_MSGARGS args;
      args.message = message;
      args.wParam = wParam;
      args.lParam = lParam;
      // The first match ends the search, so a derived class's entry hides those of its bases.
      result = e->pfn(this, args);
      return TRUE;
    }
  }
  return FALSE;
}
