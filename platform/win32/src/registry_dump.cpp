// A readable listing of the tree for tests: one line per key, then one per
// value with its type and exact data (strings as text only when their bytes
// are exactly the text and one terminator).
#include <cstring>
#include <cwchar>

#include "registry_tree.h"
#include "text_util.h"

namespace vx::win32 {
namespace {

using namespace detail;

std::wstring DescribeData(const RegValue& value) {
  std::wstring text;
  if (AsPlainString(value, text)) return L"\"" + text + L"\"";
  if ((value.type == REG_DWORD && value.data.size() == 4) || (value.type == REG_QWORD && value.data.size() == 8)) {
    unsigned long long number = 0;
    std::memcpy(&number, value.data.data(), value.data.size());
    wchar_t digits[32];
    std::swprintf(digits, 32, L"%llu", number);
    return digits;
  }
  return L"[" + std::to_wstring(value.data.size()) + L"] " + HexBytes(value.data.data(), value.data.size(), L' ');
}

void DumpKey(const RegKey& key, std::wstring& out) {
  out += key.Path() + L"\n";
  for (const RegValue& value : key.values)
    out += L"  " + (value.name.empty() ? std::wstring(L"@") : L"\"" + value.name + L"\"") + L" " +
           TypeName(value.type) + L" " + DescribeData(value) + L"\n";
}

}  // namespace

std::wstring DumpRegistry() {
  std::lock_guard lock(RegistryLock());
  std::wstring out;
  for (const RootKey& root : Roots()) ForEachKey(*root.key, [&out](const RegKey& each) { DumpKey(each, out); });
  return out;
}

std::wstring DumpRegistry(HKEY root, const wchar_t* subKey) {
  std::lock_guard lock(RegistryLock());
  for (const RootKey& r : Roots()) {
    if (r.handle != root) continue;
    std::vector<std::wstring> components;
    if (!SplitKeyPath(subKey ? subKey : L"", components)) return {};
    RegKey* key = FindKey(r.key.get(), components);
    std::wstring out;
    if (key) ForEachKey(*key, [&out](const RegKey& each) { DumpKey(each, out); });
    return out;
  }
  return {};
}

}  // namespace vx::win32
