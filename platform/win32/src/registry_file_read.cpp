// Reading the registry's .reg text form, as written by SaveRegistryFile or
// by hand: comments, '\' continuation of hex data, @ for the default
// value, [-key] and "name"=- deletions, REGEDIT4 files (hex strings as UTF-8
// bytes). Everything is parsed before anything is applied, so a damaged file
// changes nothing.
#include <cstring>
#include <cwctype>
#include <optional>

#include "base/Utf.h"
#include "registry_tree.h"
#include "text_file.h"
#include "text_util.h"
#include "win32/paths.h"

namespace vx::win32 {
namespace {

using namespace detail;

constexpr wchar_t kHeader4[] = L"REGEDIT4";

// One parsed step, applied later by Apply. It names its key by root handle and path rather than by
// pointer, because the key may not exist yet at parse time. An empty path means the root itself.
struct Operation {
  enum Kind { kCreateKey, kDeleteKey, kSetValue, kDeleteValue } kind;
  HKEY root;
  std::vector<std::wstring> path;
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// Makes a single forward pass over the text. It holds only a view, so the text must outlive the
// parser, and it writes the form found in the header through the caller's reference.
// StringDataFromFile and ParseValue read that flag, so the header has to be parsed before any
// value.
class RegParser {
 public:
  RegParser(std::wstring_view text, bool& unicode) : m_text(text), m_unicode(unicode) {}

  // Returns false at the first line it cannot read. The operations collected up to then stay in
  // the vector, and the caller has to discard them.
  bool Parse(std::vector<Operation>& operations) {
    std::wstring line;
    // The header must be the very first line; a blank line or a comment ahead of it fails the
    // load.
    if (!NextLogicalLine(line)) return false;
    line = std::wstring(TrimBlanks(line));
    if (line == kRegFileHeader)
      m_unicode = true;
    else if (line == kHeader4)
      m_unicode = false;
    else
      return false;
    bool inKey = false;
    Operation key{};
    while (NextLogicalLine(line)) {
      // This view points into line, so it is valid only until the next call of NextLogicalLine.
      std::wstring_view rest = TrimBlanks(line);
      if (rest.empty() || rest.front() == L';') continue;
      if (rest.front() == L'[') {
        // A lone '[' fails here too, so the substr below has both brackets to strip.
        if (rest.back() != L']') return false;
        rest = rest.substr(1, rest.size() - 2);
        const bool remove = !rest.empty() && rest.front() == L'-';
        if (remove) rest.remove_prefix(1);
        // For [HKCU\Software\A] the root name is HKCU and the path is {Software, A}. Without a
        // backslash, cut is npos, the whole text is the root name and the path stays empty.
        const size_t cut = rest.find(L'\\');
        key = Operation{remove ? Operation::kDeleteKey : Operation::kCreateKey, RootHandleByName(rest.substr(0, cut)),
                        {}, {}, REG_NONE, {}};
        if (!key.root) return false;
        if (cut != std::wstring_view::npos && !SplitKeyPath(rest.substr(cut + 1), key.path)) return false;
        // a deleted key takes no values
        inKey = !remove;
        // Recorded even when no values follow, so that a section without values still creates its
        // key.
        operations.push_back(key);
        continue;
      }
      // A value line before the first section, or under a [-key] section, rejects the whole file.
      if (!inKey) return false;
      // Starts from the section's operation to inherit its root and path. ParseValue then sets the
      // kind, name, type and data.
      Operation value = key;
      if (!ParseValue(rest, value)) return false;
      operations.push_back(std::move(value));
    }
    return true;
  }

 private:
  // A line with its '\' continuations joined.
  bool NextLogicalLine(std::wstring& line) {
    line.clear();
    bool any = false;
    while (m_pos < m_text.size()) {
      size_t end = m_text.find(L'\n', m_pos);
      if (end == std::wstring_view::npos) end = m_text.size();
      std::wstring_view part = m_text.substr(m_pos, end - m_pos);
      // May step one past the end when the last line has no newline, which the loop condition
      // allows for.
      m_pos = end + 1;
      if (!part.empty() && part.back() == L'\r') part.remove_suffix(1);
      // Only the continuation lines lose their indentation here, so "hex:01,\" followed by "  02"
      // joins to "hex:01,02".
      if (any) part = TrimBlanks(part);
      line += part;
      any = true;
      std::wstring_view trimmed = TrimBlanks(line);
      // only hex data continues; a string ending in '\' is a complete line
      if (!trimmed.empty() && trimmed.back() == L'\\' && IsHexData(trimmed)) {
        // Also removes any blanks that followed the backslash.
        line.erase(line.find_last_of(L'\\'));
        continue;
      }
      return true;
    }
    // Reached with any set when the text ends right after a continuation. What has been joined so
    // far is then returned as the last line.
    return any;
  }

  static bool IsHexData(std::wstring_view line) {
    if (line.empty() || line.front() == L'[') return false;
    // Searches from the right because a quoted name may itself contain '=', as in "a=b"=hex:01,
    // while hex data does not.
    const size_t equals = line.rfind(L'=');
    if (equals == std::wstring_view::npos) return false;
    const std::wstring_view data = TrimBlanks(line.substr(equals + 1));
    return data.substr(0, 3) == L"hex" && data.find(L'"') == std::wstring_view::npos;
  }

  // Reads a quoted string at the start of rest. On success rest is moved past the closing quote,
  // and on failure it is unchanged. A backslash makes the next character literal, so "a\\b" reads
  // as a\b and \" does not end the string.
  static bool ParseQuoted(std::wstring_view& rest, std::wstring& text) {
    if (rest.empty() || rest.front() != L'"') return false;
    text.clear();
    for (size_t i = 1; i < rest.size(); ++i) {
      const wchar_t ch = rest[i];
      if (ch == L'\\' && i + 1 < rest.size()) {
        text += rest[++i];
      } else if (ch == L'"') {
        rest.remove_prefix(i + 1);
        return true;
      } else {
        text += ch;
      }
    }
    return false;
  }

  // An empty text is valid and gives no bytes, while nullopt means malformed. Each item has one or
  // two digits, so "1,02" gives the bytes 1 and 2. "012" fails for lack of a comma after two
  // digits, and a trailing comma fails because no digit follows it.
  static std::optional<std::vector<BYTE>> ParseHexBytes(std::wstring_view text) {
    std::vector<BYTE> bytes;
    text = TrimBlanks(text);
    if (text.empty()) return bytes;
    size_t pos = 0;
    while (true) {
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      size_t digits = 0;
      unsigned value = 0;
      while (pos < text.size() && std::iswxdigit(static_cast<wint_t>(text[pos])) && digits < 2) {
        const wchar_t ch = text[pos++];
        // Setting bit 0x20 turns an upper-case letter into lower case. For "3F" the value goes
        // from 3 to 3 * 16 + 15 = 63.
        value = value * 16 + static_cast<unsigned>(ch <= L'9' ? ch - L'0' : (ch | 0x20) - L'a' + 10);
        ++digits;
      }
      if (digits == 0) return std::nullopt;
      bytes.push_back(static_cast<BYTE>(value));
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      if (pos == text.size()) return bytes;
      if (text[pos++] != L',') return std::nullopt;
    }
  }

  // Bytes of a hex(N) string from the file into the in-memory characters.
  std::vector<BYTE> StringDataFromFile(const std::vector<BYTE>& bytes) const {
    std::wstring chars;
    if (m_unicode) {
      // Pairs the bytes low byte first, so 41 00 becomes 0x0041. ParseValue has already refused an
      // odd count, which would lose its last byte here.
      std::u16string units(bytes.size() / 2, u'\0');
      for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
      chars = Utf16ToWide(units);
    } else {
      chars = Utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The tree keeps strings as wchar_t, so the size can differ from the file's. Where wchar_t has
    // 4 bytes, the two bytes 41 00 become four.
    std::vector<BYTE> data(chars.size() * sizeof(wchar_t));
    if (!data.empty()) std::memcpy(data.data(), chars.data(), data.size());  // an empty hex(2): has no bytes
    return data;
  }

  // Expects a line that is trimmed and not empty, as Parse ensures, since it reads the first
  // character straight away. On failure op may be partly filled.
  bool ParseValue(std::wstring_view rest, Operation& op) const {
    if (rest.front() == L'@') {
      op.name.clear();
      rest.remove_prefix(1);
    } else if (!ParseQuoted(rest, op.name)) {
      return false;
    }
    rest = TrimBlanks(rest);
    if (rest.empty() || rest.front() != L'=') return false;
    rest = TrimBlanks(rest.substr(1));
    if (rest == L"-") {
      op.kind = Operation::kDeleteValue;
      return true;
    }
    op.kind = Operation::kSetValue;
    if (!rest.empty() && rest.front() == L'"') {
      std::wstring text;
      // Anything but blanks after the closing quote is an error.
      if (!ParseQuoted(rest, text) || !TrimBlanks(rest).empty()) return false;
      op.type = REG_SZ;
      // The stored data includes the terminator, so "ab" takes three characters.
      op.data.resize((text.size() + 1) * sizeof(wchar_t));
      std::memcpy(op.data.data(), text.c_str(), op.data.size());
      return true;
    }
    const size_t colon = rest.find(L':');
    if (colon == std::wstring_view::npos) return false;
    const std::wstring kind = FoldString(TrimBlanks(rest.substr(0, colon)));
    const std::wstring_view data = rest.substr(colon + 1);
    if (kind == L"dword") {
      const std::wstring_view digits = TrimBlanks(data);
      // At most 8 hex digits fit a 32-bit DWORD, so the sum below cannot overflow. Fewer are
      // allowed: "1f" gives 31.
      if (digits.empty() || digits.size() > 8) return false;
      DWORD number = 0;
      for (wchar_t ch : digits) {
        if (!std::iswxdigit(static_cast<wint_t>(ch))) return false;
        number = number * 16 + static_cast<DWORD>(ch <= L'9' ? ch - L'0' : (ch | 0x20) - L'a' + 10);
      }
      op.type = REG_DWORD;
      op.data.resize(4);
      std::memcpy(op.data.data(), &number, 4);
      return true;
    }
    if (kind == L"hex") {
      op.type = REG_BINARY;
    } else if (kind.size() > 5 && kind.compare(0, 4, L"hex(") == 0 && kind.back() == L')') {
      // Takes what lies between the parentheses. "hex(2)" has 6 characters, so one character is
      // taken from position 4, giving type 2, REG_EXPAND_SZ.
      const std::wstring digits = kind.substr(4, kind.size() - 5);
      wchar_t* end = nullptr;
      const unsigned long type = std::wcstoul(digits.c_str(), &end, 16);
      // *end is nonzero when something other than hex digits follows the number. The upper bound
      // matters where unsigned long is wider than 32 bits.
      if (digits.empty() || *end || type > 0xFFFFFFFFul) return false;
      op.type = static_cast<DWORD>(type);
    } else {
      return false;
    }
    std::optional<std::vector<BYTE>> bytes = ParseHexBytes(data);
    if (!bytes) return false;
    // Only string types are converted to in-memory characters. Data of other types is kept byte
    // for byte.
    if (IsStringType(op.type)) {
      if (m_unicode && bytes->size() % 2) return false;
      op.data = StringDataFromFile(*bytes);
    } else {
      op.data = std::move(*bytes);
    }
    return true;
  }

  std::wstring_view m_text;
  size_t m_pos = 0;
  bool& m_unicode;
};

RegKey* RootKeyOf(HKEY handle) {
  for (const RootKey& root : Roots())
    if (root.handle == handle) return root.key.get();
  return nullptr;
}

// Runs the steps in file order, so [-key] followed by [key] empties a key and builds it anew. The
// caller must hold RegistryLock.
void Apply(const std::vector<Operation>& operations) {
  for (const Operation& op : operations) {
    RegKey* root = RootKeyOf(op.root);
    bool created = false;
    switch (op.kind) {
      case Operation::kCreateKey:
        CreateKeyPath(root, op.path, created);
        break;
      case Operation::kDeleteKey:
        // Deleting a key that does not exist is not an error. An empty path selects the root,
        // which DeleteKeyTree empties but keeps.
        if (RegKey* key = FindKey(root, op.path)) DeleteKeyTree(key);
        break;
      case Operation::kSetValue:
        // Walks the path again rather than keeping a pointer from the section's own step. An
        // existing key is simply found.
        SetValue(CreateKeyPath(root, op.path, created), op.name, op.type, op.data.data(), op.data.size());
        break;
      case Operation::kDeleteValue:
        if (RegKey* key = FindKey(root, op.path)) DeleteValue(key, op.name);
        break;
    }
  }
}

}  // namespace

bool LoadRegistryText(const std::wstring& text) {
  std::wstring_view view(text);
  // The byte order mark has to go because the first line is compared with the header exactly.
  if (!view.empty() && view.front() == L'\uFEFF') view.remove_prefix(1);
  bool unicode = true;
  std::vector<Operation> operations;
  if (!RegParser(view, unicode).Parse(operations)) return false;
  // Taken once for the whole batch, so other threads that use this lock see none or all of the
  // changes.
  std::lock_guard lock(RegistryLock());
  Apply(operations);
  return true;
}

bool LoadRegistryFile(const std::wstring& path) {
  std::string bytes;
  if (!ReadFileBytes(ToSystemPath(path), bytes)) return false;
  TextEncoding encoding;
  // The detected encoding is not used any further. How hex strings are read depends on the header
  // line, not on the encoding of the file.
  return LoadRegistryText(DecodeText(bytes, encoding));
}

}  // namespace vx::win32
