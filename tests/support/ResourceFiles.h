#pragma once
// Writes resource modules for tests from resource-script text.
#include <filesystem>
#include <string_view>

namespace vx::test {

// Compiles `script` and writes the module to `file`; fails the test on a
// compile error.
void WriteResourceModule(const std::filesystem::path& file, std::string_view script);

}  // namespace vx::test
