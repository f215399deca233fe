#include "host/profiles.h"

#include "host/registry_access.h"
#include "win32/registry.h"

namespace vx::host {

const wchar_t* const kProfilesKey = L"Software\\Mivo\\Profiles";
const wchar_t* const kDefaultProfileName = L"<<Unnamed Profile>>";

}  // namespace vx::host

namespace {

class ProfileManager : public VxProfileManager {
 public:
  bool getProfileNames(CStringArray& names) const override {
    names.RemoveAll();
    for (const auto& [name, key] : profiles) names.Add(name.c_str());
    return !profiles.empty();
  }

  bool getProfileRegistryKey(const wchar_t* profileName, CString& key) const override {
    if (!profileName) return false;
    for (const auto& [name, text] : profiles) {
      if (CString(name.c_str()).CompareNoCase(profileName) == 0) {
        key = text.c_str();
        return true;
      }
    }
    return false;
  }

  std::vector<std::pair<std::wstring, std::wstring>> profiles;
};

ProfileManager& Manager() {
  static ProfileManager manager;
  return manager;
}

}  // namespace

VxProfileManager* vxProfileManagerPtr() { return &Manager(); }

namespace vx::host {

void SetProfiles(std::vector<std::pair<std::wstring, std::wstring>> profiles) {
  Manager().profiles = std::move(profiles);
}

bool SelectProfile(const wchar_t* name) {
  CJwUiRegistryAccess profiles(HKEY_CURRENT_USER, kProfilesKey, true);
  return profiles.writeString(nullptr, name);
}

void ResetProfiles() {
  SetProfiles({{kDefaultProfileName,
                std::wstring(L"HKEY_CURRENT_USER\\") + kProfilesKey + L"\\" + kDefaultProfileName}});
  SelectProfile(kDefaultProfileName);
}

}  // namespace vx::host
