#pragma once
// Numbers in DXF text: parsed and formatted without the locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::sdk {

// Each trims surrounding blanks; false when the text is not a number.
bool parseDouble(std::string_view text, double& value);
bool parseInt(std::string_view text, long long& value);
bool parseHandle(std::string_view text, std::uint64_t& value);

// The shortest text that reads back as value, with a ".0" on integers as
// DXF writers do.
void appendDouble(std::string& out, double value);
void appendHandle(std::string& out, std::uint64_t value);

}  // namespace vx::sdk
