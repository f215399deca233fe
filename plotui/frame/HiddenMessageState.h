#pragma once
// The hidden states of confirmations that the user turned off, one DWORD per
// confirmation below the profile's "Dialogs\Options" key: 1 do not show
// again, 0 show. Names in use: "ConfirmationPlotScale", "PublishDSDConflict",
// "PublishSaveSheet".

// `state` becomes 1 or 0; a missing value, or one of 2 and above, reads as 0.
void ReadHiddenMessageState(const wchar_t* name, int* state);
// Stores 1 for any non-zero state, else 0.
void WriteHiddenMessageState(const wchar_t* name, int state);
