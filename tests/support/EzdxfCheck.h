#pragma once
// Reads a written drawing with ezdxf through tests/data/check_dxf.py.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vx::test {

// The checker's report on drawing against the expected values (JSON, see
// check_dxf.py); empty when everything matched. Scratch files go to dir.
inline std::string EzdxfFindings(const std::filesystem::path& dir, const std::string& drawing,
                                 const std::string& json) {
  const std::string expected = (dir / "expected.json").string();
  const std::string log = (dir / "checker.log").string();
  std::ofstream(expected, std::ios::binary) << json;
  const std::string command = "/usr/bin/python3 '" + std::string(VX_TEST_DATA_DIR) + "/check_dxf.py' '" + drawing +
                              "' '" + expected + "' > '" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  std::ifstream in(log, std::ios::binary);
  return "checker status " + std::to_string(WEXITSTATUS(status)) + ":\n" +
         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vx::test
