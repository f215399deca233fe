/*
 * Checks that CanOpenOrCreateFile answers whether a path can take an output file without leaving a
 * trace of the attempt. Existing files must keep their bytes, a new path must stay absent, and
 * places that cannot hold a file must be refused. Wide turns each path into the CString the probe
 * takes, and Contents reads a file back for comparison.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FrameFixture.h"
#include "base/Utf.h"
#include "frame/FileProbe.h"

namespace {

using vx::test::FrameTest;

class FileProbeTest : public FrameTest {
 protected:
  static std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static CString Wide(const std::filesystem::path& file) { return CString(vx::Utf8ToWide(file.string())); }
};

// Probing an existing file must leave it exactly as it was, whatever access
// it allows.
TEST_F(FileProbeTest, ExistingFilesAreOpenedAsTheyAre) {
  struct Case {
    const char* name;
    std::filesystem::perms perms;
  };
  const Case cases[] = {
      {"readable", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
      {"write only", std::filesystem::perms::owner_write},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = temp.path() / (std::string(c.name) + ".plt");
    std::ofstream(file, std::ios::binary) << "plot data\n";
    std::filesystem::permissions(file, c.perms);
    EXPECT_TRUE(CanOpenOrCreateFile(Wide(file)));
    // Contents needs read access, which the write-only case lacks for an ordinary user, so it is
    // granted only once the probe has run.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(Contents(file), "plot data\n");
  }
}

TEST_F(FileProbeTest, ANewPathIsTriedAndLeftAsItWas) {
  const auto file = temp.path() / "new.pdf";
  EXPECT_TRUE(CanOpenOrCreateFile(Wide(file)));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FileProbeTest, PlacesThatTakeNoFileAreRefused) {
  const auto plainFile = temp.path() / "plain";
  std::ofstream(plainFile) << "x";
  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  // The second path has a regular file where its folder should be, the third exists but is a
  // folder, and the last relies on procfs refusing new files whatever the user's rights.
  const Case cases[] = {
      {"missing folder", temp.path() / "none" / "a.pdf"},
      {"folder is a file", plainFile / "a.pdf"},
      {"a folder itself", temp.path()},
      {"unwritable folder", "/proc/plot-probe.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(CanOpenOrCreateFile(Wide(c.path)));
  }
  EXPECT_FALSE(CanOpenOrCreateFile(CString()));
  EXPECT_EQ(Contents(plainFile), "x");
}

}  // namespace
