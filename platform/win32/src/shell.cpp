/*
 * Answers ShellExecuteW without starting a program: the call is checked, recorded with its
 * outcome, and passed to a handler if it counts as opened. The recorded calls and the handler live
 * in one state object guarded by its mutex. A handler must be set before the call that it is to
 * hear of, and ResetShell drops both.
 */
#include "win32/shell.h"

#include <mutex>

#include "win32/crt.h"
#include "win32/paths.h"

namespace {

struct ShellState {
  std::mutex mutex;
  std::vector<vx::win32::ShellCall> calls;
  std::function<void(const vx::win32::ShellCall&)> handler;
};

ShellState& State() {
  static ShellState state;
  return state;
}

std::wstring Text(LPCWSTR text) { return text ? std::wstring(text) : std::wstring(); }

constexpr intptr_t kOpened = 42;

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT showCommand) {
  vx::win32::ShellCall call{Text(operation), Text(file), Text(parameters), Text(directory), showCommand, false};
  intptr_t result = kOpened;
  const bool knownVerb = !operation || _wcsicmp(operation, L"open") == 0 || _wcsicmp(operation, L"explore") == 0;
  // The verb is judged before the file, so an unknown verb on a missing file gives SE_ERR_NOASSOC.
  if (!knownVerb) result = SE_ERR_NOASSOC;
  else if (call.file.empty() || !PathFileExistsW(call.file.c_str())) result = SE_ERR_FNF;
  call.opened = result == kOpened;

  std::function<void(const vx::win32::ShellCall&)> handler;
  {
    ShellState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.calls.push_back(call);
    handler = state.handler;
  }
  // The handler runs from a copy after the lock is released; it can call ShellExecuteW or
  // ResetShell itself without blocking on the mutex.
  if (call.opened && handler) handler(call);
  return reinterpret_cast<HINSTANCE>(result);
}

namespace vx::win32 {

const std::vector<ShellCall>& ShellCalls() { return State().calls; }

void ResetShell() {
  ShellState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.calls.clear();
  state.handler = nullptr;
}

void SetShellOpenHandler(std::function<void(const ShellCall& call)> handler) {
  ShellState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.handler = std::move(handler);
}

}  // namespace vx::win32
