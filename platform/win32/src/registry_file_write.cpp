// Writing the registry's .reg text form: "Windows Registry Editor Version
// 5.00" (or "REGEDIT4"), then a [ROOT\path] section per key with
// "name"=data lines. String types other than plain REG_SZ travel as hex(N):
// UTF-16LE bytes in the 5.00 form, narrow bytes (UTF-8 here) in REGEDIT4; a
// trailing partial character of such data cannot be written and is dropped.
#include <cstring>
#include <cwchar>

#include "base/Utf.h"
#include "registry_tree.h"
#include "text_file.h"
#include "win32/paths.h"

namespace vx::win32 {
namespace {

using namespace detail;

std::wstring Quote(std::wstring_view text) {
  std::wstring out = L"\"";
  for (wchar_t ch : text) {
    if (ch == L'\\' || ch == L'"') out += L'\\';
    out += ch;
  }
  out += L'"';
  return out;
}

// The in-memory characters of string data as the form's bytes: UTF-16LE,
// or UTF-8 in REGEDIT4.
std::vector<BYTE> StringDataForFile(const std::vector<BYTE>& data, RegFileForm form) {
  std::wstring chars(data.size() / sizeof(wchar_t), L'\0');
  if (!chars.empty()) std::memcpy(chars.data(), data.data(), chars.size() * sizeof(wchar_t));
  if (form == RegFileForm::Regedit4) {
    const std::string narrow = WideToUtf8(chars);
    return std::vector<BYTE>(narrow.begin(), narrow.end());
  }
  const std::u16string units = WideToUtf16(chars);
  std::vector<BYTE> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
  }
  return bytes;
}

// hex data wrapped as the registry editor does, continuing lines with '\'.
std::wstring WrappedHex(std::wstring prefix, const std::vector<BYTE>& bytes) {
  std::wstring out = std::move(prefix);
  size_t column = out.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::wstring item = HexBytes(&bytes[i], 1, L',');
    if (i + 1 < bytes.size()) item += L',';
    if (column + item.size() > 78) {
      out += L"\\\r\n  ";
      column = 2;
    }
    out += item;
    column += item.size();
  }
  return out;
}

std::wstring ValueLine(const RegValue& value, RegFileForm form) {
  std::wstring line = value.name.empty() ? L"@" : Quote(value.name);
  line += L'=';
  std::wstring text;
  if (value.type == REG_SZ && AsPlainString(value, text) && text.find_first_of(L"\r\n") == std::wstring::npos)
    return line + Quote(text);
  if (value.type == REG_DWORD && value.data.size() == 4) {
    DWORD number;
    std::memcpy(&number, value.data.data(), 4);
    wchar_t digits[16];
    std::swprintf(digits, 16, L"%08x", static_cast<unsigned>(number));
    return line + L"dword:" + digits;
  }
  wchar_t prefix[24];
  if (value.type == REG_BINARY)
    std::swprintf(prefix, 24, L"hex:");
  else
    std::swprintf(prefix, 24, L"hex(%x):", static_cast<unsigned>(value.type));
  const std::vector<BYTE> bytes = IsStringType(value.type) ? StringDataForFile(value.data, form) : value.data;
  return WrappedHex(line + prefix, bytes);
}

void WriteKey(const RegKey& key, RegFileForm form, std::wstring& out) {
  if (key.parent || !key.values.empty()) {
    out += L"[" + key.Path() + L"]\r\n";
    for (const RegValue& value : key.values) out += ValueLine(value, form) + L"\r\n";
    out += L"\r\n";
  }
}

}  // namespace

std::wstring SaveRegistryText(RegFileForm form) {
  std::wstring out = std::wstring(form == RegFileForm::Regedit4 ? L"REGEDIT4" : kRegFileHeader) + L"\r\n\r\n";
  std::lock_guard lock(RegistryLock());
  for (const RootKey& root : Roots())
    ForEachKey(*root.key, [&out, form](const RegKey& key) { WriteKey(key, form, out); });
  return out;
}

bool SaveRegistryFile(const std::wstring& path, RegFileForm form) {
  const TextEncoding encoding = form == RegFileForm::Regedit4 ? TextEncoding::Utf8 : TextEncoding::Utf16Le;
  return WriteFileBytes(ToSystemPath(path), EncodeText(SaveRegistryText(form), encoding));
}

}  // namespace vx::win32
