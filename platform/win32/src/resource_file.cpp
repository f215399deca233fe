// Resource files: the signature, a count, then for each entry its type,
// name, language and data. Numbers are little-endian; names are UTF-8.
#include "win32/resource_file.h"

#include <array>
#include <cstring>

#include "base/Utf.h"
#include "text_util.h"
#include "win32/resources.h"

namespace vx::win32 {

const char kResourceFileSignature[8] = {'V', 'X', 'R', 'E', 'S', '\x1A', '0', '1'};

ResourceId ResourceId::FromApi(LPCWSTR id) {
  if (IS_INTRESOURCE(id)) return Ordinal(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(id)));
  if (id[0] == L'#') {
    // "#123" names ordinal 123, as on Windows
    unsigned long value = 0;
    const wchar_t* p = id + 1;
    for (; *p >= L'0' && *p <= L'9' && value <= 0xFFFF; ++p) value = value * 10 + static_cast<unsigned long>(*p - L'0');
    if (!*p && p != id + 1 && value <= 0xFFFF) return Ordinal(static_cast<WORD>(value));
  }
  return Named(id);
}

bool ResourceId::Matches(const ResourceId& other) const {
  if (IsOrdinal() != other.IsOrdinal()) return false;
  return IsOrdinal() ? ordinal == other.ordinal : detail::EqualNoCase(name, other.name);
}

namespace {

void PutU16(std::vector<BYTE>& out, unsigned value) {
  out.push_back(static_cast<BYTE>(value & 0xFF));
  out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

void PutU32(std::vector<BYTE>& out, size_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<BYTE>((value >> shift) & 0xFF));
}

void PutId(std::vector<BYTE>& out, const ResourceId& id) {
  if (id.IsOrdinal()) {
    out.push_back(0);
    PutU16(out, id.ordinal);
    return;
  }
  const std::string utf8 = WideToUtf8(id.name);
  out.push_back(1);
  PutU32(out, utf8.size());
  out.insert(out.end(), utf8.begin(), utf8.end());
}

class Reader {
 public:
  explicit Reader(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

  bool Take(size_t count, const BYTE*& at) {
    if (m_bytes.size() - m_pos < count) return false;
    at = m_bytes.data() + m_pos;
    m_pos += count;
    return true;
  }
  bool U16(unsigned& value) {
    const BYTE* at;
    if (!Take(2, at)) return false;
    value = at[0] | (at[1] << 8);
    return true;
  }
  bool U32(size_t& value) {
    const BYTE* at;
    if (!Take(4, at)) return false;
    value = static_cast<size_t>(at[0]) | (static_cast<size_t>(at[1]) << 8) | (static_cast<size_t>(at[2]) << 16) |
            (static_cast<size_t>(at[3]) << 24);
    return true;
  }
  bool Id(ResourceId& id) {
    const BYTE* kind;
    if (!Take(1, kind)) return false;
    if (*kind == 0) {
      unsigned ordinal;
      if (!U16(ordinal)) return false;
      id = ResourceId::Ordinal(static_cast<WORD>(ordinal));
      return true;
    }
    size_t length;
    const BYTE* text;
    if (*kind != 1 || !U32(length) || length == 0 || !Take(length, text)) return false;
    id = ResourceId::Named(Utf8ToWide(std::string_view(reinterpret_cast<const char*>(text), length)));
    return true;
  }
  bool AtEnd() const { return m_pos == m_bytes.size(); }

 private:
  const std::vector<BYTE>& m_bytes;
  size_t m_pos = 0;
};

}  // namespace

std::vector<BYTE> WriteResourceFile(const std::vector<ResourceEntry>& entries) {
  std::vector<BYTE> out(kResourceFileSignature, kResourceFileSignature + sizeof kResourceFileSignature);
  PutU32(out, entries.size());
  for (const ResourceEntry& entry : entries) {
    PutId(out, entry.type);
    PutId(out, entry.name);
    PutU16(out, entry.language);
    PutU32(out, entry.data.size());
    out.insert(out.end(), entry.data.begin(), entry.data.end());
  }
  return out;
}

bool HasResourceFileSignature(const std::vector<BYTE>& bytes) {
  return bytes.size() >= sizeof kResourceFileSignature &&
         std::memcmp(bytes.data(), kResourceFileSignature, sizeof kResourceFileSignature) == 0;
}

bool ReadResourceFile(const std::vector<BYTE>& bytes, std::vector<ResourceEntry>& entries) {
  entries.clear();
  if (!HasResourceFileSignature(bytes)) return false;
  Reader reader(bytes);
  const BYTE* signature;
  size_t count;
  reader.Take(sizeof kResourceFileSignature, signature);
  if (!reader.U32(count)) return false;
  std::vector<ResourceEntry> read;
  for (size_t i = 0; i < count; ++i) {
    ResourceEntry entry;
    unsigned language;
    size_t size;
    const BYTE* data;
    if (!reader.Id(entry.type) || !reader.Id(entry.name) || !reader.U16(language) || !reader.U32(size) ||
        !reader.Take(size, data))
      return false;
    entry.language = static_cast<WORD>(language);
    entry.data.assign(data, data + size);
    read.push_back(std::move(entry));
  }
  if (!reader.AtEnd()) return false;
  entries = std::move(read);
  return true;
}

std::vector<ResourceEntry> BuildStringTableBlocks(const std::map<WORD, std::wstring>& strings, WORD language) {
  std::map<unsigned, std::array<std::wstring, 16>> blocks;
  for (const auto& [id, text] : strings) blocks[id / 16u][id % 16u] = text;
  std::vector<ResourceEntry> entries;
  for (const auto& [index, texts] : blocks) {
    std::wstring units;
    for (const std::wstring& text : texts) {
      units += static_cast<wchar_t>(text.size());
      units += text;
    }
    ResourceEntry entry{ResourceId::Ordinal(6), ResourceId::Ordinal(static_cast<WORD>(index + 1)), language, {}};
    entry.data.resize(units.size() * sizeof(wchar_t));
    std::memcpy(entry.data.data(), units.data(), entry.data.size());
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace vx::win32
