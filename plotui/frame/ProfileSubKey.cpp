#include "frame/ProfileSubKey.h"

#include "win32/error.h"

ProfileKeyResult OpenProfileSubKey(const wchar_t* subKey, CVxEdRegistry& key) {
  CVxEdRegistry profile;
  if (profile.OpenProfileKey() != ERROR_SUCCESS) return ProfileKeyResult::NoProfile;
  if (profile.CreateSubKey(subKey, key) != ERROR_SUCCESS) return ProfileKeyResult::SubKeyFailed;
  return ProfileKeyResult::Opened;
}
