#pragma once
// Tells the user that a dialog of a part this build does not have cannot be
// shown (information box, the host's caption).
#include <cstdint>

void TellNotAvailable(uint32_t textId, const wchar_t* defaultText);
