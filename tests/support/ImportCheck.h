#pragma once
// Compares page setups imported into a saved drawing with the drawing they
// came from, as ezdxf reads both (tests/data/pagesetup/check_import.py).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vx::test {

// The checker's report: each of `imported` in `saved` equal to the one in
// `source`, none of `absent` in `saved`; empty when all holds. Scratch files
// go to dir.
inline std::string ImportFindings(const std::filesystem::path& dir, const std::filesystem::path& source,
                                  const std::filesystem::path& saved, const std::vector<std::string>& imported,
                                  const std::vector<std::string>& absent = {}) {
  auto quoted = [](const std::string& text) { return "'" + text + "'"; };
  const std::filesystem::path checker = std::filesystem::path(VX_TEST_DATA_DIR) / "pagesetup" / "check_import.py";
  std::string command = "/usr/bin/python3 " + quoted(checker.string()) + " " + quoted(source.string()) + " " +
                        quoted(saved.string());
  for (const std::string& name : imported) command += " " + quoted(name);
  if (!absent.empty()) command += " --absent";
  for (const std::string& name : absent) command += " " + quoted(name);
  const std::string log = (dir / "import-check.log").string();
  const int status = std::system((command + " > " + quoted(log) + " 2>&1").c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  std::ifstream in(log, std::ios::binary);
  return "checker status " + std::to_string(WEXITSTATUS(status)) + ":\n" +
         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vx::test
