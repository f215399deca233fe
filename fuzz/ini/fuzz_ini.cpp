// Initialisation files: every section, key and value reads, and reads the
// same after another section is written to the file.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "base/Utf.h"
#include "win32/profile_ini.h"

namespace {

// Counted in characters, the size handed to each profile call; input is held to a quarter of it,
// 16384 bytes.
constexpr DWORD kBuffer = 1 << 16;

// The terminated items of a list the profile calls give.
std::vector<std::wstring> Items(const std::vector<wchar_t>& buffer, DWORD length) {
  // `length` counts each item's terminator but not the extra one closing the list: for "a", "bc"
  // it is 5, the items start at 0 and 2, and the walk stops at 5.
  std::vector<std::wstring> items;
  for (DWORD at = 0; at < length;) {
    std::wstring item(&buffer[at]);
    at += static_cast<DWORD>(item.size()) + 1;
    items.push_back(std::move(item));
  }
  return items;
}

// Asks for section names, then each section's keys (a null key asks for the list), then each
// value. Items returns copies, so the one buffer can be overwritten while its loops still run.
std::map<std::pair<std::wstring, std::wstring>, std::wstring> Everything(const std::wstring& file) {
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> values;
  std::vector<wchar_t> buffer(kBuffer);
  const DWORD names = GetPrivateProfileSectionNamesW(buffer.data(), kBuffer, file.c_str());
  for (const std::wstring& section : Items(buffer, names)) {
    // The section the harness itself adds is left out, or the two readings would always differ.
    if (section == L"vxfuzz") continue;
    const DWORD keys = GetPrivateProfileStringW(section.c_str(), nullptr, L"", buffer.data(), kBuffer, file.c_str());
    for (const std::wstring& key : Items(buffer, keys)) {
      std::vector<wchar_t> value(kBuffer);
      const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value.data(), kBuffer, file.c_str());
      values[{section, key}] = std::wstring(value.data(), n);
      // Run only to exercise the number parsing; the result is not compared, nor is that of the
      // whole-section call below.
      GetPrivateProfileIntW(section.c_str(), key.c_str(), 0, file.c_str());
    }
    GetPrivateProfileSectionW(section.c_str(), buffer.data(), kBuffer, file.c_str());
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kBuffer / 4) return 0;  // the lists fit the buffers
  vx::win32::ResetProfileCache();
  const std::wstring file = vx::Utf8ToWide(vx::fuzz::ScratchFile("in.ini", data, size));
  const auto before = Everything(file);
  if (!WritePrivateProfileStringW(L"vxfuzz", L"added", L"1", file.c_str())) std::abort();
  // Makes the second reading start from the file rather than from what the first one left in
  // memory.
  vx::win32::ResetProfileCache();
  if (Everything(file) != before) {
    std::fprintf(stderr, "a value read differently after a write\n");
    std::abort();
  }
  return 0;
}
