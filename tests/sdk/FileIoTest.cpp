// A file is read whole, however many threads read its stretches.
#include <gtest/gtest.h>

#include <string>

#include "SdkTestSupport.h"
#include "db/FileIo.h"

namespace {

using namespace sdktest;

TEST(FileIo, ReadsEveryByteOfFilesOfAnySize) {
  TempDir dir;
  // Empty, small, one stretch exactly, and several stretches with a short last one.
  for (size_t size : {size_t{0}, size_t{1}, size_t{65537}, size_t{8} << 20, (size_t{26} << 20) + 12345}) {
    SCOPED_TRACE(size);
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7919 + i / 4096) % 26);
    const std::string path = dir.file("big.dxf");
    writeText(path, text);
    const vx::sdk::FileText read = vx::sdk::readWholeFile(path);
    ASSERT_EQ(read.size(), size);
    EXPECT_TRUE(std::string_view(read) == text);
  }
}

}  // namespace
