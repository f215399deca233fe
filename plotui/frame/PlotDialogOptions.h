#pragma once
// The Plot dialog's three options: plot in the background (bit value 1 of the
// system variable BACKGROUNDPLOT), plot stamp on ("stampmarkPrint") and save
// changes to the layout ("SaveLayoutPrint"), the last two as "True"/"False"
// below the profile's "Dialogs\Plot" key.
#include "frame/EdRegistry.h"

// Opens (creates) "Dialogs\Plot". When the profile opens but the key cannot
// be made, the user is told; without a profile it fails silently.
bool OpenPlotDialogKey(CVxEdRegistry& key);

// Defaults: stamp off, save to layout on. False, outputs untouched, when the
// key does not open. Null outputs are skipped.
bool LoadPlotDialogOptions(bool* background, bool* stamp, bool* saveToLayout);
// Changes only bit value 1 of BACKGROUNDPLOT; false when the key does not open.
bool SavePlotDialogOptions(bool background, bool stamp, bool saveToLayout);
