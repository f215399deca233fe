#pragma once
// A fresh folder below the system's temporary folder, removed with its
// contents when the test ends.
#include <filesystem>
#include <string>

namespace vx::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return root; }
  // The wide form of path() / name, as the Win32 stand-ins take it.
  std::wstring wide(const std::string& name = "") const;
  // Creates a sub-folder (and its parents) and returns its path.
  std::filesystem::path folder(const std::string& name) const;

 private:
  std::filesystem::path root;
};

}  // namespace vx::test
