#include "host/frame.h"

CWnd* vxedGetMivoFrame() { return nullptr; }
