/*
 * Turns a confirmation's name into a value path and reads or writes its flag there, opening the
 * Dialogs key afresh on each call.
 */
#include "frame/HiddenMessageState.h"

#include "frame/EdRegistry.h"

namespace {

CString OptionsValuePath(const wchar_t* name) { return CString(L"Options\\") + name; }

}  // namespace

void ReadHiddenMessageState(const wchar_t* name, int* state) {
  if (!state) return;
  *state = 0;
  if (!name || !*name) return;
  CVxEdRegistry dialogs = CVxEdRegistry::OpenDialogsKey();
  // Without an open profile key this gives the fallback 0, so the confirmation shows.
  const DWORD stored = dialogs.ReadDword(OptionsValuePath(name), 0);
  *state = stored == 1 ? 1 : 0;
}

void WriteHiddenMessageState(const wchar_t* name, int state) {
  if (!name || !*name) return;
  CVxEdRegistry dialogs = CVxEdRegistry::OpenDialogsKey();
  dialogs.WriteDword(OptionsValuePath(name), state != 0 ? 1 : 0);
}
