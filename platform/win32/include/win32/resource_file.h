#pragma once
// The resource-file format: a signature, then typed entries (type, name,
// language, data), so that each resource kind (strings today; dialogs,
// bitmaps, menus later) is one more entry type, not a new format. Data are
// stored in the form the loaded module hands out.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "win32/types.h"

namespace vx::win32 {

// A resource type or name: an ordinal, or a text compared without regard to
// case.
struct ResourceId {
  WORD ordinal = 0;
  std::wstring name;

  static ResourceId Ordinal(WORD id) { return {id, {}}; }
  static ResourceId Named(std::wstring text) { return {0, std::move(text)}; }
  // From the LPCWSTR form of the API: MAKEINTRESOURCE ordinals, "#123" or a
  // name. A null pointer gives ordinal 0, which matches nothing.
  static ResourceId FromApi(LPCWSTR id);
  bool IsOrdinal() const { return name.empty(); }
  bool Matches(const ResourceId& other) const;
};

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  WORD language = 0;
  std::vector<BYTE> data;
};

// Eight bytes every resource file starts with.
extern const char kResourceFileSignature[8];

std::vector<BYTE> WriteResourceFile(const std::vector<ResourceEntry>& entries);
bool HasResourceFileSignature(const std::vector<BYTE>& bytes);
// False for a missing signature or damaged content; entries is then empty.
bool ReadResourceFile(const std::vector<BYTE>& bytes, std::vector<ResourceEntry>& entries);

// RT_STRING blocks for a string table: 16 strings a block, block id
// id / 16 + 1, each string one WCHAR holding its length, then its characters.
std::vector<ResourceEntry> BuildStringTableBlocks(const std::map<WORD, std::wstring>& strings, WORD language);

}  // namespace vx::win32
