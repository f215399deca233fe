#pragma once
// Numbers typed on the command line, read without regard to the locale.
#include <string>
#include <string_view>

namespace vx::host::detail {

// The whole text (blanks around it allowed) as a decimal or scientific
// number: "3", "-0.5", "+1e3", ".5". No hexadecimal, infinity or NaN.
bool ParseNumber(std::wstring_view text, double& value);
// A distance in the forms vxdbDisToF takes; feet forms only with `feet`.
bool ParseDistance(std::wstring_view text, bool feet, double& value);
// A point typed "x,y" or "x,y,z" in the current units, or "@dx,dy[,dz]"
// from `base` (refused without one); z is 0 when not given.
bool ParsePoint(std::wstring text, const double* base, double* point);
// Blanks removed from both ends.
std::wstring_view TrimBlanks(std::wstring_view text);

}  // namespace vx::host::detail
