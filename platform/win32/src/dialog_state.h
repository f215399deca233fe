#pragma once
// What the dialog manager keeps for each dialog window, from WM_NCCREATE to
// WM_NCDESTROY. Kept beside the window rather than in its words so that a
// window destroyed by a reset leaves nothing unreachable behind.
#include <optional>

#include "win32/dialog.h"

namespace vx::win32::detail {

struct DialogState {
  HFONT font = nullptr;       // what WM_GETFONT answers
  HFONT ownedFont = nullptr;  // made from the template; deleted with the dialog
  SIZE baseUnits{0, 0};
  WORD defaultId = 0;
  bool hasDefaultId = false;
  HWND focus = nullptr;        // given back on activation
  bool selectFocusText = false;  // the initial focus is an edit whose text is selected
  bool ended = false;
  INT_PTR result = 0;
};

// What the creating code hands DefDlgProcW at WM_NCCREATE.
struct DialogCreation {
  DLGPROC procedure = nullptr;
  HFONT ownedFont = nullptr;
  SIZE baseUnits{0, 0};
};

void CreateDialogState(HWND dialog, const DialogState& state);
void DeleteDialogState(HWND dialog);
// A copy of the state; nothing for a window that is not a dialog.
std::optional<DialogState> GetDialogState(HWND dialog);
// Changes the state under the lock; false when there is none.
template <typename F>
bool UpdateDialogState(HWND dialog, F&& change);
bool UpdateDialogStateImpl(HWND dialog, void (*change)(DialogState&, void*), void* context);

template <typename F>
bool UpdateDialogState(HWND dialog, F&& change) {
  return UpdateDialogStateImpl(
      dialog, [](DialogState& state, void* context) { (*static_cast<F*>(context))(state); }, &change);
}

// MulDiv(value, units, per): dialog units to pixels, rounded half away
// from zero.
inline LONG DialogUnitsToPixels(LONG value, LONG units, LONG per) {
  const long long scaled = static_cast<long long>(value) * units;
  return static_cast<LONG>(scaled >= 0 ? (scaled + per / 2) / per : -((-scaled + per / 2) / per));
}

// The creation the calling thread is making (null when none).
DialogCreation*& CurrentDialogCreation();

}  // namespace vx::win32::detail
