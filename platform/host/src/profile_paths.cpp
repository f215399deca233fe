#include "host/profile_paths.h"

#include "host/profiles.h"
#include "host/registry_access.h"
#include "host/system.h"
#include "win32/registry.h"

OdString vxutProfileFileName() { return OdString(vx::host::kProfilesKey); }

OdString vxutProfileRootName() {
  CString name;
  CJwUiRegistryAccess profiles(HKEY_CURRENT_USER, vx::host::kProfilesKey);
  return profiles.readString(nullptr, name) ? OdString(name.GetString()) : OdString();
}

namespace vx::host {

std::wstring FileDialogStateKey() {
  const OdString registryRoot = CQnSystem::instance()->productInfo()->registryRootName();
  return std::wstring(vxutProfileFileName().c_str()) + L"\\" + vxutProfileRootName().c_str() + L"\\" +
         registryRoot.c_str() + L"\\Dialogs\\MIVORES.DLL-0-0";
}

}  // namespace vx::host
