// Registry files (.reg): a file loads or changes nothing; what loaded saves
// to text that loads again and saves to the same text.
#include <cstdio>
#include <cstdlib>

#include "text_file.h"
#include "win32/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vx::win32::ResetRegistry();
  vx::win32::detail::TextEncoding encoding;
  const std::wstring text =
      vx::win32::detail::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size), encoding);
  const std::wstring empty = vx::win32::SaveRegistryText();
  if (!vx::win32::LoadRegistryText(text)) {
    if (vx::win32::SaveRegistryText() != empty) {
      std::fprintf(stderr, "a refused file changed the registry\n");
      std::abort();
    }
    return 0;
  }
  const std::wstring saved = vx::win32::SaveRegistryText();
  vx::win32::ResetRegistry();
  if (!vx::win32::LoadRegistryText(saved) || vx::win32::SaveRegistryText() != saved) {
    std::fprintf(stderr, "the saved registry does not load back the same\n");
    std::abort();
  }
  vx::win32::ResetRegistry();
  return 0;
}
