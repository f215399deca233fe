#pragma once
// Message maps and command routing.
//
// A class with DECLARE_MESSAGE_MAP() lists its handlers between
// BEGIN_MESSAGE_MAP(theClass, baseClass) and END_MESSAGE_MAP(); a message
// is looked up in the class's own map first, then in its base class's, and
// so on up to CCmdTarget, so a derived map's entry wins and the base's runs
// for what the derived map lacks. Handlers are member functions of the
// class (or of a base), with the signatures MFC documents; the entries that
// take a handler name take it as a pointer to member (&CMyDialog::OnApply).
// The _EX forms return BOOL: FALSE lets the search go on to later entries
// and base maps.
#include "mfc/runtime_class.h"
#include "win32/geometry.h"
#include "win32/handles.h"
#include "win32/messages.h"

class CCmdTarget;
class CCmdUI;

// Command codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// Reflected messages come back to the control with this added.
#define WM_REFLECT_BASE 0xBC00
// The one message number reflected WM_CTLCOLOR* messages are found under.
#define WM_CTLCOLOR 0x0019

// What a handler thunk is given.
struct AFX_MSGARGS {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT id = 0;                // command, control or notification id
  NMHDR* notify = nullptr;    // WM_NOTIFY
  LRESULT* result = nullptr;  // WM_NOTIFY result
  CCmdUI* cmdUI = nullptr;    // update handlers
  BOOL handled = TRUE;        // what an _EX handler answered
};

typedef LRESULT (*AFX_MSGTHUNK)(CCmdTarget* target, AFX_MSGARGS& args);

enum AfxSig : UINT {
  AfxSig_end = 0,
  AfxSig_message,     // a window message, or a reflected one
  AfxSig_registered,  // a registered message (pnRegistered)
  AfxSig_command,     // WM_COMMAND with a code and id range
  AfxSig_notify,      // WM_NOTIFY with a code and id range
  AfxSig_thread,      // a thread message
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;    // low word of the notification code
  UINT nID;      // first id
  UINT nLastID;  // last id
  UINT nSig;
  const UINT* pnRegistered;
  AFX_MSGTHUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// WM_NOTIFY routing data (the pExtra of OnCmdMsg for notifications).
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when asked only whether there is a handler.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  const AFX_MSGMAP_ENTRY* pEntry;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;

  // Routes a command (nCode CN_COMMAND or a control notification code), an
  // update request (CN_UPDATE_COMMAND_UI, pExtra a CCmdUI*) or a
  // notification (nCode MAKELONG(code, WM_NOTIFY), pExtra an AFX_NOTIFY*)
  // through the map. A reflected command or notification has
  // WM_REFLECT_BASE + WM_COMMAND / WM_NOTIFY in the high word. With
  // handlerInfo, only says whether a handler exists.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // Runs the first matching entry of the map chain for a message (a window,
  // registered or thread message, or a reflected one); FALSE when none.
  BOOL DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, UINT signature = AfxSig_message);

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The state of a command's user interface: its control (m_pOther) or menu
// item (m_pMenu, m_nIndex), which an ON_UPDATE_COMMAND_UI handler changes.
class CMenu;
class CWnd;
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  CWnd* m_pOther = nullptr;
  BOOL m_bEnableChanged = FALSE;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  virtual void SetText(LPCWSTR text);
  // Asks the target's map; with disableIfNoHandler an id without command
  // handler is disabled. TRUE when an update handler ran.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                  \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }             \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                                      \
    typedef theClass ThisClass [[maybe_unused]];                                                \
    typedef baseClass TheBaseClass;                                                             \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                            \
  {0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};                                       \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                \
  }

// A thunk: `body` runs with `self` (the object as ThisClass) and `args`.
#define VX_MSG_THUNK(body)                                               \
  [](CCmdTarget* vxTarget, AFX_MSGARGS& args) -> LRESULT {               \
    ThisClass* self = static_cast<ThisClass*>(vxTarget);                 \
    (void)self;                                                          \
    (void)args;                                                          \
    body                                                                 \
  }
#define VX_MSG_ENTRY(message, body) {message, 0, 0, 0, AfxSig_message, nullptr, VX_MSG_THUNK(body)},

// Commands and control notifications.
#define ON_COMMAND(id_, memberFxn)                                                                 \
  {WM_COMMAND, CN_COMMAND, (WORD)(id_), (WORD)(id_), AfxSig_command, nullptr,                      \
   VX_MSG_THUNK((self->*(memberFxn))(); return 0;)},
#define ON_COMMAND_EX(id_, memberFxn)                                                              \
  {WM_COMMAND, CN_COMMAND, (WORD)(id_), (WORD)(id_), AfxSig_command, nullptr,                      \
   VX_MSG_THUNK(args.handled = (self->*(memberFxn))(args.id); return 0;)},
#define ON_COMMAND_RANGE(id_, idLast_, memberFxn)                                                   \
  {WM_COMMAND, CN_COMMAND, (WORD)(id_), (WORD)(idLast_), AfxSig_command, nullptr,                  \
   VX_MSG_THUNK((self->*(memberFxn))(args.id); return 0;)},
#define ON_UPDATE_COMMAND_UI(id_, memberFxn)                                                       \
  {WM_COMMAND, (WORD)CN_UPDATE_COMMAND_UI, (WORD)(id_), (WORD)(id_), AfxSig_command, nullptr,      \
   VX_MSG_THUNK((self->*(memberFxn))(args.cmdUI); return 0;)},
#define ON_CONTROL(code, id_, memberFxn)                                                           \
  {WM_COMMAND, (WORD)(code), (WORD)(id_), (WORD)(id_), AfxSig_command, nullptr,                    \
   VX_MSG_THUNK((self->*(memberFxn))(); return 0;)},
#define ON_CONTROL_RANGE(code, id_, idLast_, memberFxn)                                             \
  {WM_COMMAND, (WORD)(code), (WORD)(id_), (WORD)(idLast_), AfxSig_command, nullptr,                \
   VX_MSG_THUNK((self->*(memberFxn))(args.id); return 0;)},

#define ON_BN_CLICKED(id_, memberFxn) ON_CONTROL(BN_CLICKED, id_, memberFxn)
#define ON_BN_DOUBLECLICKED(id_, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id_, memberFxn)
#define ON_BN_SETFOCUS(id_, memberFxn) ON_CONTROL(BN_SETFOCUS, id_, memberFxn)
#define ON_BN_KILLFOCUS(id_, memberFxn) ON_CONTROL(BN_KILLFOCUS, id_, memberFxn)
#define ON_EN_CHANGE(id_, memberFxn) ON_CONTROL(EN_CHANGE, id_, memberFxn)
#define ON_EN_UPDATE(id_, memberFxn) ON_CONTROL(EN_UPDATE, id_, memberFxn)
#define ON_EN_KILLFOCUS(id_, memberFxn) ON_CONTROL(EN_KILLFOCUS, id_, memberFxn)
#define ON_EN_SETFOCUS(id_, memberFxn) ON_CONTROL(EN_SETFOCUS, id_, memberFxn)
#define ON_EN_MAXTEXT(id_, memberFxn) ON_CONTROL(EN_MAXTEXT, id_, memberFxn)
#define ON_CBN_SELCHANGE(id_, memberFxn) ON_CONTROL(CBN_SELCHANGE, id_, memberFxn)
#define ON_CBN_EDITCHANGE(id_, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id_, memberFxn)
#define ON_CBN_EDITUPDATE(id_, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id_, memberFxn)
#define ON_CBN_DROPDOWN(id_, memberFxn) ON_CONTROL(CBN_DROPDOWN, id_, memberFxn)
#define ON_CBN_CLOSEUP(id_, memberFxn) ON_CONTROL(CBN_CLOSEUP, id_, memberFxn)
#define ON_CBN_KILLFOCUS(id_, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id_, memberFxn)
#define ON_CBN_SETFOCUS(id_, memberFxn) ON_CONTROL(CBN_SETFOCUS, id_, memberFxn)
#define ON_CBN_SELENDOK(id_, memberFxn) ON_CONTROL(CBN_SELENDOK, id_, memberFxn)
#define ON_CBN_SELENDCANCEL(id_, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id_, memberFxn)
#define ON_LBN_SELCHANGE(id_, memberFxn) ON_CONTROL(LBN_SELCHANGE, id_, memberFxn)
#define ON_LBN_DBLCLK(id_, memberFxn) ON_CONTROL(LBN_DBLCLK, id_, memberFxn)
#define ON_LBN_KILLFOCUS(id_, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id_, memberFxn)
#define ON_LBN_SETFOCUS(id_, memberFxn) ON_CONTROL(LBN_SETFOCUS, id_, memberFxn)
#define ON_STN_CLICKED(id_, memberFxn) ON_CONTROL(STN_CLICKED, id_, memberFxn)
#define ON_STN_DBLCLK(id_, memberFxn) ON_CONTROL(STN_DBLCLK, id_, memberFxn)

// WM_NOTIFY.
#define ON_NOTIFY(code, id_, memberFxn)                                                            \
  {WM_NOTIFY, (WORD)(int)(code), (WORD)(id_), (WORD)(id_), AfxSig_notify, nullptr,                 \
   VX_MSG_THUNK((self->*(memberFxn))(args.notify, args.result); return 0;)},
#define ON_NOTIFY_RANGE(code, id_, idLast_, memberFxn)                                              \
  {WM_NOTIFY, (WORD)(int)(code), (WORD)(id_), (WORD)(idLast_), AfxSig_notify, nullptr,             \
   VX_MSG_THUNK((self->*(memberFxn))(args.id, args.notify, args.result); return 0;)},
#define ON_NOTIFY_EX(code, id_, memberFxn)                                                         \
  {WM_NOTIFY, (WORD)(int)(code), (WORD)(id_), (WORD)(id_), AfxSig_notify, nullptr,                 \
   VX_MSG_THUNK(args.handled = (self->*(memberFxn))(args.id, args.notify, args.result); return 0;)},
#define ON_NOTIFY_EX_RANGE(code, id_, idLast_, memberFxn)                                           \
  {WM_NOTIFY, (WORD)(int)(code), (WORD)(id_), (WORD)(idLast_), AfxSig_notify, nullptr,             \
   VX_MSG_THUNK(args.handled = (self->*(memberFxn))(args.id, args.notify, args.result); return 0;)},

// Reflected to the control that sent them.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                       \
  {WM_REFLECT_BASE + WM_COMMAND, (WORD)(code), 0, 0, AfxSig_command, nullptr,                    \
   VX_MSG_THUNK((self->*(memberFxn))(); return 0;)},
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                    \
  {WM_REFLECT_BASE + WM_COMMAND, (WORD)(code), 0, 0, AfxSig_command, nullptr,                    \
   VX_MSG_THUNK(args.handled = (self->*(memberFxn))(); return 0;)},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                        \
  {WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, AfxSig_notify, nullptr,                 \
   VX_MSG_THUNK((self->*(memberFxn))(args.notify, args.result); return 0;)},
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                     \
  {WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, AfxSig_notify, nullptr,                 \
   VX_MSG_THUNK(args.handled = (self->*(memberFxn))(args.notify, args.result); return 0;)},
#define ON_WM_CTLCOLOR_REFLECT()                                                                  \
  VX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR,                                                     \
               return reinterpret_cast<LRESULT>(self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(args.wParam)), \
                                                               static_cast<UINT>(args.lParam)));)
#define ON_WM_DRAWITEM_REFLECT() \
  VX_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, self->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(args.lParam)); return TRUE;)
#define ON_WM_MEASUREITEM_REFLECT()                                                               \
  VX_MSG_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM,                                                  \
               self->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(args.lParam)); return TRUE;)
#define ON_WM_HSCROLL_REFLECT()                                                                   \
  VX_MSG_ENTRY(WM_REFLECT_BASE + WM_HSCROLL,                                                      \
               self->HScroll(LOWORD(args.wParam), HIWORD(args.wParam)); return 0;)
#define ON_WM_VSCROLL_REFLECT()                                                                   \
  VX_MSG_ENTRY(WM_REFLECT_BASE + WM_VSCROLL,                                                      \
               self->VScroll(LOWORD(args.wParam), HIWORD(args.wParam)); return 0;)

// User and registered messages: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
  VX_MSG_ENTRY(message, return (self->*(memberFxn))(args.wParam, args.lParam);)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                        \
  {0xC000, 0, 0, 0, AfxSig_registered, &(nMessageVariable),                                      \
   VX_MSG_THUNK(return (self->*(memberFxn))(args.wParam, args.lParam);)},
// Thread messages of a CWinThread: void fn(WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn)                                                     \
  {message, 0, 0, 0, AfxSig_thread, nullptr,                                                     \
   VX_MSG_THUNK((self->*(memberFxn))(args.wParam, args.lParam); return 0;)},
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                 \
  {0xC000, 0, 0, 0, AfxSig_thread, &(nMessageVariable),                                          \
   VX_MSG_THUNK((self->*(memberFxn))(args.wParam, args.lParam); return 0;)},

#include "mfc/message_map_wm.h"
