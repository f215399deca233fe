/*
 * Keeps dialog state in one process-wide map from window handle to state, guarded by a single
 * mutex. Readers get a copy and writers change the entry under the lock, so no reference leaves
 * the table. The creation slot is separate: it is per thread and needs no lock.
 */
#include "dialog_state.h"

#include <map>
#include <mutex>

#include "win32/window.h"

namespace vx::win32::detail {
namespace {

struct Table {
  std::mutex mutex;
  std::map<HWND, DialogState> states;
};

Table& States() {
  static Table table;
  return table;
}

}  // namespace

void CreateDialogState(HWND dialog, const DialogState& state) {
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Windows removed by a reset never saw WM_NCDESTROY.
  for (auto it = t.states.begin(); it != t.states.end();) it = IsWindow(it->first) ? std::next(it) : t.states.erase(it);
  t.states[dialog] = state;
}

void DeleteDialogState(HWND dialog) {
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.states.erase(dialog);
}

std::optional<DialogState> GetDialogState(HWND dialog) {
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  const auto it = t.states.find(dialog);
  if (it == t.states.end()) return std::nullopt;
  return it->second;
}

// The change runs with the mutex held, and the mutex is not recursive. It must therefore not call
// back into this table, directly or by sending a message to a dialog.
bool UpdateDialogStateImpl(HWND dialog, void (*change)(DialogState&, void*), void* context) {
  Table& t = States();
  std::lock_guard<std::mutex> lock(t.mutex);
  const auto it = t.states.find(dialog);
  if (it == t.states.end()) return false;
  change(it->second, context);
  return true;
}

DialogCreation*& CurrentDialogCreation() {
  thread_local DialogCreation* creation = nullptr;
  return creation;
}

}  // namespace vx::win32::detail
