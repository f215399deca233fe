// BITMAP and ICON statements: a resource made from a file beside the
// script. A bitmap is stored as Windows stores it, the .bmp file without its
// 14-byte file header; an icon file gives one RT_ICON resource per image
// and an RT_GROUP_ICON directory naming them.
#include <sys/stat.h>

#include "path_util.h"
#include "rc_statement.h"
#include "text_file.h"
#include "win32/paths.h"

namespace vx::win32::detail {
namespace {

constexpr WORD kBitmapType = 2;     // RT_BITMAP
constexpr WORD kIconType = 3;       // RT_ICON
constexpr WORD kGroupIconType = 14; // RT_GROUP_ICON
constexpr WORD kCursorType = 1;      // RT_CURSOR
constexpr WORD kGroupCursorType = 12;  // RT_GROUP_CURSOR

unsigned U16At(const std::string& bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}
DWORD U32At(const std::string& bytes, size_t at) { return U16At(bytes, at) | (static_cast<DWORD>(U16At(bytes, at + 2)) << 16); }

void PutU16(std::vector<BYTE>& out, unsigned value) {
  out.push_back(static_cast<BYTE>(value & 0xFF));
  out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

bool IsFile(const std::wstring& path) {
  struct stat info {};
  return ::stat(ToSystemPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The script's folder (or the including file's), then the include folders.
std::wstring FindFile(RcStatementContext& c, const RcToken& at, std::wstring name) {
  for (wchar_t& ch : name)
    if (ch == L'\\') ch = L'/';
  if (IsAbsolutePath(name)) return IsFile(name) ? name : std::wstring();
  std::vector<std::wstring> folders;
  if (at.file != c.options.sourceName) folders.push_back(FolderOf(at.file));
  folders.push_back(c.baseFolder);
  folders.insert(folders.end(), c.options.includeDirs.begin(), c.options.includeDirs.end());
  for (const std::wstring& folder : folders) {
    const std::wstring path = CanonicalizePath(folder.empty() ? name : folder + L"/" + name);
    if (IsFile(path)) return path;
  }
  return {};
}

// The DIB of a .bmp file (BITMAPINFOHEADER or BITMAPCOREHEADER onwards).
bool BitmapData(const std::string& file, std::vector<BYTE>& data, std::wstring& problem) {
  if (file.size() < 14 + 12 || file[0] != 'B' || file[1] != 'M') {
    problem = L"not a bitmap file";
    return false;
  }
  const DWORD header = U32At(file, 14);
  if (header != 12 && header < 40) {
    problem = L"bitmap header of unknown size " + std::to_wstring(header);
    return false;
  }
  if (file.size() < 14 + header) {
    problem = L"bitmap file ends inside its header";
    return false;
  }
  data.assign(file.begin() + 14, file.end());
  return true;
}

struct IconImage {
  std::string entry;  // the 12 bytes of its directory entry before the offset
  std::vector<BYTE> bits;
};

// Icon files have type 1, cursor files type 2 (their entries hold the hot
// spot where an icon's hold planes and bit count).
bool IconImages(const std::string& file, std::vector<IconImage>& images, std::wstring& problem, WORD type = 1) {
  if (file.size() < 6 || U16At(file, 0) != 0 || U16At(file, 2) != type) {
    problem = type == 1 ? L"not an icon file" : L"not a cursor file";
    return false;
  }
  const unsigned count = U16At(file, 4);
  if (count == 0 || file.size() < 6 + 16ull * count) {
    problem = count == 0 ? L"icon file without images" : L"icon file ends inside its directory";
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    const size_t at = 6 + 16ull * i;
    const DWORD size = U32At(file, at + 8), offset = U32At(file, at + 12);
    if (offset > file.size() || size > file.size() - offset) {
      problem = L"icon image " + std::to_wstring(i + 1) + L" lies outside the file";
      return false;
    }
    images.push_back(IconImage{file.substr(at, 12),
                               std::vector<BYTE>(file.begin() + offset, file.begin() + offset + size)});
  }
  return true;
}

WORD NextIconOrdinal(const std::vector<ResourceEntry>& entries, WORD type = kIconType) {
  WORD next = 1;
  for (const ResourceEntry& e : entries)
    if (e.type.IsOrdinal() && e.type.ordinal == type && e.name.IsOrdinal() && e.name.ordinal >= next)
      next = static_cast<WORD>(e.name.ordinal + 1);
  return next;
}

}  // namespace

namespace {

// The file a statement names, read whole; false (after a report) when it
// cannot be found or read, and `parsed` false when the statement itself
// does not parse.
bool ReadStatementFile(RcStatementParser& p, const RcToken& statement, std::string& bytes, std::wstring& path,
                       bool& parsed) {
  RcStatementContext& c = p.Context();
  p.SkipMemoryAttributes();
  std::wstring fileName;
  parsed = p.String(fileName, L"file name");
  if (!parsed) return false;
  path = FindFile(c, statement, fileName);
  if (path.empty()) {
    p.Report(statement, L"cannot find " + statement.text + L" file '" + fileName + L"'");
    return false;
  }
  if (c.options.dependencies) c.options.dependencies->push_back(path);
  if (!ReadFileBytes(ToSystemPath(path), bytes)) {
    p.Report(statement, L"cannot read '" + path + L"'");
    return false;
  }
  return true;
}

}  // namespace

bool ParseImageFile(RcStatementParser& p, ResourceId name, const RcToken& statement, bool icon) {
  RcStatementContext& c = p.Context();
  std::string bytes;
  std::wstring path;
  bool parsed = true;
  if (!ReadStatementFile(p, statement, bytes, path, parsed)) return parsed;
  std::wstring problem;
  if (!icon) {
    std::vector<BYTE> data;
    if (!BitmapData(bytes, data, problem)) {
      p.Report(statement, L"'" + path + L"': " + problem);
      return true;
    }
    AddResourceEntry(p, statement, ResourceEntry{ResourceId::Ordinal(kBitmapType), std::move(name), c.language, std::move(data)});
    return true;
  }
  std::vector<IconImage> images;
  if (!IconImages(bytes, images, problem)) {
    p.Report(statement, L"'" + path + L"': " + problem);
    return true;
  }
  std::vector<BYTE> group;
  PutU16(group, 0);
  PutU16(group, 1);
  PutU16(group, static_cast<unsigned>(images.size()));
  WORD ordinal = NextIconOrdinal(c.entries);
  for (IconImage& image : images) {
    group.insert(group.end(), image.entry.begin(), image.entry.end());
    PutU16(group, ordinal);
    c.entries.push_back(ResourceEntry{ResourceId::Ordinal(kIconType), ResourceId::Ordinal(ordinal), c.language,
                                      std::move(image.bits)});
    ++ordinal;
  }
  AddResourceEntry(p, statement, ResourceEntry{ResourceId::Ordinal(kGroupIconType), std::move(name), c.language, std::move(group)});
  return true;
}

bool ParseCursorFile(RcStatementParser& p, ResourceId name, const RcToken& statement) {
  RcStatementContext& c = p.Context();
  std::string bytes;
  std::wstring path;
  bool parsed = true;
  if (!ReadStatementFile(p, statement, bytes, path, parsed)) return parsed;
  std::wstring problem;
  std::vector<IconImage> images;
  if (!IconImages(bytes, images, problem, 2)) {
    p.Report(statement, L"'" + path + L"': " + problem);
    return true;
  }
  // The group's entries: width, height (of image and mask), planes, bit
  // count, size, id; each image starts with its hot spot.
  std::vector<BYTE> group;
  PutU16(group, 0);
  PutU16(group, 2);
  PutU16(group, static_cast<unsigned>(images.size()));
  WORD ordinal = NextIconOrdinal(c.entries, kCursorType);
  for (IconImage& image : images) {
    const auto byte = [&image](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(image.entry[i])); };
    PutU16(group, byte(0) ? byte(0) : 256);
    PutU16(group, 2 * (byte(1) ? byte(1) : 256));
    PutU16(group, 1);
    PutU16(group, 32);
    const unsigned size = static_cast<unsigned>(image.bits.size()) + 4;
    PutU16(group, size & 0xFFFF);
    PutU16(group, size >> 16);
    PutU16(group, ordinal);
    std::vector<BYTE> data;
    PutU16(data, byte(4) | (byte(5) << 8));
    PutU16(data, byte(6) | (byte(7) << 8));
    data.insert(data.end(), image.bits.begin(), image.bits.end());
    c.entries.push_back(ResourceEntry{ResourceId::Ordinal(kCursorType), ResourceId::Ordinal(ordinal), c.language,
                                      std::move(data)});
    ++ordinal;
  }
  AddResourceEntry(p, statement,
                   ResourceEntry{ResourceId::Ordinal(kGroupCursorType), std::move(name), c.language, std::move(group)});
  return true;
}

}  // namespace vx::win32::detail
