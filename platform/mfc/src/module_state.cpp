/*
 * Keeps, for each thread, the module state that supplies the resource and instance handles. A
 * thread starts with its own state, both handles naming the executable; AFX_MAINTAIN_STATE2 puts
 * another in force and its destructor restores the previous one, so nested scopes must end in
 * reverse order.
 */
#include "mfc/module_state.h"

#include "win32/modules.h"

namespace {

AFX_MODULE_STATE FreshState() {
  const HMODULE executable = GetModuleHandleW(nullptr);
  return AFX_MODULE_STATE{executable, executable};
}

AFX_MODULE_STATE& OwnState() {
  thread_local AFX_MODULE_STATE state = FreshState();
  return state;
}

// The state AFX_MANAGE_STATE put in force, if any.
thread_local AFX_MODULE_STATE* t_current = nullptr;

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return t_current ? t_current : &OwnState(); }
AFX_MODULE_STATE* AfxGetStaticModuleState() { return &OwnState(); }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
// Writes to the state in force, which inside such a scope is not the thread's own.
void AfxSetResourceHandle(HINSTANCE resources) { AfxGetModuleState()->m_hCurrentResourceHandle = resources; }
HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : m_previous(t_current) {
  if (state) t_current = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { t_current = m_previous; }

namespace vx::mfc {

void ResetModuleState() {
  OwnState() = FreshState();
  t_current = nullptr;
}

}  // namespace vx::mfc
