#pragma once
// The byte encodings of the binary .pss form: little-endian DWORD, double and
// BYTE, and the framework's length-prefixed strings. The reader works on the
// file's bytes in memory and checks every length against what is left before
// it copies or allocates anything.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vx::stamp {

// A settings file is a few hundred bytes; a file past this is not one.
constexpr std::size_t kMaxPssFileSize = 16u << 20;

struct PssReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PssWriter {
 public:
  void Dword(uint32_t value);
  void Double(double value);
  void Byte(uint8_t value);
  // The wide form: FF FE FF, the length in UTF-16 units, the units (LE).
  void String(std::wstring_view text);
  const std::string& bytes() const { return out; }

 private:
  std::string out;
};

class PssReader {
 public:
  explicit PssReader(std::string_view bytes) : data(bytes) {}
  uint32_t Dword();
  double Double();
  uint8_t Byte();
  // A wide or narrow (ANSI code page) string.
  std::wstring String();
  std::size_t remaining() const { return data.size() - at; }

 private:
  uint16_t Word();
  uint64_t Qword();
  // The length that follows; -1 for the wide marker.
  int64_t Length();
  std::string_view Take(uint64_t count);

  std::string_view data;
  std::size_t at = 0;
};

// Narrow text of the file in the system's ANSI code page.
std::wstring AnsiText(std::string_view bytes);

// The whole of a regular file, when it is no larger than `limit`.
bool ReadWholeFile(const wchar_t* path, std::string& bytes, std::size_t limit);
// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteWholeFile(const wchar_t* path, const std::string& bytes);

}  // namespace vx::stamp
