/*
 * Compiles resource-script text and writes the resulting module to disk, reporting problems as
 * test failures.
 */
#include "ResourceFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "base/Utf.h"
#include "win32/resource_compiler.h"
#include "win32/resource_file.h"

namespace vx::test {

void WriteResourceModule(const std::filesystem::path& file, std::string_view script) {
  std::vector<vx::win32::ResourceError> errors;
  auto entries = vx::win32::CompileResourceScript(script, vx::Utf8ToWide(file.parent_path().string()), errors);
  // Every compile error is reported before the assertion below ends the function.
  for (const auto& e : errors) ADD_FAILURE() << vx::WideToUtf8(e.ToString());
  ASSERT_TRUE(entries.has_value());
  const std::vector<BYTE> bytes = vx::win32::WriteResourceFile(*entries);
  // Opening the output does not create folders, so they must exist first.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened.
  ASSERT_TRUE(out.good());
}

}  // namespace vx::test
