#pragma once
// The host's profile manager: the names of the user's profiles and the
// registry key of each ("HKEY_CURRENT_USER\...\Profiles\<name>"). The current
// profile's name is the default value of the key above the profiles.
#include <string>
#include <utility>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

class VxProfileManager {
 public:
  virtual ~VxProfileManager() = default;
  // False, and no names, when the host has no profiles.
  virtual bool getProfileNames(CStringArray& names) const = 0;
  // The registry-key text of a profile, hive first; false for an unknown name.
  virtual bool getProfileRegistryKey(const wchar_t* profileName, CString& key) const = 0;
};

VxProfileManager* vxProfileManagerPtr();

namespace vx::host {

// The registry key that holds the profiles below HKEY_CURRENT_USER.
extern const wchar_t* const kProfilesKey;
extern const wchar_t* const kDefaultProfileName;

// One profile named kDefaultProfileName, made current in the registry.
void ResetProfiles();
// Replaces the profiles (name, key text) without touching the registry.
void SetProfiles(std::vector<std::pair<std::wstring, std::wstring>> profiles);
// Writes `name` as the current profile (the default value of kProfilesKey).
bool SelectProfile(const wchar_t* name);

}  // namespace vx::host
