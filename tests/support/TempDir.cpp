/*
 * Creates a uniquely named folder, builds paths below it, and deletes it on destruction.
 */
#include "TempDir.h"

#include <stdlib.h>

#include <system_error>

#include "base/Utf.h"

namespace vx::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vxtest-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern now holds the real name.
  if (mkdtemp(pattern.data())) root = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!root.empty()) std::filesystem::remove_all(root, ignored);
}

std::wstring TempDir::wide(const std::string& name) const {
  return vx::Utf8ToWide((name.empty() ? root : root / name).string());
}

std::filesystem::path TempDir::folder(const std::string& name) const {
  std::filesystem::path p = root / name;
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace vx::test
