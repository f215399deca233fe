#pragma once
// Helpers of the SDK tests: fixture paths, a scratch folder, file text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OdStringPrint.h"
#include "TempDir.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/OdaCommon.h"

namespace sdktest {

inline std::string fixturePath(const std::string& name) { return std::string(VX_TEST_DATA_DIR) + "/" + name; }

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string narrow(const OdString& s) { return vx::WideToUtf8(s.view()); }
inline OdString wide(const std::string& s) { return OdString(s.c_str()); }

// The shared scratch folder, with paths as the SDK tests use them.
class TempDir {
 public:
  std::string file(const std::string& name) const { return (m_dir.path() / name).string(); }
  std::string path() const { return m_dir.path().string(); }

 private:
  vx::test::TempDir m_dir;
};

inline OdDbDatabasePtr readFixture(const std::string& name = "layouts.dxf") {
  return oddbHostApplicationServices()->readFile(wide(fixturePath(name)));
}

// The error code readFile raises for path, or eOk when it reads.
inline OdResult readError(const std::string& path) {
  try {
    oddbHostApplicationServices()->readFile(wide(path));
    return eOk;
  } catch (const OdError& error) {
    return error.code();
  }
}

}  // namespace sdktest
