#pragma once
// Lets GoogleTest show OdString values as text in failure messages.
#include <ostream>

#include "base/Utf.h"
#include "sdk/OdString.h"

inline void PrintTo(const OdString& text, std::ostream* out) { *out << '"' << vx::WideToUtf8(text.c_str()) << '"'; }
