#pragma once
// The MFC module state: which module is the instance and which one resources
// load from. Each thread has its own state, since a thread switches the
// resource module for itself (AfxSetResourceHandle, AFX_MANAGE_STATE); a new
// thread starts with the executable for both.
#include "win32/types.h"

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
};

// The state in force on the calling thread.
AFX_MODULE_STATE* AfxGetModuleState();
// The calling thread's own state (the one AFX_MANAGE_STATE normally names).
AFX_MODULE_STATE* AfxGetStaticModuleState();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
HINSTANCE AfxGetInstanceHandle();

// Puts a module state in force on this thread for a scope.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* m_previous;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 vxManageStateScope_(p)

namespace vx::mfc {

// Gives the calling thread a fresh state (the executable for both handles).
void ResetModuleState();

}  // namespace vx::mfc
