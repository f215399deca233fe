// The resource compiler: a script compiles to entries that make a resource
// file which reads back, or gives errors with their lines.
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "win32/resource_compiler.h"
#include "win32/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<vx::win32::ResourceError> errors;
  const std::wstring folder = vx::Utf8ToWide(vx::fuzz::ScratchFolder().string());
  const auto entries =
      vx::win32::CompileResourceScript(std::string_view(reinterpret_cast<const char*>(data), size), folder, errors);
  if (!entries) {
    if (errors.empty()) std::abort();  // a refusal says why
    for (const auto& error : errors) error.ToString();
    return 0;
  }
  std::vector<vx::win32::ResourceEntry> back;
  if (!vx::win32::ReadResourceFile(vx::win32::WriteResourceFile(*entries), back) || back.size() != entries->size())
    std::abort();
  return 0;
}
