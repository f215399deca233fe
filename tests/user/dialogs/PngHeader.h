#pragma once
// What a PNG file's header says, for tests that look at snapshots.
#include <filesystem>
#include <utility>

namespace vx::test {

// Width and height from the IHDR chunk; {0, 0} for a file that is no PNG.
std::pair<unsigned, unsigned> PngSize(const std::filesystem::path& file);

}  // namespace vx::test
