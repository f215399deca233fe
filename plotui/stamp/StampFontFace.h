#pragma once
// The face name of the stamp font: at most 31 characters and a terminator,
// whatever a file offers.
#include <string>
#include <string_view>

#include "win32/gdi_objects.h"

namespace vx::stamp {

std::wstring FaceName(const LOGFONTW& font);
// Cuts a longer name; the rest of the array is cleared.
void SetFaceName(LOGFONTW& font, std::wstring_view name);

}  // namespace vx::stamp
