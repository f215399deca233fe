#pragma once
// Opens (creating when missing) a key below the current profile's key.
#include "frame/EdRegistry.h"

enum class ProfileKeyResult { Opened, NoProfile, SubKeyFailed };

ProfileKeyResult OpenProfileSubKey(const wchar_t* subKey, CVxEdRegistry& key);
