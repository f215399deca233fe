#pragma once
// The pieces of the registry path below which the host's own dialogs keep
// their state: "<profile file>\<profile root>\<registry root>\Dialogs\<dialog>".
#include <string>

#include "sdk/OdString.h"

// The key that holds the profiles ("Software\Mivo\Profiles").
OdString vxutProfileFileName();
// The current profile's name; empty without one.
OdString vxutProfileRootName();

namespace vx::host {

// The key (below HKEY_CURRENT_USER) where the host's file dialog keeps the
// folder it last used, as the value "InitialDirectory".
std::wstring FileDialogStateKey();

}  // namespace vx::host
