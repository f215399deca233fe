#pragma once
// The host's main frame window. There are no windows yet: vxedGetMivoFrame
// returns null, and callers treat that as "no owner window" (dialogs open
// without a parent, SetOwnerWindow does nothing).
class CWnd;

CWnd* vxedGetMivoFrame();
